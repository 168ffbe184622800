#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <memory>

class QAction;
class QMenu;

// The "▼" status item in the desktop's tray, with the program's everyday commands.
// A left click opens the menu just as a right click does. What an item does is its action's
// own: the actions belong to whoever gave them.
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
    // Takes the item out of the tray.
    void removeFromTray();
    // True while a tray shows the icon, so its menu can be reached there.
    bool trayShown() const;

    void onClick();
    void onDoubleClick();

    // Gives the item its menu, holding those actions in that order.
    void buildMenu(const QList<QAction*>& commands);

signals:
    // A tray appeared and shows the icon, or the one that showed it went away.
    void trayShownChanged(bool shown);

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    QSystemTrayIcon* m_tray;
    std::unique_ptr<QMenu> m_menu;
    QString m_title;
    bool m_inTray = false;
};
