#pragma once

#include <QString>
#include <QStringList>

#include "panel/core/ReminderList.h"
#include "platform/core/Date.h"

// What one tick of the reminder engine has to announce.
struct EngineTick {
    // False for an empty list: the tick did nothing at all.
    bool hadRows = false;
    // Some Announced or Alerted cell changed, so the list needs a redraw.
    bool flagsChanged = false;
    // The day's schedule, "Schedule for Today" and its lines; empty when there is none.
    // A schedule ends the tick, so alerts is then empty.
    QString schedule;
    // The alert of each appointment that came due, in list order.
    QStringList alerts;

    // What the tick announces, as one text: the schedule, or the alerts one per line, so that
    // every appointment due at once is seen; empty when there is nothing to announce.
    QString announcement() const;
};

// One tick of the reminder engine at the moment now: lists today's yearly events and
// appointments not listed yet; when there are none, alerts the appointments that have come
// due. Sets the Announced and Alerted cells of the rows it lists or alerts, and re-arms yearly
// events more than 31 days after their last occurrence. Touches no other cell and no row order.
EngineTick engineTick(ReminderList& rows, const Date& now);
