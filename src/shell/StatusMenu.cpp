#include "shell/StatusMenu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "platform/core/DebugLog.h"

namespace {
// The title "▼" drawn as the triangle it is: no font has to be loaded for it at start-up.
QIcon triangleIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QApplication::palette().color(QPalette::WindowText));
    painter.drawPolygon(QPolygonF({QPointF(10, 18), QPointF(54, 18), QPointF(32, 50)}));
    painter.end();
    return QIcon(pixmap);
}
}  // namespace

MyStatusItem::MyStatusItem() : m_tray(new QSystemTrayIcon(this)) {
    connect(m_tray, &QSystemTrayIcon::activated, this, &MyStatusItem::activated);
}

MyStatusItem::~MyStatusItem() {
    m_tray->setContextMenu(nullptr);
    m_tray->hide();
}

void MyStatusItem::putInTray() {
    m_inTray = true;
    // Qt docks the icon by itself when a tray turns up later.
    if (!m_tray->icon().isNull()) m_tray->show();
}

void MyStatusItem::setTitle(const QString& title) {
    m_title = title;
    m_tray->setIcon(triangleIcon());
    if (m_inTray) m_tray->show();
}

void MyStatusItem::setMenu(QMenu* menu) {
    m_tray->setContextMenu(menu);
    m_menu.reset(menu);
}

void MyStatusItem::removeFromTray() {
    m_inTray = false;
    m_tray->hide();
}

bool MyStatusItem::trayShown() const {
    return m_inTray && QSystemTrayIcon::isSystemTrayAvailable();
}

void MyStatusItem::onClick() {
    debugLog(QStringLiteral("Statusitem.Action"));
}

void MyStatusItem::onDoubleClick() {
    debugLog(QStringLiteral("Statusitem.DoubleAction"));
}

void MyStatusItem::activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            onDoubleClick();
            return;
        case QSystemTrayIcon::Trigger:
            onClick();
            // The tray itself opens the menu only on a right click.
            if (m_menu && !m_menu->isVisible()) m_menu->popup(QCursor::pos());
            return;
        case QSystemTrayIcon::Context:
        case QSystemTrayIcon::MiddleClick:
            onClick();
            return;
        case QSystemTrayIcon::Unknown:
            return;
    }
}

void MyStatusItem::buildMenu(const QList<QAction*>& commands) {
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("StatusMenu"));
    menu->addActions(commands);
    setMenu(menu);
}
