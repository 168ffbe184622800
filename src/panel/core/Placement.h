#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the Control Panel goes for a saved position (its content area's top left corner):
// the saved position while some part of the title bar above it lies on one of the screens'
// available areas, else the first-launch position 150,150. Any int is taken, however far off.
QPoint reachablePosition(const QPoint& saved, const QSize& size, const QList<QRect>& screens);
