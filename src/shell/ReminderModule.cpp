/*
 * Holds the program's run-wide state; release deletes the status item and overlay and empties the
 * texts, the actions list and the date, but leaves the screen sizes and scale as they are.
 */
#include "shell/ReminderModule.h"

#include "shell/Overlay.h"
#include "shell/StatusMenu.h"

namespace ReminderModule {
int screenWidth = 0;
int screenHeight = 0;
int overlayScale = 0;
MyOverlayWindow* alertOverlay = nullptr;
QString alertText;
QString snoozeText;
MyStatusItem* statusItem = nullptr;
QString statusTitle;
QList<QAction*> statusMenuItems;
std::optional<Date> calendarDate;

void release() {
    delete statusItem;
    statusItem = nullptr;
    statusMenuItems.clear();
    delete alertOverlay;
    alertOverlay = nullptr;
    alertText.clear();
    snoozeText.clear();
    statusTitle.clear();
    calendarDate.reset();
}
}  // namespace ReminderModule

// Integer division: a width of 1920 gives 5, and any width under 340 gives 0.
int computeOverlayScale(int availableWidth) { return availableWidth / 340; }
