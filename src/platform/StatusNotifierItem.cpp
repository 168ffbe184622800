/*
 * Puts a tray item on the session bus and keeps it registered with whichever watcher is there. An
 * adaptor, a child of the item, answers the host's property reads and method calls from the item's
 * state. The item itself drives a chain of bus calls that never wait for their answers. The
 * constructor follows the watcher's owner. show publishes the objects and asks for a bus name, and
 * registration happens once both a name and a watcher exist. Every call goes through ask, which
 * counts pending answers and emits changed after each; counters captured by the callbacks make
 * answers from a gone watcher or an earlier show count for nothing.
 */
#include "platform/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QImage>
#include <QtEndian>
#include <cstdio>
#include <cstring>

#include "platform/DBusMenu.h"

// One picture of the icon as the protocol sends it: (iiay), ARGB32 in network byte order.
struct StatusNotifierPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
Q_DECLARE_METATYPE(StatusNotifierPixmap)
Q_DECLARE_METATYPE(QList<StatusNotifierPixmap>)

// The tool tip: (sa(iiay)ss), icon name, pictures, title, text.
struct StatusNotifierToolTip {
    QString iconName;
    QList<StatusNotifierPixmap> pixmaps;
    QString title;
    QString text;
};
Q_DECLARE_METATYPE(StatusNotifierToolTip)

namespace {
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/MenuBar");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

// Properties.Get on the watcher; the watcher's interface name is the same string as its service
// name, so kWatcherService is passed as the interface.
QDBusMessage watcherProperty(const QString& name) {
    QDBusMessage query =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kProperties, "Get");
    query << kWatcherService << name;
    return query;
}

// A call to the bus daemon itself, for name ownership.
QDBusMessage busCall(const QString& method) {
    return QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, method);
}

// Anything but a method reply counts as an error, error replies and invalid messages alike.
bool isError(const QDBusMessage& reply) {
    return reply.type() != QDBusMessage::ReplyMessage;
}

// No answer in time: the watcher may be stopped, and may still answer once it runs again.
bool unanswered(const QDBusMessage& reply) {
    // A non-error reply yields no error type, so the isError check below still decides on its own.
    const QDBusError::ErrorType type = QDBusError(reply).type();
    return isError(reply) && (type == QDBusError::NoReply || type == QDBusError::Timeout);
}

// Get wraps the value in a variant; on an error or an empty reply this gives an invalid QVariant,
// which reads as false or as an empty list.
QVariant propertyIn(const QDBusMessage& reply) {
    return isError(reply) || reply.arguments().isEmpty()
               ? QVariant()
               : reply.arguments().front().value<QDBusVariant>().variant();
}

// The watcher lists an item as its bus name, or as the name and the object's path.
bool lists(const QVariant& items, const QStringList& names) {
    // The list may arrive still marshalled as a QDBusArgument rather than as a QStringList.
    const QStringList entries = items.canConvert<QDBusArgument>()
                                    ? qdbus_cast<QStringList>(items.value<QDBusArgument>())
                                    : items.toStringList();
    for (const QString& entry : entries)
        if (names.contains(entry.section(QLatin1Char('/'), 0, 0))) return true;
    return false;
}

QList<StatusNotifierPixmap> pixmapsOf(const QIcon& icon) {
    QList<StatusNotifierPixmap> pixmaps;
    if (icon.isNull()) return pixmaps;
    // Sizes are in pixels, as the pixmap is taken at device pixel ratio 1.0.
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        // QIcon may hand back a smaller pixmap than asked for; it is stretched so that width and
        // height always match the declared size.
        if (image.size() != QSize(size, size))
            image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Four bytes per pixel: a 16 by 16 picture is 1024 bytes.
        StatusNotifierPixmap pixmap{size, size, QByteArray(size * size * 4, '\0')};
        char* out = pixmap.argb.data();
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                // Written in big-endian order, so the bytes run alpha, red, green, blue on any
                // host.
                const quint32 bigEndian = qToBigEndian<quint32>(line[x]);
                std::memcpy(out, &bigEndian, 4);
                out += 4;
            }
        }
        pixmaps.append(pixmap);
    }
    return pixmaps;
}
}  // namespace

// The fields go in the order of the (iiay) signature; reading and writing must keep the same
// order.
QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

