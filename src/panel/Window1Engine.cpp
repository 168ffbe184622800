#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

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
    if (tick.flagsChanged) listView->refresh();
    const QString text = tick.announcement();
    if (text.isEmpty()) return;
    emit announcementMade(text);
    // The engine waits until the user answers; the start-up switches it on after its tick.
    tickTimer->setMode(Timer::Mode::Off);
}

void Window1::showSnoozedAlert() {
    emit snoozeEnded();
}
