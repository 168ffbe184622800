#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "panel/core/ReminderList.h"
#include "platform/core/Timer.h"
#include "shell/core/Announcement.h"

// The announcement's life in one place: the engine's tick over the Control Panel's rows, the
// announcement it makes, the user's answers to it (Thanks, the five-minute snooze) and the
// pause while a print dialog is up. Its views are told what to show: the wash its text and
// whether it is on screen, the Control Panel the announcement last seen and when to redraw the
// flags.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QObject* parent = nullptr);

    // "NewMinute": the engine's tick, every ten seconds while on.
    Timer* tickTimer() const { return m_tick; }
    // "SnoozeTimer": a snooze's end, five minutes after it, once.
    Timer* snoozeTimer() const { return m_snooze; }
    const Announcement& announcement() const { return m_announcement; }
    // The wash shows the announcement: one waits for an answer, and no print dialog is up.
    bool onScreen() const;

    // Begins a run over the Control Panel's rows, which stay its own: the first tick at once,
    // then the tick timer repeating whatever that tick showed.
    void start(ReminderList& rows);
    // Announces these lines as a tick does: below the unanswered ones, with the sound; the
    // tick timer stops until the user answers.
    void announce(const QString& lines);
    // "Thanks for the Reminder": the announcement ends and the ticks run again.
    void thank();
    // "Remind me again in 5 minutes": the announcement goes and comes back in five minutes,
    // and the ticks run again meanwhile. False when there was nothing to snooze.
    bool snooze();
    // A print command begins and its dialog opens: the wash steps aside, the announcement
    // stays unanswered. Print commands may nest; each start has its end.
    void printStarted();
    // The print command is done, its dialog closed, printed or cancelled: the unanswered
    // announcement is back.
    void printEnded();

signals:
    // What the wash shows, and whether it is on screen.
    void washChanged(const QString& text, bool onScreen);
    // An announcement has come: its sound plays.
    void alertSounded();
    // The announcement last shown, which the Control Panel's EditField1 mirrors.
    void lastSeenChanged(const QString& text);
    // The engine changed flags of the rows: the list is to be redrawn.
    void flagsChanged();

private:
    void tick();
    void snoozeEnded();
    // Tells the views of a new announcement, or of one come back.
    void present();
    void tellWash();

    Timer* m_tick;
    Timer* m_snooze;
    Announcement m_announcement;
    QPointer<ReminderList> m_rows;
    int m_printDialogsOpen = 0;
};
