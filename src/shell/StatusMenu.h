#pragma once

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <memory>

class QMenu;

// The "▼" status item in the desktop's tray, with the program's everyday commands.
// A left click opens the menu just as a right click does. What an item does is up to whoever
// listens to itemChosen.
class MyStatusItem : public QObject {
    Q_OBJECT
public:
    MyStatusItem();
    ~MyStatusItem() override;

    // Puts the item into the tray. When the desktop has no tray, says so once on standard error;
    // the icon then appears as soon as a tray does.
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

    // Gives the item its nine-item menu. Each item's tag (1 to 9) is its QAction data and its
    // object name is "StatusMenuItem" followed by the tag.
    void buildMenu();

signals:
    void itemChosen(int tag);
    // A tray appeared and shows the icon, or the one that showed it went away.
    void trayShownChanged(bool shown);

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    QSystemTrayIcon* m_tray;
    std::unique_ptr<QMenu> m_menu;
    QString m_title;
    bool m_inTray = false;
};