// Marshals as (sa(iiay)ss); the pixmap list uses the operators above.
QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierToolTip& tip) {
    argument.beginStructure();
    argument << tip.iconName << tip.pixmaps << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierToolTip& tip) {
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

// The bus side of StatusNotifierItem: org.kde.StatusNotifierItem's properties, methods and
// signals. The item has an icon and a menu and nothing else.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ empty)
    Q_PROPERTY(QString IconName READ empty)
    Q_PROPERTY(QList<StatusNotifierPixmap> IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ empty)
    Q_PROPERTY(QList<StatusNotifierPixmap> OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ empty)
    Q_PROPERTY(QList<StatusNotifierPixmap> AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ empty)
    Q_PROPERTY(StatusNotifierToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    // As the item's child, the adaptor is what ExportAdaptors puts on the bus at kItemPath, and
    // what setTitle and setIcon find with findChild.
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item)
        : QDBusAbstractAdaptor(item), m_item(item) {}

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QCoreApplication::applicationName(); }
    QString title() const { return m_item->title(); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString empty() const { return {}; }
    // Computed anew on each read, so a host that rereads after NewIcon gets the current icon.
    QList<StatusNotifierPixmap> iconPixmap() const { return pixmapsOf(m_item->icon()); }
    QList<StatusNotifierPixmap> noPixmaps() const { return {}; }
    StatusNotifierToolTip toolTip() const { return {}; }
    // The host opens the menu on any click, as the program's tray icon does.
    bool itemIsMenu() const { return true; }
    QDBusObjectPath menu() const { return QDBusObjectPath(kMenuPath); }

public slots:
    // The method names match the protocol's, so they are exported as they stand; the points are
    // passed on unchanged.
    void Activate(int x, int y) { emit m_item->activated(QPoint(x, y)); }
    void SecondaryActivate(int x, int y) { emit m_item->secondaryActivated(QPoint(x, y)); }
    void ContextMenu(int x, int y) { emit m_item->contextMenuRequested(QPoint(x, y)); }
    // Scrolling is accepted and ignored.
    void Scroll(int, const QString&) {}

signals:
    // setTitle and setIcon emit NewTitle and NewIcon; none of the others is emitted in this file.
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* m_item;
};

// The metatypes are registered before the adaptor exists, so its list and tool-tip properties can
// be marshalled. Without a bus, the watcher and host count as known and absent, and show publishes
// nothing.
StatusNotifierItem::StatusNotifierItem()
    : m_bus(QDBusConnection::sessionBus()), m_menu(new DBusMenuExporter) {
    m_menu->setParent(this);
    qDBusRegisterMetaType<StatusNotifierPixmap>();
    qDBusRegisterMetaType<QList<StatusNotifierPixmap>>();
    qDBusRegisterMetaType<StatusNotifierToolTip>();
    new StatusNotifierItemAdaptor(this);
    connect(m_menu, &DBusMenuExporter::menuAboutToShow, this, &StatusNotifierItem::menuAboutToShow);
    if (!m_bus.isConnected()) {
        m_watcherKnown = m_hostKnown = true;
        return;
    }
    // Created before GetNameOwner is sent, so that no owner change falls between the answer and
    // the watching.
    m_watcher = new QDBusServiceWatcher(kWatcherService, m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(
        m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& owner) { watcherOwnerIs(owner); });
    // From any sender: naming the watcher would make Qt ask the bus for its owner and wait.
    for (const char* name : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        m_bus.connect(QString(), kWatcherPath, kWatcherService, QLatin1String(name), this,
                      SLOT(onHostChanged()));
    for (const char* name : {"StatusNotifierItemRegistered", "StatusNotifierItemUnregistered"})
        m_bus.connect(QString(), kWatcherPath, kWatcherService, QLatin1String(name), this,
                      SLOT(onItemsChanged()));
    // The owner changes the watcher reports after this answer come after it.
    ask(busCall(QStringLiteral("GetNameOwner")) << kWatcherService,
        [this](const QDBusMessage& reply) {
            // An error here means the name has no owner: no watcher.
            watcherOwnerIs(isError(reply) ? QString() : reply.arguments().value(0).toString());
        });
}

// Releases the bus name and unregisters both objects if the item is still shown.
StatusNotifierItem::~StatusNotifierItem() {
    hide();
}

template <class Answer>
void StatusNotifierItem::ask(const QDBusMessage& call, Answer answer) {
    // Balanced in the callback, so awaitingAnswer holds while any call is out.
    ++m_awaiting;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, answer](QDBusPendingCallWatcher* reply) {
                // Deleted later, because this runs inside the watcher's own finished signal.
                reply->deleteLater();
                --m_awaiting;
                // The answer updates the state before changed is emitted, so listeners read the
                // new state.
                answer(reply->reply());
                emit changed();
            });
}

