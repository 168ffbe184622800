#include "shell/core/LeftoverSaves.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/TextFile.h"
#include "shell/core/ReminderFile.h"
#include "shell/core/ReminderStore.h"
#include "shell/core/Settings.h"

namespace {
bool isSavedFileName(const QString& name) {
    return name == kReminderFileName || name == kSettingsFileName || isSideFileName(name);
}

// Removes the regular files in folder that are temporaries of a save of a file named as
// wanted says.
template <class Wanted>
void removeTemporaries(const QDir& folder, Wanted wanted) {
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString target = textfile::temporaryTarget(name);
        if (target.isEmpty() || !wanted(target)) continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat info = {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
}
}  // namespace

void removeLeftoverSaves(const QString& folder) {
    const QDir config(folder);
    removeTemporaries(config, isSavedFileName);
    // A save through a link writes its temporary beside the file the link leads to.
    for (const QString& name : {kReminderFileName, kSettingsFileName}) {
        const QString path = config.filePath(name);
        if (!QFileInfo(path).isSymLink()) continue;
        const QString landing = textfile::landingPath(path);
        if (landing.isEmpty()) continue;
        const QFileInfo target(landing);
        removeTemporaries(target.absoluteDir(),
                          [&target](const QString& of) { return of == target.fileName(); });
    }
}
