/*
 * Sets up a Control Panel for a widget test, and reads the rows of a ReminderList back as cells,
 * as TAB-joined lines or as a row index.
 */
#include "support/Panel.h"

#include "shell/core/ReminderFile.h"

TestSession::~TestSession() {
    closeAllWindowsNow();
}

Window1* openPanel(TestSession& session, const std::optional<QByteArray>& reminderFile,
                   QPoint position) {
    session.app.state().settings = Settings{position.y(), position.x(), false, false};
    if (reminderFile) session.env.write(kReminderFileName, *reminderFile);
    Window1* w = session.app.controlPanel();
    session.app.announcer().tickTimer()->setMode(Timer::Mode::Off);
    return w;
}

QStringList rowCells(const ReminderList& rows, int row) {
    QStringList cells;
    for (int column = 0; column < kCellCount; ++column) cells << rows.cell(row, column);
    return cells;
}

QStringList rowLines(const ReminderList& rows) {
    QStringList lines;
    for (int r = 0; r < rows.count(); ++r) lines << rowCells(rows, r).join(QLatin1Char('\t'));
    return lines;
}

int rowNamed(const ReminderList& rows, const QString& what) {
    for (int r = 0; r < rows.count(); ++r)
        if (rows.cell(r, kWhat) == what) return r;
    return -1;
}
