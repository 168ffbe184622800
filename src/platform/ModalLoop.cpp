#include "platform/ModalLoop.h"

#include <QEventLoop>
#include <QPointer>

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
