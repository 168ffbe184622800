#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

#include "panel/Window1.h"
#include "shell/App.h"
#include "support/Rows.h"
#include "support/TestEnv.h"
#include "support/TestUi.h"

// One widget test's surroundings: a configuration folder of its own with a fixed clock, the
// stand-in user and the application. Going away, it closes every window and lets the
// application go first, so nothing outlives the folder and the user it was made with.
struct TestSession {
    ~TestSession();
    TestEnv env;
    TestUi ui;
    App app;
};

// The Control Panel, opened as the program opens it over `reminderFile` (written to the
// configuration folder first; no file at all when empty), at `position`, without the
// first-launch Help and without auto-minimise. The tick timer is stopped so that no tick runs
// under a test. Not shown.
Window1* openPanel(TestSession& session, const std::optional<QByteArray>& reminderFile = {},
                   QPoint position = QPoint(60, 60));

// The cells of one row, in file order.
QStringList rowCells(const ReminderList& rows, int row);
// Every row as the reminder file writes it: cells joined by TABs.
QStringList rowLines(const ReminderList& rows);
// The first row with this What, or -1.
int rowNamed(const ReminderList& rows, const QString& what);
