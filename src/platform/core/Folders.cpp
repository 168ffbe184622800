/*
 * Finds the program's folders: the preferences location, made on every call when missing, and the
 * data folder found relative to the running executable.
 */
#include "platform/core/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace folders {

QString preferences() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(dir);
    return dir;
}

QString preferencesChild(const QString& name) {
    return QDir(preferences()).filePath(name);
}

QString resources() {
    const QString dir =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/" TICKORA_DATA_FROM_BIN))
            .absolutePath();
    // Callers test for a missing data folder with isEmpty.
    return QFileInfo(dir).isDir() ? dir : QString();
}

}  // namespace folders
