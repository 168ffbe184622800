#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

#include "shell/core/TrayPresence.h"

class QAction;
class QMenu;
class StatusNotifierItem;
class XSystemTray;

// The "▼" status item in the desktop's tray, with the program's everyday commands.
// A left click opens the menu just as a right click does. What an item does is its action's
// own: the actions belong to whoever gave them.
// Two kinds of tray take the item: one that speaks StatusNotifierItem over D-Bus, preferred when
// there is one, and an X tray (XEmbed) through QSystemTrayIcon. The item follows trays that
// come and go for as long as the program runs, from the bus's and the X server's events, and
// counts a tray as there only once it shows the item.
class MyStatusItem : public QObject {
    Q_OBJECT
public:
    MyStatusItem();
    ~MyStatusItem() override;

    // Puts the item into the tray. When the desktop has no tray, the icon appears as soon as a
    // tray does.
    void putInTray();
    QString title() const { return m_title; }
    // The icon shows the title "▼" as a drawn triangle.
    void setTitle(const QString& title);
    QMenu* menu() const { return m_menu.get(); }
    // Takes the menu over.
    void setMenu(QMenu* menu);
    // Qt's tray icon, for an X tray: made once the watcher on the session bus, if any, has said
    // whether it has a host, since Qt asks it too and would wait; none while Qt's icon would
    // speak D-Bus.
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    StatusNotifierItem* notifierItem() const { return m_notifier; }
    // Takes the item out of the tray.
    void removeFromTray();
    // True while a tray shows the icon, so its menu can be reached there.
    bool trayShown() const { return m_shownBy != TrayKind::None; }
    // The protocol of the tray that shows it.
    QString trayKind() const;

    void onClick();
    void onDoubleClick();
    // Opens the menu next to anchor, a rectangle in screen coordinates.
    void popupMenuAt(const QRect& anchor);

    // Gives the item its menu, holding those actions in that order.
    void buildMenu(const QList<QAction*>& commands);

signals:
    // The first word on the tray, once: whether one shows the item, when every tray has answered
    // or, at the latest, a moment after the item was put into the tray.
    void traySettled(bool shown);
    // After that: a tray appeared and shows the icon, or the one that showed it went away.
    void trayShownChanged(bool shown);

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void notifierActivated(const QPoint& at);
    TrayFacts facts() const;
    // Puts the icon where a tray shows it now; a change is signalled.
    void follow();
    void makeTrayIcon();
    void settle(const TrayVerdict& verdict);

    // Picked once, as Qt picks it for its own icon.
    QtTrayProtocol m_qtTray = QtTrayProtocol::Undecided;
    QSystemTrayIcon* m_tray = nullptr;
    StatusNotifierItem* m_notifier;
    XSystemTray* m_xTray;
    std::unique_ptr<QMenu> m_menu;
    QString m_title;
    QIcon m_icon;
    QTimer m_settleDeadline;
    bool m_inTray = false;
    bool m_settled = false;
    TrayKind m_shownBy = TrayKind::None;
};
