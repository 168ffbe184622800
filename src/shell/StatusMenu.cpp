#include "shell/StatusMenu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

#include "panel/Window1.h"
#include "platform/Pause.h"
#include "platform/Printing.h"
#include "platform/Ui.h"
#include "platform/core/DebugLog.h"
#include "shell/Overlay.h"
#include "shell/ReminderModule.h"
#include "windows/Calendar.h"
#include "windows/Reports.h"

namespace {
// The announcement details print in blocks of the assumed 648-point page less the margins.
constexpr qreal kDetailsBlockHeight = 600;

// The title "▼" drawn as the triangle it is: no font has to be loaded for it at start-up.
QIcon triangleIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QApplication::palette().color(QPalette::WindowText));
    painter.drawPolygon(QPolygonF({QPointF(10, 18), QPointF(54, 18), QPointF(32, 50)}));
    painter.end();
    return QIcon(pixmap);
}

void hideOverlay() {
    if (ReminderModule::alertOverlay) ReminderModule::alertOverlay->hide();
}

void showControlPanel() {
    Window1* panel = window1Instance();
    if (panel->isMinimized())
        panel->showNormal();
    else
        panel->show();
    panel->raise();
    panel->activateWindow();
}

void printDetails() {
    Window1* panel = window1Instance();
    if (panel->alertArea->toPlainText().isEmpty()) {
        ui().msgBox(QStringLiteral("There are no details right now to print."));
        return;
    }
    printTextArea(*panel->alertArea, kDetailsBlockHeight);
}

void snooze() {
    Window1* panel = window1Instance();
    if (!ReminderModule::alertText.isEmpty()) {
        ReminderModule::snoozeText = ReminderModule::alertText;
        panel->snoozeTimer->setMode(1);
    } else {
        ui().msgBox(QStringLiteral("There is nothing to remind you of at this time."));
    }
    panel->tickTimer->setMode(2);
}

void quit() {
    if (ReminderModule::statusItem) ReminderModule::statusItem->removeFromTray();
    // Its close saves the settings and the reminders and ends the program.
    window1Instance()->close();
}
}  // namespace

MyStatusItem::MyStatusItem() : m_tray(new QSystemTrayIcon(this)) {
    connect(m_tray, &QSystemTrayIcon::activated, this, &MyStatusItem::activated);
}

MyStatusItem::~MyStatusItem() {
    m_tray->setContextMenu(nullptr);
    m_tray->hide();
}

void MyStatusItem::putInTray() {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        std::fprintf(stderr,
                     "tickora: the desktop shows no system tray; the \u25BC menu will appear "
                     "as soon as one does.\n");
    m_inTray = true;
    // Qt docks the icon by itself when a tray turns up later.
    if (!m_tray->icon().isNull()) m_tray->show();
}

void MyStatusItem::setTitle(const QString& title) {
    m_title = title;
    m_tray->setIcon(triangleIcon());
    if (m_inTray) m_tray->show();
}

void MyStatusItem::setMenu(QMenu* menu) {
    m_tray->setContextMenu(menu);
    m_menu.reset(menu);
}

void MyStatusItem::removeFromTray() {
    m_inTray = false;
    m_tray->hide();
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
            // The tray itself opens the menu only on a right click.
            if (m_menu && !m_menu->isVisible()) m_menu->popup(QCursor::pos());
            return;
        case QSystemTrayIcon::Context:
        case QSystemTrayIcon::MiddleClick:
            onClick();
            return;
        case QSystemTrayIcon::Unknown:
            return;
    }
}

void buildStatusMenu() {
    using ReminderModule::statusItem;
    if (!statusItem) return;
    statusItem->putInTray();
    statusItem->setTitle(ReminderModule::statusTitle);

    static const char* const titles[] = {"Thanks for the Reminder",
                                         "  Remind me again in 5 minutes",
                                         "  Show Appointments",
                                         "  Show Calendar",
                                         "  Print Appointment Details",
                                         "  Print Today's Schedule",
                                         "  Print Future Appointments",
                                         "  Print Birthdays and Anniversaries",
                                         "  Quit"};
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("StatusMenu"));
    // Index 0 holds nothing, so that an item's index is its tag.
    if (ReminderModule::statusMenuItems.isEmpty()) ReminderModule::statusMenuItems.append(nullptr);
    for (int tag = 1; tag <= 9; ++tag) {
        auto* item = new QAction(QString::fromUtf8(titles[tag - 1]), menu);
        item->setObjectName(QStringLiteral("StatusMenuItem%1").arg(tag));
        item->setData(tag);
        item->setEnabled(true);
        QObject::connect(item, &QAction::triggered, item, [tag] {
            if (tag == 9)
                // Quitting takes the tray away: not while the menu is still in its signal.
                QTimer::singleShot(0, [] { statusMenuItemAction(9); });
            else
                statusMenuItemAction(tag);
        });
        ReminderModule::statusMenuItems.append(item);
        menu->addAction(item);
    }
    statusItem->setMenu(menu);
}

void statusMenuItemAction(int tag) {
    switch (tag) {
        case 1:
            hideOverlay();
            window1Instance()->tickTimer->setMode(2);
            break;
        case 2:
            hideOverlay();
            snooze();
            break;
        case 3:
            showControlPanel();
            break;
        case 4:
            showControlPanel();
            pauseSeconds(0.5);
            calendarInstance()->show();
            break;
        case 5:
            hideOverlay();
            printDetails();
            break;
        case 6:
            hideOverlay();
            printToday();
            break;
        case 7:
            hideOverlay();
            printFuture();
            break;
        case 8:
            hideOverlay();
            printBirthdays();
            break;
        case 9:
            quit();
            break;
        default:
            break;
    }
}
