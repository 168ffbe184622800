#include "shell/core/Settings.h"

#include "platform/core/Folders.h"
#include "platform/core/Text.h"
#include "platform/core/TextFile.h"

using namespace text;

namespace SettingsModule {
QVector<directiveClass> directives;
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

bool readDirectives(const QString& path, QVector<directiveClass>& directives) {
    const auto lines = textfile::readLines(path);
    if (!lines) return false;
    for (const QString& line : *lines) {
        const QString first = Mid(line, 1, 1);
        if (first == u'\'') continue;
        if (first != u'#') break;
        const int blank = InStr(line, QStringLiteral(" "));
        if (blank > 0)
            directives.append({Lowercase(Mid(line, 2, blank - 2)), Mid(line, blank + 1)});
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
    for (const directiveClass& d : std::as_const(directives)) {
        if (Equal(d.name, QStringLiteral("Window1Position"))) {
            W1PosTop = IntVal(NthField(d.text, QStringLiteral(","), 1));
            W1PosLeft = IntVal(NthField(d.text, QStringLiteral(","), 2));
        } else if (Equal(d.name, QStringLiteral("MyAutoMin"))) {
            MyAutoMin = d.text;
        } else if (Equal(d.name, QStringLiteral("FirstLaunch"))) {
            FirstLaunch = d.text;
        }
    }
}

QStringList settingsLines(int top, int left, const QString& autoMin, const QString& firstLaunch) {
    return {QStringLiteral("#Window1Position ") + Str(top) + QStringLiteral(",") + Str(left),
            QStringLiteral("#MyAutoMin ") + autoMin, QStringLiteral("#FirstLaunch ") + firstLaunch};
}

bool writeSettings(int top, int left, const QString& autoMin, const QString& firstLaunch) {
    return textfile::writeLines(folders::preferencesChild(kSettingsFileName),
                                settingsLines(top, left, autoMin, firstLaunch));
}
