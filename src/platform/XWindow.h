#pragma once

// What the overlay needs of the X display beyond Qt: an input shape, and a raise that reaches
// the server at once.

#include <QList>
#include <QRect>

class QWidget;

// Lets only these rectangles of a top-level window (in its own coordinates) take the pointer;
// clicks anywhere else go to the windows below. An empty list lets every click through. Works
// on the X display (the input shape of the window); elsewhere it does nothing.
void setInputRegion(QWidget& window, const QList<QRect>& rects);

// Raises the top-level window above the others now: Qt sends its requests to the X server only
// when it next handles an X event, which a timer's raise may wait for indefinitely.
void raiseAtOnce(QWidget& window);
