#include "shell/core/Settings.h"

#include "platform/core/Folders.h"
#include "platform/core/Text.h"
#include "platform/core/TextFile.h"

using namespace text;

namespace SettingsModule {
QVector<Directive> directives;
int W1PosTop = 0;
int W1PosLeft = 0;
QString MyAutoMin;
QString FirstLaunch;

void release() {
    directives.clear();
    MyAutoMin.clear();
    FirstLaunch.clear();
}
}  // namespace SettingsModule

bool readDirectives(const QString& path, QVector<Directive>& directives) {
    const auto lines = textfile::readLines(path);
    if (!lines) return false;
    for (const QString& line : *lines) {
        const QString first = mid(line, 1, 1);
        if (first == u'\'') continue;
        if (first != u'#') break;
        const int blank = inStr(line, QStringLiteral(" "));
        if (blank > 0)
            directives.append({lowercase(mid(line, 2, blank - 2)), mid(line, blank + 1)});
    }
    return true;
}

void loadSettings() {
    using namespace SettingsModule;
    if (!readDirectives(folders::preferencesChild(kSettingsFileName), directives)) {
        W1PosTop = 150;
        W1PosLeft = 150;
        MyAutoMin = QStringLiteral("False");
        FirstLaunch = QStringLiteral("True");
        return;
    }
    for (const Directive& d : std::as_const(directives)) {
        if (equal(d.name, QStringLiteral("Window1Position"))) {
            W1PosTop = intVal(nthField(d.text, QStringLiteral(","), 1));
            W1PosLeft = intVal(nthField(d.text, QStringLiteral(","), 2));
        } else if (equal(d.name, QStringLiteral("MyAutoMin"))) {
            MyAutoMin = d.text;
        } else if (equal(d.name, QStringLiteral("FirstLaunch"))) {
            FirstLaunch = d.text;
        }
    }
}

QStringList settingsLines(int top, int left, const QString& autoMin, const QString& firstLaunch) {
    return {QStringLiteral("#Window1Position ") + str(top) + QStringLiteral(",") + str(left),
            QStringLiteral("#MyAutoMin ") + autoMin, QStringLiteral("#FirstLaunch ") + firstLaunch};
}

bool writeSettings(int top, int left, const QString& autoMin, const QString& firstLaunch) {
    return textfile::writeLines(folders::preferencesChild(kSettingsFileName),
                                settingsLines(top, left, autoMin, firstLaunch));
}
