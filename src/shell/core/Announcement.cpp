/*
 * Holds the unanswered announcement, the text a snooze keeps back and the last text shown. Every
 * join goes through linesBelow, so new or returning lines land below what already waits.
 */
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
    m_text = linesBelow(m_text, lines);
    m_lastSeen = m_text;
}

void Announcement::thank() {
    m_text.clear();
}

bool Announcement::snooze() {
    // Appending rather than replacing means a second snooze before the first ends keeps both
    // texts, older first.
    m_snoozed = linesBelow(m_snoozed, m_text);
    m_text.clear();
    return !m_snoozed.isEmpty();
}

bool Announcement::snoozeEnded() {
    if (m_snoozed.isEmpty()) return false;
    const QString back = m_snoozed;
    m_snoozed.clear();
    add(back);
    return true;
}
