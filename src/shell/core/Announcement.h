#pragma once

#include <QString>

// The announcement the user has to answer: made by the engine's ticks, answered by "Thanks for
// the Reminder" or "Remind me again in 5 minutes". Whatever is shown stays until it is
// answered: a tick that finds more while it is waiting adds lines below it.
class Announcement {
public:
    // A tick announces these lines: below the lines not answered yet, if any.
    void add(const QString& lines);
    // "Thanks for the Reminder": the announcement ends. A snooze waiting keeps waiting.
    void thank();
    // "Remind me again in 5 minutes": the announcement the user last saw and has not thanked,
    // below a snooze still waiting, is kept for five minutes and put away. False when there is
    // nothing to snooze.
    bool snooze();
    // The five minutes are up: the kept text comes back whole, below anything waiting. False
    // when nothing was kept.
    bool snoozeEnded();

    // What waits for the user's answer; empty once answered.
    const QString& text() const { return m_text; }
    // What was shown last, answered or not: what "Print Appointment Details" prints.
    const QString& lastSeen() const { return m_lastSeen; }
    // Made or brought back, and not answered since.
    bool waiting() const { return !m_text.isEmpty(); }
    // The text a snooze brings back; empty when none waits.
    const QString& snoozed() const { return m_snoozed; }

private:
    QString m_text;
    QString m_lastSeen;
    QString m_snoozed;
};

// The lines of the later text below those of the earlier one.
QString linesBelow(const QString& earlier, const QString& later);
