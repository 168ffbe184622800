#include "support/Panel.h"

#include "shell/ReminderFile.h"
#include "shell/Startup.h"
#include "shell/core/Settings.h"

TestSession::~TestSession() {
    closeAllWindowsNow();
    releaseModuleGlobals();
}

Window1* openPanel(const TestEnv& env, const std::optional<QByteArray>& reminderFile,
                   QPoint position) {
    SettingsModule::FirstLaunch = QStringLiteral("False");
    SettingsModule::MyAutoMin = QStringLiteral("False");
    SettingsModule::W1PosTop = position.y();
    SettingsModule::W1PosLeft = position.x();
    if (reminderFile) env.write(QString::fromLatin1(kReminderFileName), *reminderFile);
    Window1* w = window1Instance();
    w->tickTimer->setMode(0);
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
