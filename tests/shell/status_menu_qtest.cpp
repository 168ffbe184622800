#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "panel/Window1.h"
#include "platform/DBusMenu.h"
#include "platform/StatusNotifierItem.h"
#include "shell/MenuBars.h"
#include "shell/Overlay.h"
#include "shell/StatusMenu.h"
#include "support/Panel.h"
#include "support/Pdf.h"
#include "support/TestMain.h"
#include "windows/Calendar.h"
#include "windows/Help.h"

namespace {
const QStringList kTitles = {"Thanks for the Reminder",
                             "  Remind me again in 5 minutes",
                             "  Show Appointments",
                             "  Show Calendar",
                             "  Print Appointment Details",
                             "  Print Today's Schedule",
                             "  Print Future Appointments",
                             "  Print Birthdays and Anniversaries",
                             "  Quit"};

const Reminder kDentist =
    appointment("26", "12", "10", "9", "30", "AM", "Dentist", "Room 4", "0", {"True", "True"});
}  // namespace

class StatusMenuTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_out;
    std::unique_ptr<TestSession> m_session;
    QPointer<Window1> m_panel;
    // Whether the overlay was up while the print dialog was, at each print dialog.
    QList<bool> m_overlayWhilePrinting;

    App& app() { return m_session->app; }
    MyStatusItem* statusItem() { return app().statusItem(); }
    MyOverlayWindow* overlay() { return app().overlay(); }
    Timer* tickTimer() { return app().announcer().tickTimer(); }
    Timer* snoozeTimer() { return app().announcer().snoozeTimer(); }

    QString pdf() const { return m_out->filePath(QStringLiteral("out.pdf")); }

    QAction* item(int tag) {
        for (QAction* action : statusItem()->menu()->actions())
            if (action->objectName() == QStringLiteral("StatusMenuItem%1").arg(tag)) return action;
        return nullptr;
    }

    // The "▼" menu of the bar, which carries the commands while no tray does.
    static QMenu* barStatusMenu(QWidget* window) {
        auto* bar = window->findChild<MenuBar*>();
        return bar ? bar->topMenu(QStringLiteral("StatusMenuBarMenu")) : nullptr;
    }

    // Chooses the item as the user would, through the menu's own action.
    void choose(int tag) {
        QAction* action = item(tag);
        QVERIFY(action);
        action->trigger();
    }

    // An announcement made by a tick (none for an empty text): the overlay up and the engine
    // stopped.
    void announce(const QString& text) {
        app().showAlert(text);
        QCOMPARE(overlay()->isVisible(), !text.isEmpty());
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Off);
    }

