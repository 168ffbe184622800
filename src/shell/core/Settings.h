#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "platform/core/TextFile.h"

inline const QString kSettingsFileName = QStringLiteral("tickora.txt");

// What the settings file keeps between runs.
struct Settings {
    // The Control Panel's saved position (its content area), top then left.
    int top = 150;
    int left = 150;
    bool autoMinimize = false;
    bool firstLaunch = true;
};

// One parsed "#key value" line of the settings file.
struct Directive {
    QString name;  // the key, lowercased
    QString text;  // everything after the first blank
};

// The directive lines at the top of the file: comment lines ("'") are skipped, and reading
// stops at the first line that begins with neither "#" nor "'".
QVector<Directive> parseDirectives(const QStringList& lines);
// The values the directives give. A key that is missing leaves its position at 0 and its flag
// off; a flag is on only when its text is "True" in any letter case.
Settings settingsFrom(const QVector<Directive>& directives);
// The settings file at path, or nothing when it cannot be read.
std::optional<Settings> readSettings(const QString& path);
// The three lines the settings file holds.
QStringList settingsLines(const Settings& settings);
// Writes the settings file (through a temporary file); when it could not be written, why.
textfile::WriteResult writeSettings(const QString& path, const Settings& settings);
