#include "platform/ModalLoop.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindow>

void makeWindowModal(QWidget* window) {
    window->setWindowModality(Qt::WindowModal);
    if (window->parentWidget()) return;
    QWidget* owner = QApplication::activeWindow();
    if (!owner || owner == window || !owner->windowHandle()) return;
    // A window without a parent widget belongs to the owner through its native window only.
    window->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void ModalLoop::run(QObject* window) {
    QPointer<QObject> alive(window);
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    // Deleted while it ran (the program is ending): this object went with it.
    if (!alive) return;
    m_loop = nullptr;
    window->deleteLater();
}

bool ModalLoop::quit() {
    if (!m_loop) return false;
    m_loop->quit();
    return true;
}