void StatusNotifierItem::setTitle(const QString& title) {
    m_title = title;
    // Tells the host to read Title again.
    if (auto* adaptor = findChild<StatusNotifierItemAdaptor*>()) emit adaptor->NewTitle();
}

void StatusNotifierItem::setIcon(const QIcon& icon) {
    m_icon = icon;
    if (auto* adaptor = findChild<StatusNotifierItemAdaptor*>()) emit adaptor->NewIcon();
}

void StatusNotifierItem::setMenu(QMenu* menu) {
    m_menu->setMenu(menu);
}

// Both the GetNameOwner answer and the service watcher may report the same owner; a repeat changes
// nothing.
void StatusNotifierItem::watcherOwnerIs(const QString& owner) {
    if (m_watcherKnown && owner == m_watcherOwner) return;
    m_watcherKnown = true;
    m_watcherOwner = owner;
    // Invalidates answers still pending from the previous watcher, for example owner ":1.5", then
    // "", then ":1.9" gives generations 1, 2 and 3, and an answer captured under 1 is dropped.
    ++m_watcherGeneration;
    // With no watcher there is no host, and that is known at once; with a new one it must be
    // asked.
    m_hostKnown = owner.isEmpty();
    m_hostRegistered = m_listed = m_registrationFailed = false;
    // m_registeredWith still holds the old generation, so registerWithWatcher registers again with
    // the new watcher.
    if (!owner.isEmpty()) {
        askForHost();
        registerWithWatcher();
    }
    emit changed();
}

// Puts the item and its menu on the bus.
bool StatusNotifierItem::publish() {
    if (!m_bus.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors) ||
        !m_bus.registerObject(kMenuPath, m_menu, QDBusConnection::ExportAdaptors)) {
        // Undoes the first registration when only the second failed, so that a failed publish
        // leaves nothing on the bus.
        m_bus.unregisterObject(kItemPath);
        std::fprintf(stderr, "tickora: the \u25BC item could not be put on the session bus.\n");
        return false;
    }
    return true;
}

// A name of its own on the bus, under which the watcher and the hosts find it.
void StatusNotifierItem::requestName() {
    // Shared by every item in the process, so each request tries a fresh name: pid 1234 gives
    // "org.kde.StatusNotifierItem-1234-1", then "-2".
    static int instance = 0;
    // Caps retries per show; show resets the count.
    if (++m_nameTries > 100) {
        std::fprintf(stderr, "tickora: the \u25BC item found no free name on the session bus.\n");
        return;
    }
    const QString name = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(++instance);
    constexpr uint kDoNotQueue = 4;
    constexpr uint kPrimaryOwner = 1;
    constexpr uint kAlreadyOwner = 4;
    // Captured so that an answer arriving after a hide, or a hide and another show, is told apart.
    const int showing = m_showing;
    ask(busCall(QStringLiteral("RequestName")) << name << kDoNotQueue,
        [this, name, showing](const QDBusMessage& reply) {
            const uint result = isError(reply) ? 0 : reply.arguments().value(0).toUInt();
            const bool given = result == kPrimaryOwner || result == kAlreadyOwner;
            if (showing != m_showing) {
                // Ownership came for a show that has ended, so the name is handed back.
                if (given) m_bus.send(busCall(QStringLiteral("ReleaseName")) << name);
            } else if (given) {
                m_service = name;
                // The name may arrive after the watcher did; this is the second of the two
                // triggers for registration.
                registerWithWatcher();
            } else if (isError(reply)) {
                std::fprintf(stderr,
                             "tickora: the \u25BC item could not take a name on the session "
                             "bus: %s\n",
                             qPrintable(reply.errorMessage()));
            } else {
                // The name was refused without an error (already taken), so the next number is
                // tried.
                requestName();
            }
        });
}

