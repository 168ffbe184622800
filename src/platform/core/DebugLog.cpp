/*
 * Writes a line through qDebug, unquoted, exactly as given.
 */
#include "platform/core/DebugLog.h"

#include <QDebug>

void debugLog(const QString& line) {
    qDebug().noquote() << line;
}
