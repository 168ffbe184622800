#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Lets only these rectangles of a top-level window (in its own coordinates) take the pointer;
// clicks anywhere else go to the windows below. An empty list lets every click through. Works
// on the X display (the input shape of the window); elsewhere it does nothing.
void setInputRegion(QWidget& window, const QList<QRect>& rects);
