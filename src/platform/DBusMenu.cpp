/*
 * Exports a QMenu over D-Bus as com.canonical.dbusmenu entries. DBusMenuAdaptor takes the host's
 * calls and hands each to DBusMenuExporter, which reads the menu's actions at that moment and
 * gives each QAction a number the first time it meets it, kept in two maps: action to id and id to
 * action. Event filters on the watched menus report changes, and changed() merges them into one
 * layoutUpdated with a higher revision, which the adaptor passes on as the bus signal
 * LayoutUpdated. The constructor registers the protocol's types before it makes the adaptor.
 * Clicks run later, from the event loop.
 */
#include "platform/DBusMenu.h"

#include <QAction>
#include <QActionEvent>
#include <QDBusAbstractAdaptor>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

namespace {
// Qt marks the access key with "&" ("&&" is a plain "&"), the protocol with "_" ("__").
QString protocolLabel(const QString& text) {
    QString label;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A lone "&" at the very end has nothing after it and is copied as is by the last branch.
        // Example: "A&&B &Save_x" becomes "A&B _Save__x".
        if (c == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            // "&&" adds only "&". Any other marked character adds "_" and then that character, so
            // the key stays right after its underscore.
            label += text.at(i) == QLatin1Char('&') ? QStringLiteral("&") : QStringLiteral("_");
            if (text.at(i) != QLatin1Char('&')) label += text.at(i);
        } else if (c == QLatin1Char('_')) {
            label += QStringLiteral("__");
        } else {
            label += c;
        }
    }
    return label;
}

// Builds every property of one action. A separator gets only its type, plus the enabled and
// visible exceptions below.
QVariantMap actionProperties(const QAction* action) {
    QVariantMap properties;
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        properties.insert(QStringLiteral("label"), protocolLabel(action->text()));
        if (action->menu())
            properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        if (action->isCheckable()) {
            // Any checkable action in a QActionGroup is sent as a radio item, whether or not the
            // group is exclusive.
            properties.insert(QStringLiteral("toggle-type"), action->actionGroup()
                                                                 ? QStringLiteral("radio")
                                                                 : QStringLiteral("checkmark"));
            // The toggle state is sent as the integer 1 or 0, not as a bool.
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
    }
    // The protocol's defaults are enabled and visible: only the exceptions go over the bus.
    if (!action->isEnabled()) properties.insert(QStringLiteral("enabled"), false);
    if (!action->isVisible()) properties.insert(QStringLiteral("visible"), false);
    return properties;
}

// An empty name list means all properties. Names the entry lacks are skipped, so the result can be
// empty.
QVariantMap only(const QVariantMap& properties, const QStringList& names) {
    if (names.isEmpty()) return properties;
    QVariantMap chosen;
    for (const QString& name : names)
        if (properties.contains(name)) chosen.insert(name, properties.value(name));
    return chosen;
}
}  // namespace

// The bus side of DBusMenuExporter: com.canonical.dbusmenu's methods, signals and properties.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    // The exporter is the adaptor's parent, so the adaptor lives as long as it does. The
    // signal-to-signal connect turns each layoutUpdated into the bus signal.
    explicit DBusMenuAdaptor(DBusMenuExporter* exporter)
        : QDBusAbstractAdaptor(exporter), m_exporter(exporter) {
        connect(exporter, &DBusMenuExporter::layoutUpdated, this, &DBusMenuAdaptor::LayoutUpdated);
    }

    uint version() const { return 3; }
    QString textDirection() const {
        // Read each time the property is asked for, so it follows the application's current layout
        // direction.
        return QGuiApplication::isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr");
    }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    // Fills the out-parameter and returns the revision. Revisions only rise in changed()'s
    // deferred timer, so no change can slip in between building the layout and reading the
    // revision.
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   DBusMenuLayoutItem& layout) {
        layout = m_exporter->layout(parentId, recursionDepth, propertyNames);
        return m_exporter->revision();
    }

    QList<DBusMenuItemProperties> GetGroupProperties(const QList<int>& ids,
                                                     const QStringList& propertyNames) {
        QList<DBusMenuItemProperties> items;
        // Ids the exporter does not know are left out, so the reply can be shorter than ids.
        for (int id : ids)
            if (m_exporter->knows(id))
                items.append({id, m_exporter->properties(id, propertyNames)});
        return items;
    }

    QDBusVariant GetProperty(int id, const QString& name) {
        // An unknown id, or a property the entry lacks, gives an empty QVariant.
        return QDBusVariant(m_exporter->properties(id, {name}).value(name));
    }

    void Event(int id, const QString& eventId, const QDBusVariant&, uint) {
        // The event data and the timestamp are ignored, and so is the result.
        m_exporter->event(id, eventId);
    }

    QList<int> EventGroup(const QList<DBusMenuEvent>& events) {
        QList<int> unknown;
        for (const DBusMenuEvent& e : events)
            if (!m_exporter->event(e.id, e.eventId)) unknown.append(e.id);
        return unknown;
    }

    bool AboutToShow(int id) {
        m_exporter->aboutToShow(id);
        // Always false, whatever the menu does. Changes the menu makes in response reach the host
        // later, through the event filter and LayoutUpdated.
        return false;
    }

    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
        for (int id : ids) {
            if (m_exporter->knows(id))
                m_exporter->aboutToShow(id);
            else
                idErrors.append(id);
        }
        // Unknown ids go to idErrors. The returned list is always empty.
        return {};
    }

signals:
    void ItemsPropertiesUpdated(const QList<DBusMenuItemProperties>& updatedProps,
                                const QList<DBusMenuRemovedProperties>& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    DBusMenuExporter* m_exporter;
};

