#include "shell/core/Announcement.h"

QString linesBelow(const QString& earlier, const QString& later) {
    if (earlier.isEmpty()) return later;
    if (later.isEmpty()) return earlier;
    // The day's schedule ends with a line end already.
    return earlier.endsWith(QLatin1Char('\n')) ? earlier + later
                                               : earlier + QLatin1Char('\n') + later;
}

void Announcement::add(const QString& lines) {
    if (lines.isEmpty()) return;
    // What the user has not answered yet stays, shown or hidden by a print.
    m_text = linesBelow(m_text, lines);
    m_lastSeen = m_text;
    m_shown = true;
}

void Announcement::thank() {
    m_text.clear();
    m_shown = false;
}

bool Announcement::snooze() {
    m_snoozed = linesBelow(m_snoozed, m_text);
    m_text.clear();
    m_shown = false;
    return !m_snoozed.isEmpty();
}

bool Announcement::snoozeEnded() {
    if (m_snoozed.isEmpty()) return false;
    const QString back = m_snoozed;
    m_snoozed.clear();
    add(back);
    return true;
}

void Announcement::hide() {
    m_shown = false;
}