void StatusNotifierItem::show() {
    // Repeated calls do nothing until hide.
    if (m_wanted) return;
    m_wanted = true;
    if (!m_bus.isConnected()) return;
    m_published = publish();
    if (!m_published) return;
    m_nameTries = 0;
    requestName();
}

void StatusNotifierItem::hide() {
    if (!m_wanted) return;
    m_wanted = false;
    // Makes any RequestName still pending hand its name back.
    ++m_showing;
    if (!m_service.isEmpty()) {
        // The watcher drops the item when its name leaves the bus.
        m_bus.send(busCall(QStringLiteral("ReleaseName")) << m_service);
        m_service.clear();
    }
    if (m_published) {
        m_bus.unregisterObject(kMenuPath);
        m_bus.unregisterObject(kItemPath);
        m_published = false;
    }
    // Lets the next show register again even with the same watcher.
    m_registeredWith = -1;
    m_listed = m_registrationFailed = false;
    emit changed();
}

void StatusNotifierItem::registerWithWatcher() {
    // Runs when both a name and a watcher exist, reached from whichever of the two comes last; the
    // generation check keeps a watcher from getting the same item twice.
    if (!m_wanted || m_service.isEmpty() || m_watcherOwner.isEmpty() ||
        m_registeredWith == m_watcherGeneration)
        return;
    m_registeredWith = m_watcherGeneration;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, kWatcherService, "RegisterStatusNotifierItem");
    call << m_service;
    const int generation = m_watcherGeneration;
    ask(call, [this, generation](const QDBusMessage& reply) {
        // A gone watcher or a hide in between makes the answer count for nothing.
        if (generation != m_watcherGeneration || !m_wanted) return;
        if (isError(reply) && !unanswered(reply)) {
            std::fprintf(stderr, "tickora: the tray did not take the \u25BC item: %s\n",
                         qPrintable(reply.errorMessage()));
            m_registrationFailed = true;
            m_listed = false;
            return;
        }
        // Unanswered, the registration waits in the watcher's queue all the same.
        askForItems();
    });
}

void StatusNotifierItem::askForHost() {
    const int generation = m_watcherGeneration;
    ask(watcherProperty(QStringLiteral("IsStatusNotifierHostRegistered")),
        [this, generation](const QDBusMessage& reply) {
            if (generation != m_watcherGeneration) return;
            // Asks again until the watcher answers or is replaced.
            if (unanswered(reply)) {
                askForHost();
                return;
            }
            m_hostKnown = true;
            // An error other than no answer leaves the host known and counted absent, as the
            // property reads false.
            m_hostRegistered = propertyIn(reply).toBool();
        });
}

void StatusNotifierItem::askForItems() {
    const int generation = m_watcherGeneration;
    ask(watcherProperty(QStringLiteral("RegisteredStatusNotifierItems")),
        [this, generation](const QDBusMessage& reply) {
            if (generation != m_watcherGeneration || !m_wanted) return;
            if (unanswered(reply)) {
                askForItems();
                return;
            }
            // Reported once per watcher; m_listed still becomes false below, from the invalid
            // property.
            if (isError(reply) && m_itemsUntoldBy != generation) {
                m_itemsUntoldBy = generation;
                std::fprintf(stderr,
                             "tickora: the tray does not tell whether it shows the \u25BC item: "
                             "%s\n",
                             qPrintable(reply.errorMessage()));
            }
            // The watcher may list the item by its requested name or by the connection's unique
            // name.
            m_listed = lists(propertyIn(reply), {m_service, m_bus.baseService()});
        });
}

// A host came or went; another one may still be there.
void StatusNotifierItem::onHostChanged() {
    // Without a watcher there is nobody to ask, and watcherOwnerIs asks once one appears.
    if (!m_watcherOwner.isEmpty()) askForHost();
}

void StatusNotifierItem::onItemsChanged() {
    // Only an item registered with the current watcher, and not refused, has a listing worth
    // checking.
    if (m_registeredWith == m_watcherGeneration && !m_registrationFailed) askForItems();
}

#include "StatusNotifierItem.moc"
