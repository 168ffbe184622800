#include "shell/Overlay.h"

#include <QPainter>

#include "platform/Ui.h"
#include "shell/ReminderModule.h"

MyOverlayWindow::MyOverlayWindow() {
    setObjectName(QStringLiteral("alertOverlay"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::BypassWindowManagerHint | Qt::WindowTransparentForInput |
                   Qt::WindowDoesNotAcceptFocus | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void MyOverlayWindow::drawwindow() { repaint(); }

void MyOverlayWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintOverlay(painter, width(), height());
}

void paintOverlay(QPainter& painter, int W, int H) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, W, H, QColor(247, 230, 84, 102));
}

void showAlert() {
    using namespace ReminderModule;
    if (alertOverlay) {
        alertOverlay->show();
        alertOverlay->drawwindow();
    }
    const QString sound = Laser();
    if (!sound.isEmpty()) ui().playSound(sound);
}

QString Laser() { return QString(); }

#include "shell/App.h"

void App::CreateWindow() {
    using namespace ReminderModule;
    alertOverlay = new MyOverlayWindow;
    alertOverlay->setGeometry(0, 20, screenWidth, screenHeight + 20);
    alertOverlay->show();
}
