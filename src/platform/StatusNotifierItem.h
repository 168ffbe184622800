#pragma once

#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

class DBusMenuExporter;
class QDBusMessage;
class QDBusServiceWatcher;
class QMenu;

// An item for the trays that speak the StatusNotifierItem protocol over the session bus (Plasma,
// waybar, GNOME's AppIndicator extension, ...), with its menu offered over com.canonical.dbusmenu.
// From the start it follows the session bus's StatusNotifierWatcher: whether there is one and
// whether it has a host. Once shown, the item registers with every watcher that appears, also
// with one that starts late or comes back, until it is hidden again, and learns whether the
// watcher lists it. Every question to the bus and the watcher is asked without waiting for the
// answer, so a watcher that does not answer holds up nothing.
class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    StatusNotifierItem();
    ~StatusNotifierItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon& icon);
    // The menu the host shows for the item; it stays the caller's.
    void setMenu(QMenu* menu);
    DBusMenuExporter* menuExporter() const { return m_menu; }
    // The bus name the item goes by, once the bus has given it.
    QString serviceName() const { return m_service; }

    void show();
    void hide();

    // What the bus and the watcher have answered so far. Without a session bus there is
    // never a watcher.
    bool watcherKnown() const { return m_watcherKnown; }
    bool watcherOnBus() const { return !m_watcherOwner.isEmpty(); }
    bool hostKnown() const { return m_hostKnown; }
    bool hostRegistered() const { return m_hostRegistered; }
    // Shown, and in the watcher's RegisteredStatusNotifierItems.
    bool listed() const { return m_listed; }
    // The watcher answered the registration with an error.
    bool registrationFailed() const { return m_registrationFailed; }
    // A question to the bus or the watcher waits for its answer.
    bool awaitingAnswer() const { return m_awaiting > 0; }

signals:
    // What the host reports of a click on the item, with the point the host gives (in screen
    // coordinates, usually at the item).
    void activated(const QPoint& at);
    void secondaryActivated(const QPoint& at);
    void contextMenuRequested(const QPoint& at);
    // The host opens the item's menu itself.
    void menuAboutToShow();
    // An answer came, or the watcher came or went.
    void changed();

private slots:
    // Old-style slots: the watcher's D-Bus signals are connected by name.
    void onHostChanged();
    void onItemsChanged();

private:
    template <class Answer>
    void ask(const QDBusMessage& call, Answer answer);
    void watcherOwnerIs(const QString& owner);
    bool publish();
    void requestName();
    void registerWithWatcher();
    void askForHost();
    void askForItems();

    QDBusConnection m_bus;
    QString m_title;
    QIcon m_icon;
    QString m_service;
    DBusMenuExporter* m_menu;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_wanted = false;
    bool m_published = false;
    // Counts the shows, so that a name given for an earlier one is handed back.
    int m_showing = 0;
    int m_nameTries = 0;
    bool m_watcherKnown = false;
    QString m_watcherOwner;
    // Counts the watchers seen, so that an answer of one that has gone counts for nothing.
    int m_watcherGeneration = 0;
    // The watcher the item registered with, by its count.
    int m_registeredWith = -1;
    bool m_hostKnown = false;
    bool m_hostRegistered = false;
    bool m_listed = false;
    bool m_registrationFailed = false;
    // The watcher, by its count, that did not say which items it lists: said once.
    int m_itemsUntoldBy = -1;
    int m_awaiting = 0;
};
