#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

class QAction;
class QMenu;
class StatusNotifierItem;

// The "▼" status item in the desktop's tray, with the program's everyday commands.
// A left click opens the menu just as a right click does. What an item does is its action's
// own: the actions belong to whoever gave them.
// Two kinds of tray take the item: one that speaks StatusNotifierItem over D-Bus, preferred when
// there is one, and an X tray (XEmbed) through QSystemTrayIcon. The item follows trays that
// come and go for as long as the program runs.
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
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    StatusNotifierItem* notifierItem() const { return m_notifier; }
    // Takes the item out of the tray.
    void removeFromTray();
    // True while a tray shows the icon, so its menu can be reached there.
    bool trayShown() const;
    // The protocol of the tray that shows it.
    QString trayKind() const;

    void onClick();
    void onDoubleClick();
    // Opens the menu next to anchor, a rectangle in screen coordinates.
    void popupMenuAt(const QRect& anchor);

    // Gives the item its menu, holding those actions in that order.
    void buildMenu(const QList<QAction*>& commands);

signals:
    // A tray appeared and shows the icon, or the one that showed it went away.
    void trayShownChanged(bool shown);

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void notifierActivated(const QPoint& at);
    bool xTrayAvailable() const;
    // Puts the icon where a tray shows it now; a change is signalled.
    void follow();

    // Qt picks the D-Bus protocol for QSystemTrayIcon once, by what the bus holds when the first
    // tray icon is made; the program's own item speaks it then, and QSystemTrayIcon stays hidden.
    bool m_qtTrayOnDBus;
    QSystemTrayIcon* m_tray;
    StatusNotifierItem* m_notifier;
    std::unique_ptr<QMenu> m_menu;
    QString m_title;
    QTimer m_xTrayCheck;
    bool m_inTray = false;
    bool m_xTrayWas = false;
    bool m_shown = false;
};
