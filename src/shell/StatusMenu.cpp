#include "shell/StatusMenu.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/StatusNotifierItem.h"
#include "platform/core/DebugLog.h"

namespace {
// The title "▼" drawn as the triangle it is: no font has to be loaded for it at start-up. A light
// triangle in a dark outline shows on dark and light panels alike.
QIcon triangleIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xf4, 0xf4, 0xf4));
    painter.drawPolygon(QPolygonF({QPointF(9, 17), QPointF(55, 17), QPointF(32, 52)}));
    painter.end();
    return QIcon(pixmap);
}

// Where the menu of an icon at anchor opens: under it on a panel in the upper half of the
// screen, over it otherwise, so that the menu leaves the icon in sight and Qt need not move it
// (which it would do by the pointer, and the pointer need not be anywhere near the icon).
QPoint menuPosition(const QRect& anchor, const QSize& menu) {
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(anchor.topLeft(), menu);
    int x = qMin(anchor.left(), area.right() + 1 - menu.width());
    x = qMax(x, area.left());
    const bool below = anchor.center().y() < area.center().y();
    int y = below ? anchor.bottom() + 1 : anchor.top() - menu.height();
    y = qBound(area.top(), y, qMax(area.top(), area.bottom() + 1 - menu.height()));
    return QPoint(x, y);
}
}  // namespace

MyStatusItem::MyStatusItem()
    : m_qtTrayOnDBus(StatusNotifierItem::hostAvailable()),
      m_tray(new QSystemTrayIcon(this)),
      m_notifier(new StatusNotifierItem) {
    m_notifier->setParent(this);
    connect(m_tray, &QSystemTrayIcon::activated, this, &MyStatusItem::activated);
    connect(m_notifier, &StatusNotifierItem::activated, this, &MyStatusItem::notifierActivated);
    connect(m_notifier, &StatusNotifierItem::contextMenuRequested, this,
            &MyStatusItem::notifierActivated);
    connect(m_notifier, &StatusNotifierItem::secondaryActivated, this, &MyStatusItem::onClick);
    // A host that opens the menu itself tells the item so: that is the click.
    connect(m_notifier, &StatusNotifierItem::menuAboutToShow, this, &MyStatusItem::onClick);
    connect(m_notifier, &StatusNotifierItem::shownChanged, this, [this] { follow(); });
    // Qt tells of no X tray that comes or goes: it is looked for every second.
    m_xTrayCheck.setInterval(1000);
    connect(&m_xTrayCheck, &QTimer::timeout, this, [this] { follow(); });
}

MyStatusItem::~MyStatusItem() {
    disconnect(m_notifier, nullptr, this, nullptr);  // its going is no tray's going
    m_tray->setContextMenu(nullptr);
    m_tray->hide();
    m_notifier->setMenu(nullptr);
    m_notifier->hide();
}

void MyStatusItem::putInTray() {
    m_notifier->show();
    m_inTray = true;
    follow();
    m_xTrayCheck.start();
}

void MyStatusItem::setTitle(const QString& title) {
    m_title = title;
    const QIcon icon = triangleIcon();
    m_tray->setIcon(icon);
    m_notifier->setTitle(title);
    m_notifier->setIcon(icon);
    follow();
}

void MyStatusItem::setMenu(QMenu* menu) {
    m_tray->setContextMenu(menu);
    m_notifier->setMenu(menu);
    m_menu.reset(menu);
}

void MyStatusItem::removeFromTray() {
    m_inTray = false;
    m_xTrayCheck.stop();
    // Taken out on purpose: no tray went away, whatever the hiding below signals.
    m_shown = false;
    m_tray->hide();
    m_notifier->hide();
}

bool MyStatusItem::trayShown() const {
    return m_shown;
}

QString MyStatusItem::trayKind() const {
    return m_notifier->isShown() ? QStringLiteral("StatusNotifierItem") : QStringLiteral("XEmbed");
}

bool MyStatusItem::xTrayAvailable() const {
    return !m_qtTrayOnDBus && QSystemTrayIcon::isSystemTrayAvailable();
}

void MyStatusItem::follow() {
    const bool notifierShown = m_notifier->isShown();
    const bool xTray = xTrayAvailable();
    // One icon, not two: the X tray gets it only where no StatusNotifierItem host shows it.
    const bool inXTray = m_inTray && xTray && !notifierShown && !m_tray->icon().isNull();
    if (inXTray && (!m_tray->isVisible() || !m_xTrayWas)) {
        // A tray that came, or came back, gets the icon anew.
        m_tray->hide();
        m_tray->show();
    } else if (!inXTray && m_tray->isVisible()) {
        m_tray->hide();
    }
    m_xTrayWas = xTray;
    const bool shown = m_inTray && (notifierShown || inXTray);
    if (shown == m_shown) return;
    m_shown = shown;
    emit trayShownChanged(shown);
}

void MyStatusItem::onClick() {
    debugLog(QStringLiteral("Statusitem.Action"));
}

void MyStatusItem::onDoubleClick() {
    debugLog(QStringLiteral("Statusitem.DoubleAction"));
}

void MyStatusItem::activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            onDoubleClick();
            return;
        case QSystemTrayIcon::Trigger:
            onClick();
            // The tray itself opens the menu only on a right click. At the icon, when the tray
            // tells where it is.
            if (m_menu && !m_menu->isVisible()) {
                const QRect icon = m_tray->geometry();
                popupMenuAt(icon.isValid() ? icon : QRect(QCursor::pos(), QSize(1, 1)));
            }
            return;
        case QSystemTrayIcon::Context:
        case QSystemTrayIcon::MiddleClick:
            onClick();
            return;
        case QSystemTrayIcon::Unknown:
            return;
    }
}

void MyStatusItem::notifierActivated(const QPoint& at) {
    onClick();
    if (m_menu && !m_menu->isVisible()) popupMenuAt(QRect(at, QSize(1, 1)));
}

void MyStatusItem::popupMenuAt(const QRect& anchor) {
    if (!m_menu) return;
    m_menu->ensurePolished();
    m_menu->popup(menuPosition(anchor, m_menu->sizeHint()));
}

void MyStatusItem::buildMenu(const QList<QAction*>& commands) {
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("StatusMenu"));
    menu->addActions(commands);
    setMenu(menu);
}
