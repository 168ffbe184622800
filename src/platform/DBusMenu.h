#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class QAction;

// One entry of a menu as the com.canonical.dbusmenu protocol sends it: (ia{sv}av), the
// children each wrapped in a variant.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};
Q_DECLARE_METATYPE(DBusMenuLayoutItem)

// An entry's properties alone: (ia{sv}).
struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(DBusMenuItemProperties)
Q_DECLARE_METATYPE(QList<DBusMenuItemProperties>)

// Names of properties an entry no longer has: (ias).
struct DBusMenuRemovedProperties {
    int id = 0;
    QStringList names;
};
Q_DECLARE_METATYPE(DBusMenuRemovedProperties)
Q_DECLARE_METATYPE(QList<DBusMenuRemovedProperties>)

// One of the events a host sends in a batch: (isvu).
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
Q_DECLARE_METATYPE(DBusMenuEvent)
Q_DECLARE_METATYPE(QList<DBusMenuEvent>)

// Offers a QMenu to a tray host over D-Bus (com.canonical.dbusmenu), so that the host can draw it
// where it belongs. The menu's actions are read whenever the host asks, so a menu that changes
// is offered as it is then; the entry the host picks triggers its QAction. Entry 0 is the menu.
class DBusMenuExporter : public QObject {
    Q_OBJECT
public:
    DBusMenuExporter();
    ~DBusMenuExporter() override;

    // Also registers the protocol's types with Qt D-Bus; safe to call more than once.
    static void registerTypes();

    void setMenu(QMenu* menu);
    QMenu* menu() const { return m_menu; }
    uint revision() const { return m_revision; }

    // The entry parentId with its children down to depth levels (-1: all), each with the given
    // properties (none given: all). An unknown parentId gives an entry without properties.
    DBusMenuLayoutItem layout(int parentId, int depth, const QStringList& names);
    QVariantMap properties(int id, const QStringList& names);
    bool knows(int id) const;
    // What the host reports: "clicked" triggers the entry's action, once control is back in the
    // event loop (the action may open windows or dialogs and must not hold up the host's call).
    // Returns false for an entry that does not exist.
    bool event(int id, const QString& eventId);
    // The host is about to open entry id (0: the whole menu).
    void aboutToShow(int id);

signals:
    void layoutUpdated(uint revision, int parent);
    void menuAboutToShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int idOf(QAction* action);
    QMenu* menuOf(int id) const;
    void watch(QMenu* menu);
    void changed();

    QPointer<QMenu> m_menu;
    QHash<QAction*, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_nextId = 1;
    uint m_revision = 1;
    bool m_changePending = false;
};

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuRemovedProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuRemovedProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);
