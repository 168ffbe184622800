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
#include "platform/XSystemTray.h"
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

MyStatusItem::MyStatusItem() : m_notifier(new StatusNotifierItem), m_xTray(new XSystemTray) {
    m_notifier->setParent(this);
    m_xTray->setParent(this);
    connect(m_notifier, &StatusNotifierItem::activated, this, &MyStatusItem::notifierActivated);
    connect(m_notifier, &StatusNotifierItem::contextMenuRequested, this,
            &MyStatusItem::notifierActivated);
    connect(m_notifier, &StatusNotifierItem::secondaryActivated, this, &MyStatusItem::onClick);
    // A host that opens the menu itself tells the item so: that is the click.
    connect(m_notifier, &StatusNotifierItem::menuAboutToShow, this, &MyStatusItem::onClick);
    connect(m_notifier, &StatusNotifierItem::changed, this, &MyStatusItem::follow);
    connect(m_xTray, &XSystemTray::changed, this, &MyStatusItem::follow);
    // A tray that has not answered by then is taken as none, until it shows the item.
    m_settleDeadline.setSingleShot(true);
    m_settleDeadline.setInterval(2000);
    connect(&m_settleDeadline, &QTimer::timeout, this, [this] { settle(trayVerdict(facts())); });
}

MyStatusItem::~MyStatusItem() {
    // Their going is no tray's going.
    disconnect(m_notifier, nullptr, this, nullptr);
    disconnect(m_xTray, nullptr, this, nullptr);
    if (m_tray) {
        m_tray->setContextMenu(nullptr);
        m_tray->hide();
    }
    m_notifier->setMenu(nullptr);
    m_notifier->hide();
}

void MyStatusItem::putInTray() {
    m_inTray = true;
    m_notifier->show();
    m_settleDeadline.start();
    follow();
}

void MyStatusItem::setTitle(const QString& title) {
    m_title = title;
    m_icon = triangleIcon();
    if (m_tray) m_tray->setIcon(m_icon);
    m_notifier->setTitle(title);
    m_notifier->setIcon(m_icon);
    follow();
}

void MyStatusItem::setMenu(QMenu* menu) {
    if (m_tray) m_tray->setContextMenu(menu);
    m_notifier->setMenu(menu);
    m_menu.reset(menu);
}

void MyStatusItem::removeFromTray() {
    // Taken out on purpose: no tray went away, whatever the hiding below signals.
    m_inTray = false;
    m_settled = true;
    m_settleDeadline.stop();
    m_shownBy = TrayKind::None;
    m_notifier->hide();
    follow();
}

QString MyStatusItem::trayKind() const {
    return m_shownBy == TrayKind::StatusNotifierItem ? QStringLiteral("StatusNotifierItem")
                                                     : QStringLiteral("XEmbed");
}

TrayFacts MyStatusItem::facts() const {
    TrayFacts facts;
    facts.wanted = m_inTray;
    facts.watcherKnown = m_notifier->watcherKnown();
    facts.watcherOnBus = m_notifier->watcherOnBus();
    facts.hostKnown = m_notifier->hostKnown();
    facts.hostRegistered = m_notifier->hostRegistered();
    facts.itemListed = m_notifier->listed();
    facts.registrationFailed = m_notifier->registrationFailed();
    facts.awaitingBus = m_notifier->awaitingAnswer();
    facts.qtTray = m_qtTray;
    facts.xDisplay = m_xTray->onXDisplay();
    facts.xTrayOwned = m_xTray->trayOwned();
    facts.xIconDocked = m_xTray->iconDocked();
    return facts;
}

void MyStatusItem::makeTrayIcon() {
    m_tray = new QSystemTrayIcon(this);
    if (!m_icon.isNull()) m_tray->setIcon(m_icon);
    m_tray->setContextMenu(m_menu.get());
    connect(m_tray, &QSystemTrayIcon::activated, this, &MyStatusItem::activated);
}

void MyStatusItem::follow() {
    if (m_qtTray == QtTrayProtocol::Undecided) {
        m_qtTray = qtTrayProtocol(facts());
        if (m_qtTray == QtTrayProtocol::XEmbed) makeTrayIcon();
    }
    const TrayVerdict verdict = trayVerdict(facts());
    // Shown, Qt's icon stays there for an X tray to dock, also one that comes later or again.
    const bool offerXIcon = verdict.offerXIcon && !m_icon.isNull();
    if (m_tray && offerXIcon != m_tray->isVisible()) {
        m_tray->setVisible(offerXIcon);
        if (!offerXIcon) m_xTray->forgetDock();
    }
    if (!m_inTray) return;
    if (!m_settled) {
        if (verdict.settled) settle(verdict);
        return;
    }
    const bool wasShown = trayShown();
    m_shownBy = verdict.shownBy;
    if (trayShown() != wasShown) emit trayShownChanged(trayShown());
}

void MyStatusItem::settle(const TrayVerdict& verdict) {
    if (m_settled) return;
    m_settled = true;
    m_settleDeadline.stop();
    m_shownBy = verdict.shownBy;
    emit traySettled(trayShown());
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
