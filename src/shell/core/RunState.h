#pragma once

#include <QString>
#include <optional>

#include "platform/core/Date.h"
#include "shell/core/Settings.h"

// What the windows of one run share. The application owns it and hands it to those that
// need it.
struct RunState {
    Settings settings;
    // The overlay's text size factor: the screen's available width divided by 340.
    int overlayScale = 0;
    // The month the Calendar shows, and the day last picked in it.
    std::optional<Date> calendarDate;
};

// The overlay's text size factor for a screen of that available width.
inline int overlayScaleFor(int availableWidth) {
    return availableWidth / 340;
}