DBusMenuExporter::DBusMenuExporter() {
    // Registers the types before the adaptor exists, so Qt D-Bus knows them when the adaptor's
    // slots and signals that use them are exported.
    registerTypes();
    new DBusMenuAdaptor(this);
}

DBusMenuExporter::~DBusMenuExporter() = default;

void DBusMenuExporter::registerTypes() {
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<DBusMenuItemProperties>();
    qDBusRegisterMetaType<QList<DBusMenuItemProperties>>();
    qDBusRegisterMetaType<DBusMenuRemovedProperties>();
    qDBusRegisterMetaType<QList<DBusMenuRemovedProperties>>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<QList<DBusMenuEvent>>();
}

void DBusMenuExporter::setMenu(QMenu* menu) {
    // Only the previous top menu loses the filter here. changed() runs even for the same menu or
    // null, so the host always reads the layout again.
    if (m_menu) m_menu->removeEventFilter(this);
    m_menu = menu;
    if (menu) watch(menu);
    changed();
}

void DBusMenuExporter::watch(QMenu* menu) {
    menu->installEventFilter(this);  // installing twice keeps one filter
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
            changed();
            break;
        default:
            break;
    }
    // Returns the base class's answer, so the menu still gets every event.
    return QObject::eventFilter(watched, event);
}

// Many changes in a row make one update for the host.
void DBusMenuExporter::changed() {
    // The flag stays set until the zero-delay timer runs. For example, three ActionAdded events in
    // one pass of the event loop raise the revision once. Parent 0 tells the host to reread the
    // whole tree. Because the lambda uses this as its context, it is dropped if the exporter is
    // destroyed first.
    if (m_changePending) return;
    m_changePending = true;
    QTimer::singleShot(0, this, [this] {
        m_changePending = false;
        ++m_revision;
        emit layoutUpdated(m_revision, 0);
    });
}

int DBusMenuExporter::idOf(QAction* action) {
    auto found = m_ids.constFind(action);
    // Checking m_actions catches a reused address. If action A had id 5 and was deleted, the
    // QPointer under 5 becomes null; a new action at the same address then fails this check and
    // gets id 6, which overwrites m_ids[A]. Ids are never reused.
    if (found != m_ids.constEnd() && m_actions.value(*found) == action) return *found;
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    return id;
}

QMenu* DBusMenuExporter::menuOf(int id) const {
    // Id 0 is the top menu. Other ids give a menu only when their action has a submenu; unknown or
    // deleted ones give null.
    if (id == 0) return m_menu;
    const QAction* action = m_actions.value(id);
    return action ? action->menu() : nullptr;
}

bool DBusMenuExporter::knows(int id) const {
    // An id whose action has been deleted counts as unknown. Id 0 is known only while a menu is
    // set.
    return id == 0 ? !m_menu.isNull() : !m_actions.value(id).isNull();
}

QVariantMap DBusMenuExporter::properties(int id, const QStringList& names) {
    if (id == 0)
        return only({{QStringLiteral("children-display"), QStringLiteral("submenu")}}, names);
    const QAction* action = m_actions.value(id);
    return action ? only(actionProperties(action), names) : QVariantMap();
}

DBusMenuLayoutItem DBusMenuExporter::layout(int parentId, int depth, const QStringList& names) {
    DBusMenuLayoutItem item;
    item.id = parentId;
    // An unknown parent comes back with only its id: no properties and no children.
    if (!knows(parentId)) return item;
    item.properties = properties(parentId, names);
    QMenu* menu = menuOf(parentId);
    // Depth 0 stops at this entry without watching its submenu. A negative depth is passed on as
    // -1, so the whole tree is walked. layout(0, 1, {}) gives the root and each top-level action,
    // without children of their own.
    if (!menu || depth == 0) return item;
    // Each submenu the walk goes into gets the filter, so later changes to it also raise
    // LayoutUpdated.
    watch(menu);
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions)
        item.children.append(layout(idOf(action), depth < 0 ? -1 : depth - 1, names));
    return item;
}

bool DBusMenuExporter::event(int id, const QString& eventId) {
    if (!knows(id)) return false;
    // Only "clicked" on a real entry does anything. Other event ids on known entries just return
    // true.
    if (eventId == QLatin1String("clicked") && id != 0) {
        QPointer<QAction> action = m_actions.value(id);
        // The QPointer lets the deferred call skip an action deleted in the meantime. Enabled is
        // checked when the action is triggered, not when the host calls.
        QTimer::singleShot(0, this, [action] {
            if (action && action->isEnabled()) action->trigger();
        });
    }
    return true;
}

void DBusMenuExporter::aboutToShow(int id) {
    if (QMenu* menu = menuOf(id)) {
        // Emits the QMenu's own signal, so code that fills the menu when it opens runs before the
        // host reads it. Entries without a submenu are ignored.
        emit menu->aboutToShow();
        if (id == 0) emit menuAboutToShow();
    }
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    // Typing the array as QDBusVariant keeps the signature av even when there are no children.
    // Each child goes through this same operator, recursively.
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    // Cleared first, so an item that is read into again does not keep its old children.
    item.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        item.children.append(qdbus_cast<DBusMenuLayoutItem>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuRemovedProperties& item) {
    argument.beginStructure();
    argument << item.id << item.names;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuRemovedProperties& item) {
    argument.beginStructure();
    argument >> item.id >> item.names;
    argument.endStructure();
    return argument;
}

// The fields go in and come out in the signature's order, (isvu). Both operators must keep that
// order the same.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

#include "DBusMenu.moc"
