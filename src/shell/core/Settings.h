#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One parsed "#key value" line of the settings file.
struct Directive {
    QString name;  // the key, lowercased
    QString text;  // everything after the first blank
};

// The settings values while the program runs.
namespace SettingsModule {
extern QVector<Directive> directives;
extern int W1PosTop;
extern int W1PosLeft;
extern QString MyAutoMin;
extern QString FirstLaunch;
void release();
}  // namespace SettingsModule

inline const QString kSettingsFileName = QStringLiteral("tickora.txt");

// Parses the file's directive lines into directives. False when the file cannot be read.
bool readDirectives(const QString& path, QVector<Directive>& directives);
// Sets the four settings values from the settings file in the preferences folder, or to
// their defaults when it cannot be read.
void loadSettings();
// The three lines the settings file holds.
QStringList settingsLines(int top, int left, const QString& autoMin, const QString& firstLaunch);
// Writes the settings file (through a temporary file); false when it could not be written.
bool writeSettings(int top, int left, const QString& autoMin, const QString& firstLaunch);
