/*
 * Opens the Control Panel over the loaded reminders. It places the window at a reachable spot,
 * fills and orders the list, and signals that the engine may start. Only then does it apply Auto
 * Minimize and the first-launch help.
 */
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

#include "panel/Window1.h"
#include "panel/core/Placement.h"
#include "shell/core/RunState.h"

void Window1::onOpen(std::vector<Reminder> loaded) {
    Settings& settings = m_state.settings;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // The saved left and top are adjusted against the window size and each screen's available
    // area.
    const QPoint at = reachablePosition({settings.left, settings.top}, size(), screens);
    setTop(at.y());
    setLeft(at.x());
    m_rows.appendRows(std::move(loaded));
    titlePosition();
    sortRows();
    scrollToToday();
    // The engine's first tick comes here, before the window minimises or the Help opens.
    emit remindersLoaded();
    if (settings.autoMinimize) {
        autoMinimizeBox->setChecked(true);
        minimizeTimer->setMode(Timer::Mode::Once);
    }
    if (settings.firstLaunch) {
        settings.firstLaunch = false;
        emit helpRequested();
    }
}
