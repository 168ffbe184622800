#pragma once

// What the overlay needs of the X display beyond Qt: an input shape, and its place among the
// other windows.

#include <QList>
#include <QRect>

class QWidget;
class QWindow;

// Lets only these rectangles of a top-level window (in its own coordinates) take the pointer;
// clicks anywhere else go to the windows below. An empty list lets every click through. Works
// on the X display (the input shape of the window); elsewhere it does nothing.
void setInputRegion(QWidget& window, const QList<QRect>& rects);

// Stacks the top-level window right under the lowest of those windows (each with the frame the
// window manager put round it), so that they are all above it; menus and other windows the
// window manager leaves alone are raised to the top first. With none given, it goes above every
// other window. The requests reach the X server at once: Qt would send them only when it next
// handles an X event. Off X it does nothing.
void stackBelowLowest(QWidget& window, const QList<QWindow*>& above);
