#pragma once

#include <QString>

// The announcement the user has to answer, owned by the application through its life: made by
// the engine's ticks, answered by "Thanks for the Reminder" or "Remind me again in 5 minutes",
// hidden by a print command. Whatever is shown stays until it is answered: a tick that finds
// more while it is on screen adds lines below it.
class Announcement {
public:
    // A tick announces these lines: shown, below the lines not answered yet (on screen, or
    // hidden by a print), if any.
    void add(const QString& lines);
    // "Thanks for the Reminder": the announcement ends. A snooze waiting keeps waiting.
    void thank();
    // "Remind me again in 5 minutes": the announcement the user last saw and has not thanked,
    // below a snooze still waiting, is kept for five minutes and hidden. False when there is
    // nothing to snooze.
    bool snooze();
    // The five minutes are up: the kept text comes back whole, below anything on screen. False
    // when nothing was kept.
    bool snoozeEnded();
    // A print command hides the overlay; the text stays the one the user last saw, to print
    // again or to snooze.
    void hide();

    // What the overlay shows, or showed until a print hid it; empty once answered.
    const QString& text() const { return m_text; }
    // What the overlay showed last, answered or not: what "Print Appointment Details" prints.
    const QString& lastSeen() const { return m_lastSeen; }
    // On screen: made or brought back, and neither answered nor hidden by a print since.
    bool shown() const { return m_shown; }
    // The text a snooze brings back; empty when none waits.
    const QString& snoozed() const { return m_snoozed; }

private:
    QString m_text;
    QString m_lastSeen;
    QString m_snoozed;
    bool m_shown = false;
};

// The lines of the later text below those of the earlier one.
QString linesBelow(const QString& earlier, const QString& later);
