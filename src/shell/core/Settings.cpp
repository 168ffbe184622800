/*
 * Reads and writes the settings file, a block of "#key value" directive lines. Reading cuts the
 * raw bytes down to the leading directive block, splits only that block into lines, parses each
 * line into a lowercased key and its text, then fills a Settings from the keys it knows. Writing
 * goes the other way through settingsLines, whose three lines parseDirectives reads back.
 */
#include "shell/core/Settings.h"

#include "platform/core/Text.h"
#include "platform/core/TextFile.h"

using namespace text;

namespace {
QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}
bool isOn(const QString& flag) {
    return equal(flag, QStringLiteral("True"));
}

// The lines up to the first that is neither a directive nor a comment, where reading stops:
// what follows is never split into lines (a file of a million empty lines costs nothing).
QByteArrayView directiveBlock(QByteArrayView bytes) {
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    // Each pass consumes one line and its ending, whether CR, LF or CRLF. An empty line begins
    // with neither mark, so it ends the block.
    while (i < n && (bytes[i] == '#' || bytes[i] == '\'')) {
        while (i < n && bytes[i] != '\n' && bytes[i] != '\r') ++i;
        if (i < n && bytes[i] == '\r') ++i;
        if (i < n && bytes[i] == '\n' && bytes[i - 1] != '\n') ++i;
    }
    return bytes.first(i);
}
}  // namespace

QVector<Directive> parseDirectives(const QStringList& lines) {
    QVector<Directive> directives;
    for (const QString& line : lines) {
        const QString first = mid(line, 1, 1);
        if (first == u'\'') continue;
        if (first != u'#') break;
        const qsizetype blank = inStr(line, QStringLiteral(" "));
        // A line with no blank gives no directive. For "#MyAutoMin True" the key runs from the
        // second character up to the blank, giving "myautomin", and the text is "True".
        if (blank > 0)
            directives.append({lowercase(mid(line, 2, blank - 2)), mid(line, blank + 1)});
    }
    return directives;
}

Settings settingsFrom(const QVector<Directive>& directives) {
    // Zeros and false, not the struct's defaults: a file without FirstLaunch reads as not the
    // first launch.
    Settings settings{0, 0, false, false};
    for (const Directive& d : directives) {
        // Matching these mixed-case names against the lowercased keys relies on equal ignoring
        // letter case, as the "True" check does.
        if (equal(d.name, QStringLiteral("Window1Position"))) {
            settings.top = intVal(nthField(d.text, QStringLiteral(","), 1));
            settings.left = intVal(nthField(d.text, QStringLiteral(","), 2));
        } else if (equal(d.name, QStringLiteral("MyAutoMin"))) {
            settings.autoMinimize = isOn(d.text);
        } else if (equal(d.name, QStringLiteral("FirstLaunch"))) {
            settings.firstLaunch = isOn(d.text);
        }
    }
    return settings;
}

std::optional<Settings> readSettings(const QString& path) {
    const auto bytes = textfile::readBytes(path).content;
    if (!bytes) return std::nullopt;
    return settingsFrom(parseDirectives(textfile::lines(directiveBlock(*bytes))));
}

QStringList settingsLines(const Settings& settings) {
    return {QStringLiteral("#Window1Position ") + str(settings.top) + QStringLiteral(",") +
                str(settings.left),
            QStringLiteral("#MyAutoMin ") + flagText(settings.autoMinimize),
            QStringLiteral("#FirstLaunch ") + flagText(settings.firstLaunch)};
}

textfile::WriteResult writeSettings(const QString& path, const Settings& settings) {
    return textfile::writeLines(path, settingsLines(settings));
}
