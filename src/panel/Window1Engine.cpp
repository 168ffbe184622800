#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

#include "panel/ReminderListView.h"
#include "panel/Window1.h"
#include "panel/core/Engine.h"
#include "panel/core/Placement.h"
#include "shell/core/RunState.h"

void Window1::onOpen(std::vector<Reminder> loaded) {
    Settings& settings = m_state.settings;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QPoint at = reachablePosition({settings.left, settings.top}, size(), screens);
    setTop(at.y());
    setLeft(at.x());
    m_rows.appendRows(std::move(loaded));
    titlePosition();
    sortRows();
    scrollToToday();
    runEngine();
    // After the first tick, so the engine runs even when that tick announced something.
    tickTimer->setMode(Timer::Mode::Repeating);
    if (settings.autoMinimize) {
        autoMinimizeBox->setChecked(true);
        minimizeTimer->setMode(Timer::Mode::Once);
    }
    if (settings.firstLaunch) {
        settings.firstLaunch = false;
        emit helpRequested();
    }
}

void Window1::runEngine() {
    const EngineTick tick = engineTick(m_rows, Date());
    if (!tick.hadRows) return;
    m_state.alertText.clear();
    if (tick.flagsChanged) listView->refresh();
    if (!tick.schedule.isEmpty()) {
        announce(tick.schedule);
        return;
    }
    // Every due appointment is shown in turn; the last one stays on the overlay.
    for (const QString& alert : tick.alerts) announce(alert);
}

// An announcement made by a tick stops the engine until the user answers it.
void Window1::announce(const QString& text) {
    m_state.alertText = text;
    alertArea->setPlainText(text);
    emit alertReady();
    tickTimer->setMode(Timer::Mode::Off);
}

void Window1::showSnoozedAlert() {
    alertArea->setPlainText(m_state.snoozeText);
    m_state.alertText = alertArea->toPlainText();
    emit alertReady();
}
