#include "platform/XSystemTray.h"

#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {
// The window of Qt's X tray icon: a top-level widget of Qt's own, known by the name Qt gives it.
bool isTrayIconWindow(xcb_window_t window) {
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("QSystemTrayIconSys") &&
            widget->internalWinId() == window)
            return true;
    return false;
}
}  // namespace

XSystemTray::XSystemTray() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    m_native = QGuiApplication::platformNativeInterface();
    if (!m_native) return;
    // Asking for the tray window makes the plugin follow the selection's owner from then on.
    m_trayWindow = nativeResource("traywindow");
    m_rootWindow = nativeResource("rootwindow");
    connect(m_native, SIGNAL(systemTrayWindowChanged(QScreen*)), this, SLOT(trayWindowChanged()));
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XSystemTray::~XSystemTray() {
    if (m_native) QCoreApplication::instance()->removeNativeEventFilter(this);
}

quintptr XSystemTray::nativeResource(const QByteArray& name) const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? reinterpret_cast<quintptr>(m_native->nativeResourceForScreen(name, screen)) : 0;
}

void XSystemTray::forgetDock() {
    m_dockedIcon = 0;
}

void XSystemTray::trayWindowChanged() {
    m_trayWindow = nativeResource("traywindow");
    // A tray that went took the icon with it; one that came docks it anew.
    m_dockedIcon = 0;
    emit changed();
}

bool XSystemTray::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
            if (reparent->event != reparent->window || !isTrayIconWindow(reparent->window)) break;
            const bool docked = reparent->parent != m_rootWindow;
            if (docked == (m_dockedIcon == reparent->window)) break;
            m_dockedIcon = docked ? reparent->window : 0;
            emit changed();
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
            if (m_dockedIcon == 0 || destroyed->window != m_dockedIcon) break;
            m_dockedIcon = 0;
            emit changed();
            break;
        }
        default:
            break;
    }
    return false;
}
