#pragma once

// Waits the given seconds while the event loop goes on.
void pauseSeconds(double seconds);