private slots:
    void init() {
        m_out = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<TestSession>();
        m_session->ui.printTo = pdf();
        m_overlayWhilePrinting.clear();
        m_session->ui.onPrintDialog = [this] { m_overlayWhilePrinting << overlay()->isVisible(); };
        TestEnv::setNow(QDateTime(QDate(2026, 12, 10), QTime(8, 0, 30)));
        app().createOverlay(QRect(0, 0, 800, 560));
        app().createStatusItem();
        m_panel = openPanel(*m_session);
    }

    void cleanup() {
        m_session.reset();
        m_out.reset();
    }

    void menuHoldsTheNineItemsInOrder() {
        QMenu* menu = statusItem()->menu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString());
        QCOMPARE(statusItem()->trayIcon()->contextMenu(), menu);
        QVERIFY(!statusItem()->trayIcon()->icon().isNull());
        QCOMPARE(statusItem()->title(), QStringLiteral("\u25BC"));
        const QList<QAction*> actions = menu->actions();
        QStringList titles;
        for (QAction* a : actions) titles << a->text();
        QCOMPARE(titles, kTitles);
        for (int tag = 1; tag <= 9; ++tag) {
            QVERIFY(actions[tag - 1]->isEnabled());
            QVERIFY(actions[tag - 1]->shortcut().isEmpty());
            QCOMPARE(item(tag), actions[tag - 1]);
        }
    }

    // One action per command, whichever menu offers it: the tray's, and the "▼" menus of the
    // Control Panel's and the Help window's menu bars.
    void everyMenuOffersTheSameActions() {
        const QList<QAction*> commands = statusItem()->menu()->actions();
        QCOMPARE(commands, app().statusCommands());
        for (QWidget* window : QList<QWidget*>{m_panel, app().helpWindow()}) {
            QMenu* menu = barStatusMenu(window);
            QVERIFY(menu);
            QCOMPARE(menu->title(), QStringLiteral("\u25BC"));
            QCOMPARE(menu->actions(), commands);
        }
    }

    // Without a tray the menu bars carry the commands and the wash answers; once a tray shows
    // the item they leave the bars, a Help window opened then included, and come back with it
    // gone.
    void withoutATrayTheMenuBarsCarryTheCommands() {
        emit statusItem()->trayShownChanged(false);
        QMenu* panelMenu = barStatusMenu(m_panel);
        QVERIFY(panelMenu->menuAction()->isVisible());

        announce(QStringLiteral("Reminder - Dentist"));
        panelMenu->actions().first()->trigger();
        QVERIFY(!overlay()->isVisible());
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Repeating);

        emit statusItem()->trayShownChanged(true);
        QVERIFY(!panelMenu->menuAction()->isVisible());
        QMenu* helpMenu = barStatusMenu(app().helpWindow());
        QVERIFY(!helpMenu->menuAction()->isVisible());

        emit statusItem()->trayShownChanged(false);
        QVERIFY(panelMenu->menuAction()->isVisible());
        QVERIFY(helpMenu->menuAction()->isVisible());
    }

    // Until the trays have answered, the menu bars carry the commands; a tray that shows the
    // item from the start takes them at once.
    void theFirstWordOnTheTrayPlacesTheCommands() {
        QMenu* panelMenu = barStatusMenu(m_panel);
        QVERIFY(panelMenu->menuAction()->isVisible());
        emit statusItem()->traySettled(true);
        QVERIFY(!panelMenu->menuAction()->isVisible());
        QVERIFY(!barStatusMenu(app().helpWindow())->menuAction()->isVisible());
    }

    // The wash's two buttons give the two answering commands.
    void washButtonsAnswerTheAnnouncement() {
        announce(QStringLiteral("Reminder - Dentist"));
        overlay()->thanksButton()->click();
        QVERIFY(!overlay()->isVisible());
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Repeating);
        QCOMPARE(snoozeTimer()->mode(), Timer::Mode::Off);

        announce(QStringLiteral("Reminder - Dentist"));
        overlay()->snoozeButton()->click();
        QVERIFY(!overlay()->isVisible());
        QCOMPARE(snoozeTimer()->mode(), Timer::Mode::Once);
        snoozeTimer()->fire();
        QCOMPARE(overlay()->text(), QStringLiteral("Reminder - Dentist"));
        QVERIFY(overlay()->isVisible());
    }

    void clicksAreLoggedAndALeftClickOpensTheMenu() {
        QSystemTrayIcon* tray = statusItem()->trayIcon();
        QTest::ignoreMessage(QtDebugMsg, "Statusitem.DoubleAction");
        emit tray->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(!statusItem()->menu()->isVisible());
        QTest::ignoreMessage(QtDebugMsg, "Statusitem.Action");
        emit tray->activated(QSystemTrayIcon::Trigger);
        QVERIFY(statusItem()->menu()->isVisible());
        statusItem()->menu()->hide();
    }

    // A light and a dark tone: the icon stands out against a black panel and a white one.
    void iconShowsOnDarkAndLightPanels() {
        const QImage image = statusItem()->trayIcon()->icon().pixmap(QSize(64, 64)).toImage();
        bool light = false;
        bool dark = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) < 250) continue;
                light = light || qGray(pixel) >= 200;
                dark = dark || qGray(pixel) <= 60;
            }
        QVERIFY(light);
        QVERIFY(dark);
    }

    // The menu opens next to the icon, under it on a top panel and over it on a bottom one,
    // wherever the pointer is.
    void menuOpensAtTheIcon_data() {
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("left");
        QTest::newRow("top right") << true << false;
        QTest::newRow("bottom left") << false << true;
    }

    void menuOpensAtTheIcon() {
        QFETCH(bool, top);
        QFETCH(bool, left);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size(24, 24);
        const QRect icon(QPoint(left ? area.left() + 40 : area.right() - 30,
                                top ? area.top() : area.bottom() + 1 - size.height()),
                         size);
        QCursor::setPos(area.center());
        statusItem()->popupMenuAt(icon);
        QMenu* menu = statusItem()->menu();
        QVERIFY(menu->isVisible());
        const QRect opened = menu->geometry();
        menu->hide();
        QVERIFY(area.contains(opened));
        QCOMPARE(top ? opened.top() : opened.bottom(), top ? icon.bottom() + 1 : icon.top() - 1);
        QVERIFY(opened.left() <= icon.left() && opened.right() >= icon.left());
    }

    // A StatusNotifierItem host reads the same menu over D-Bus, and the entry it picks triggers
    // the menu's action; a host that sends a point on a click gets the menu there.
    void notifierHostSeesAndUsesTheMenu() {
        DBusMenuExporter* exporter = statusItem()->notifierItem()->menuExporter();
        const DBusMenuLayoutItem root = exporter->layout(0, -1, {});
        QStringList labels;
        for (const DBusMenuLayoutItem& entry : root.children) {
            labels << entry.properties.value(QStringLiteral("label")).toString();
            QVERIFY(!entry.properties.contains(QStringLiteral("enabled")));
            QVERIFY(entry.children.isEmpty());
        }
        QCOMPARE(labels, kTitles);
        QCOMPARE(exporter->layout(0, 0, {}).children.size(), 0);
        QVERIFY(!exporter->event(12345, QStringLiteral("clicked")));

        announce(QStringLiteral("Reminder - Dentist"));
        QVERIFY(exporter->event(root.children.front().id, QStringLiteral("clicked")));
        QVERIFY(overlay()->isVisible());  // not inside the host's call
        QTRY_VERIFY(!overlay()->isVisible());
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Repeating);

        QTest::ignoreMessage(QtDebugMsg, "Statusitem.Action");
        emit statusItem()->notifierItem()->activated(QPoint(300, 200));
        QMenu* menu = statusItem()->menu();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->geometry().topLeft(), QPoint(300, 201));
        menu->hide();
    }

    // A menu set later is what the host is told of and reads.
    void notifierHostFollowsANewMenu() {
        DBusMenuExporter* exporter = statusItem()->notifierItem()->menuExporter();
        QSignalSpy updated(exporter, &DBusMenuExporter::layoutUpdated);
        const uint before = exporter->revision();
        auto* menu = new QMenu;
        menu->addAction(QStringLiteral("&Save && go_on"));
        statusItem()->setMenu(menu);
        QTRY_COMPARE(updated.size(), 1);
        QVERIFY(exporter->revision() > before);
        const DBusMenuLayoutItem root = exporter->layout(0, -1, {QStringLiteral("label")});
        QCOMPARE(root.children.size(), 1);
        QCOMPARE(root.children.front().properties,
                 QVariantMap({{QStringLiteral("label"), QStringLiteral("_Save & go__on")}}));
        menu->addSeparator();
        QTRY_COMPARE(updated.size(), 2);
        QCOMPARE(exporter->layout(0, -1, {}).children.size(), 2);
    }

    void thanksHidesTheAnnouncementAndRestartsTheEngine() {
        announce(QStringLiteral("Reminder - Dentist"));
        choose(1);
        QVERIFY(!overlay()->isVisible());
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Repeating);
        QCOMPARE(snoozeTimer()->mode(), Timer::Mode::Off);
        QVERIFY(m_session->ui.messages.isEmpty());
    }

    void snooze_data() {
        QTest::addColumn<QString>("alert");
        QTest::addColumn<Timer::Mode>("snoozeMode");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("after an announcement")
            << "Reminder - Dentist" << Timer::Mode::Once << QStringList();
        QTest::newRow("nothing announced")
            << "" << Timer::Mode::Off
            << QStringList{"There is nothing to remind you of at this time."};
    }

    void snooze() {
        QFETCH(QString, alert);
        QFETCH(Timer::Mode, snoozeMode);
        QFETCH(QStringList, messages);
        announce(alert);
        choose(2);
        QVERIFY(!overlay()->isVisible());
        QCOMPARE(m_session->ui.messages, messages);
        QCOMPARE(snoozeTimer()->mode(), snoozeMode);
        QCOMPARE(snoozeTimer()->period(), 300000);
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Repeating);

        // Five minutes later the same text is back, with its sound, and a tick that finds
        // nothing leaves it there.
        const int sounds = int(m_session->ui.sounds.size());
        emit snoozeTimer()->action();
        QCOMPARE(overlay()->isVisible(), !alert.isEmpty());
        QCOMPARE(overlay()->text(), alert);
        QCOMPARE(int(m_session->ui.sounds.size()), sounds + (alert.isEmpty() ? 0 : 1));
        tickTimer()->fire();
        QCOMPARE(overlay()->text(), alert);
    }

    void thanksEndsWhatPrintingKeeps() {
        m_panel->reminders().setRows({kDentist});
        announce(QStringLiteral("Reminder - Dentist"));
        choose(6);  // a report steps the wash aside; the announcement stays the one last seen
        choose(2);
        QVERIFY(m_session->ui.messages.isEmpty());
        QCOMPARE(snoozeTimer()->mode(), Timer::Mode::Once);
        snoozeTimer()->fire();
        QCOMPARE(overlay()->text(), QStringLiteral("Reminder - Dentist"));
        choose(1);
        choose(2);
        QCOMPARE(m_session->ui.messages,
                 QStringList{"There is nothing to remind you of at this time."});
        // Thanked, it is still the one last seen, to print.
        choose(5);
        QCOMPARE(pdfLines(pdf()), QStringList{"Reminder - Dentist"});
    }

    void showAppointmentsBringsBackThePanel() {
        QVERIFY(!m_panel->isVisible());
        choose(3);
        QVERIFY(m_panel->isVisible());
        m_panel->showMinimized();
        choose(3);
        QVERIFY(m_panel->isVisible());
        QVERIFY(!m_panel->isMinimized());
    }

    void showCalendarShowsThePanelThenTheCalendar() {
        QElapsedTimer clock;
        qint64 calendarAfter = -1;
        bool panelFirst = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* calendar = qobject_cast<Calendar*>(w);
                if (!calendar || !calendar->isVisible() || calendarAfter >= 0) continue;
                calendarAfter = clock.elapsed();
                panelFirst = m_panel->isVisible();
                calendar->close();
            }
        });
        poll.start(20);
        clock.start();
        choose(4);  // returns once the Calendar has closed
        poll.stop();
        QVERIFY(calendarAfter >= 450);
        QVERIFY(panelFirst);
    }

    void printDetails_data() {
        QTest::addColumn<QString>("details");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("an announcement") << "Reminder - Dentist at 9:30 AM" << QStringList()
                                         << QStringList{"Reminder - Dentist at 9:30 AM"};
        QTest::newRow("nothing to print")
            << "" << QStringList{"There are no details right now to print."} << QStringList();
    }

    void printDetails() {
        QFETCH(QString, details);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, printed);
        announce(details);
        choose(5);
        // Hidden while the dialog was up, and back, unanswered, once it closed.
        QCOMPARE(m_overlayWhilePrinting, QList<bool>(printed.size(), false));
        QCOMPARE(overlay()->isVisible(), !details.isEmpty());
        // Only the answers to an announcement (Thanks, the snooze) restart the engine.
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Off);
        QCOMPARE(m_session->ui.messages, messages);
        QCOMPARE(m_session->ui.printDialogs, printed.isEmpty() ? 0 : 1);
        QCOMPARE(pdfLines(pdf()), printed);
    }

    void cancelledDetailsPrintShowsNothing() {
        m_session->ui.printTo.clear();
        announce(QStringLiteral("Reminder - Dentist"));
        choose(5);
        QCOMPARE(m_session->ui.printDialogs, 1);
        QVERIFY(m_session->ui.messages.isEmpty());
        QCOMPARE(m_overlayWhilePrinting, QList<bool>{false});
        QVERIFY(overlay()->isVisible());
        QCOMPARE(overlay()->text(), QStringLiteral("Reminder - Dentist"));
    }

    void reports_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("today") << 6
                               << QStringList{"Schedule For Today:", "09:30 AM - Dentist - Room 4"};
        QTest::newRow("future") << 7
                                << QStringList{"Future Appointments:",
                                               "12-10-26 at 09:30 AM - Dentist - Room 4"};
        QTest::newRow("birthdays") << 8 << QStringList{"Birthdays and Anniversaries"};
    }

    void reports() {
        QFETCH(int, tag);
        QFETCH(QStringList, printed);
        m_panel->reminders().setRows({kDentist});
        announce(QStringLiteral("Reminder - Dentist"));
        choose(tag);
        // Out of the way while the dialog was up; back, unanswered, and the engine still waits.
        QCOMPARE(m_overlayWhilePrinting, QList<bool>{false});
        QVERIFY(overlay()->isVisible());
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Off);
        QVERIFY(m_session->ui.messages.isEmpty());
        QCOMPARE(pdfLines(pdf()), printed);
        // The report is its own text: the announcement stays the one the user saw.
        QCOMPARE(overlay()->text(), QStringLiteral("Reminder - Dentist"));
    }

    void quitLeavesTheTrayAndSaves() {
        m_panel->reminders().setRows({kDentist});
        m_panel->show();
        statusItem()->trayIcon()->show();
        choose(9);
        // Not while the menu is still in its signal.
        QVERIFY(m_panel->isVisible());
        QTRY_VERIFY(!m_panel || !m_panel->isVisible());
        QVERIFY(!statusItem()->trayIcon()->isVisible());
        QVERIFY(m_session->env.readLines(QStringLiteral("tickora.txt"))
                    .contains(QStringLiteral("#FirstLaunch False")));
        QCOMPARE(m_session->env.readLines(QStringLiteral("tickoralog.txt")).size(), 1);
    }
};

TICKORA_TEST_MAIN(StatusMenuTest)
#include "status_menu_qtest.moc"
