#pragma once

#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

class DBusMenuExporter;
class QDBusServiceWatcher;
class QMenu;

// An item for the trays that speak the StatusNotifierItem protocol over the session bus (Plasma,
// waybar, GNOME's AppIndicator extension, ...), with its menu offered over com.canonical.dbusmenu.
// Once shown it registers with every StatusNotifierWatcher that appears, also with one that
// starts late or comes back, until it is hidden again.
class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    StatusNotifierItem();
    ~StatusNotifierItem() override;

    // True when the session bus has a watcher with a host that shows items, now. Asks the bus
    // and waits for its answer.
    static bool hostAvailable();

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon& icon);
    // The menu the host shows for the item; it stays the caller's.
    void setMenu(QMenu* menu);
    DBusMenuExporter* menuExporter() const { return m_menu; }
    // The bus name the item goes by, once shown.
    QString serviceName() const { return m_service; }

    void show();
    void hide();
    // True while a watcher with a host has taken the item.
    bool isShown() const { return m_wanted && m_registered && m_hostPresent; }

signals:
    // What the host reports of a click on the item, with the point the host gives (in screen
    // coordinates, usually at the item).
    void activated(const QPoint& at);
    void secondaryActivated(const QPoint& at);
    void contextMenuRequested(const QPoint& at);
    // The host opens the item's menu itself.
    void menuAboutToShow();
    void shownChanged(bool shown);

private slots:
    // Old-style slots: the watcher's D-Bus signals are connected by name.
    void onHostRegistered();
    void onHostUnregistered();

private:
    bool publish();
    void registerWithWatcher();
    void askForHost();
    void update(bool registered, bool hostPresent);

    QDBusConnection m_bus;
    QString m_title;
    QIcon m_icon;
    QString m_service;
    DBusMenuExporter* m_menu;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_wanted = false;
    bool m_registered = false;
    bool m_hostPresent = false;
};
