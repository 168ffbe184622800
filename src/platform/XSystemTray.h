#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QPlatformNativeInterface;

// The X display's system tray, learned from the X server's events and never by asking again
// and again: whether a tray owns the _NET_SYSTEM_TRAY_S<n> selection (Qt's xcb plugin tells when
// its owner changes), and whether the tray has embedded the window of Qt's tray icon (the tray
// reparents it into its own window). Off X there is never a tray.
class XSystemTray : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    XSystemTray();
    ~XSystemTray() override;

    bool onXDisplay() const { return m_native != nullptr; }
    bool trayOwned() const { return m_trayWindow != 0; }
    bool iconDocked() const { return m_dockedIcon != 0; }
    // Qt's tray icon was hidden: its window is no longer in any tray.
    void forgetDock();

signals:
    void changed();

private slots:
    // Old-style slot: the xcb plugin's signal is not in Qt's public headers.
    void trayWindowChanged();

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    quintptr nativeResource(const QByteArray& name) const;

    QPlatformNativeInterface* m_native = nullptr;
    quintptr m_rootWindow = 0;
    quintptr m_trayWindow = 0;
    quintptr m_dockedIcon = 0;
};
