#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>

struct xcb_connection_t;

// Follows whether a selection of the X display has an owner: a compositor holds
// "_NET_WM_CM_S<screen>", an X tray "_NET_SYSTEM_TRAY_S<screen>". The X server tells of every
// change (XFixes selection events), so nothing is asked again. Off X, or on a server without
// XFixes, it watches nothing and the selection counts as unowned.
class XSelectionOwner : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit XSelectionOwner(const QByteArray& selection, QObject* parent = nullptr);
    ~XSelectionOwner() override;

    // The name with the number of the program's X screen after it ("_NET_WM_CM_S" gives
    // "_NET_WM_CM_S0" on the first screen).
    static QByteArray onScreen(const QByteArray& prefix);

    // True on an X display whose server reports the selection's changes.
    bool watching() const { return m_notifyEvent != 0; }
    bool owned() const { return m_owned; }

signals:
    // The selection gained its first owner, or lost its last.
    void ownerChanged(bool owned);

protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    xcb_connection_t* m_connection = nullptr;
    quint32 m_selection = 0;
    // The XFixes selection event's type on this display; 0 when nothing is watched.
    quint8 m_notifyEvent = 0;
    bool m_owned = false;
};
