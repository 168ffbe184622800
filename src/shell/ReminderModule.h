#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/core/Date.h"

class MyOverlayWindow;
class MyStatusItem;
class QAction;

// The program's shared state for the whole run.
namespace ReminderModule {
extern int screenWidth;
extern int screenHeight;
extern int overlayScale;
extern MyOverlayWindow* alertOverlay;
// The text the overlay shows.
extern QString alertText;
// The announcement kept for the five-minute snooze.
extern QString snoozeText;
extern MyStatusItem* statusItem;
extern QString statusTitle;
extern QList<QAction*> statusMenuItems;
extern std::optional<Date> calendarDate;

// Releases every text, object and list; numbers stay as they are.
void release();
}  // namespace ReminderModule

// The overlay's text size factor: the available width divided by 340.
int computeOverlayScale(int availableWidth);
