#include "platform/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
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
const QString kHostProperty = QStringLiteral("IsStatusNotifierHostRegistered");

QDBusMessage hostQuery() {
    QDBusMessage query =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kProperties, "Get");
    query << kWatcherService << kHostProperty;
    return query;
}

bool hostIn(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().front().value<QDBusVariant>().variant().toBool();
}

QList<StatusNotifierPixmap> pixmapsOf(const QIcon& icon) {
    QList<StatusNotifierPixmap> pixmaps;
    if (icon.isNull()) return pixmaps;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        if (image.size() != QSize(size, size))
            image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image = image.convertToFormat(QImage::Format_ARGB32);
        StatusNotifierPixmap pixmap{size, size, QByteArray(size * size * 4, '\0')};
        char* out = pixmap.argb.data();
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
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
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item)
        : QDBusAbstractAdaptor(item), m_item(item) {}

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QCoreApplication::applicationName(); }
    QString title() const { return m_item->title(); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString empty() const { return {}; }
    QList<StatusNotifierPixmap> iconPixmap() const { return pixmapsOf(m_item->icon()); }
    QList<StatusNotifierPixmap> noPixmaps() const { return {}; }
    StatusNotifierToolTip toolTip() const { return {}; }
    // The host opens the menu on any click, as the program's tray icon does.
    bool itemIsMenu() const { return true; }
    QDBusObjectPath menu() const { return QDBusObjectPath(kMenuPath); }

public slots:
    void Activate(int x, int y) { emit m_item->activated(QPoint(x, y)); }
    void SecondaryActivate(int x, int y) { emit m_item->secondaryActivated(QPoint(x, y)); }
    void ContextMenu(int x, int y) { emit m_item->contextMenuRequested(QPoint(x, y)); }
    void Scroll(int, const QString&) {}

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* m_item;
};

StatusNotifierItem::StatusNotifierItem()
    : m_bus(QDBusConnection::sessionBus()), m_menu(new DBusMenuExporter) {
    m_menu->setParent(this);
    qDBusRegisterMetaType<StatusNotifierPixmap>();
    qDBusRegisterMetaType<QList<StatusNotifierPixmap>>();
    qDBusRegisterMetaType<StatusNotifierToolTip>();
    new StatusNotifierItemAdaptor(this);
    connect(m_menu, &DBusMenuExporter::menuAboutToShow, this, &StatusNotifierItem::menuAboutToShow);
}

StatusNotifierItem::~StatusNotifierItem() {
    hide();
}

bool StatusNotifierItem::hostAvailable() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && hostIn(bus.call(hostQuery(), QDBus::Block, 2000));
}

void StatusNotifierItem::setTitle(const QString& title) {
    m_title = title;
    if (auto* adaptor = findChild<StatusNotifierItemAdaptor*>()) emit adaptor->NewTitle();
}

void StatusNotifierItem::setIcon(const QIcon& icon) {
    m_icon = icon;
    if (auto* adaptor = findChild<StatusNotifierItemAdaptor*>()) emit adaptor->NewIcon();
}

void StatusNotifierItem::setMenu(QMenu* menu) {
    m_menu->setMenu(menu);
}

// Puts the item and its menu on the bus under a name of their own.
bool StatusNotifierItem::publish() {
    if (!m_bus.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors) ||
        !m_bus.registerObject(kMenuPath, m_menu, QDBusConnection::ExportAdaptors)) {
        m_bus.unregisterObject(kItemPath);
        std::fprintf(stderr, "tickora: the \u25BC item could not be put on the session bus.\n");
        return false;
    }
    static int instance = 0;
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (int tries = 0; tries < 100; ++tries) {
        const QString name =
            QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(pid).arg(++instance);
        if (m_bus.registerService(name)) {
            m_service = name;
            return true;
        }
    }
    m_bus.unregisterObject(kMenuPath);
    m_bus.unregisterObject(kItemPath);
    std::fprintf(stderr, "tickora: the \u25BC item found no free name on the session bus.\n");
    return false;
}

void StatusNotifierItem::show() {
    if (m_wanted) return;
    m_wanted = true;
    if (!m_bus.isConnected() || !publish()) return;
    if (!m_watcher) {
        m_watcher = new QDBusServiceWatcher(
            kWatcherService, m_bus,
            QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
            this);
        connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
                &StatusNotifierItem::registerWithWatcher);
        connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { update(false, false); });
        m_bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                      QStringLiteral("StatusNotifierHostRegistered"), this,
                      SLOT(onHostRegistered()));
        m_bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                      QStringLiteral("StatusNotifierHostUnregistered"), this,
                      SLOT(onHostUnregistered()));
    }
    // With a host there now, the item counts as shown at once, so that nobody offers its menu
    // elsewhere in the meantime; the watcher's answer to the registration settles it.
    if (hostIn(m_bus.call(hostQuery(), QDBus::Block, 2000))) update(true, true);
    if (m_bus.interface()->isServiceRegistered(kWatcherService)) registerWithWatcher();
}

void StatusNotifierItem::hide() {
    if (!m_wanted) return;
    if (!m_service.isEmpty()) {
        // The watcher drops the item when its name leaves the bus.
        m_bus.unregisterService(m_service);
        m_bus.unregisterObject(kMenuPath);
        m_bus.unregisterObject(kItemPath);
        m_service.clear();
    }
    const bool wasShown = isShown();
    m_wanted = false;
    m_registered = false;
    if (wasShown) emit shownChanged(false);
}

void StatusNotifierItem::registerWithWatcher() {
    if (!m_wanted || m_service.isEmpty()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, kWatcherService, "RegisterStatusNotifierItem");
    call << m_service;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* reply) {
                reply->deleteLater();
                if (!m_wanted) return;
                if (reply->isError()) {
                    std::fprintf(stderr, "tickora: the tray did not take the \u25BC item: %s\n",
                                 qPrintable(reply->error().message()));
                    update(false, m_hostPresent);
                    return;
                }
                update(true, m_hostPresent);
                askForHost();
            });
}

void StatusNotifierItem::askForHost() {
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(hostQuery()), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* reply) {
                reply->deleteLater();
                update(m_registered, hostIn(reply->reply()));
            });
}

void StatusNotifierItem::onHostRegistered() {
    update(m_registered, true);
}

// Another host may still be there.
void StatusNotifierItem::onHostUnregistered() {
    askForHost();
}

void StatusNotifierItem::update(bool registered, bool hostPresent) {
    const bool wasShown = isShown();
    m_registered = registered;
    m_hostPresent = hostPresent;
    if (isShown() != wasShown) emit shownChanged(isShown());
}

#include "StatusNotifierItem.moc"
