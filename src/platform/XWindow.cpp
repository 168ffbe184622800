#include "platform/XWindow.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <vector>

namespace {
// The X connection of the window's display; none off X (offscreen may answer for X with no
// connection) or before the window is made.
xcb_connection_t* xConnection(const QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.windowHandle())
        return nullptr;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
}  // namespace

void setInputRegion(QWidget& window, const QList<QRect>& rects) {
    xcb_connection_t* connection = xConnection(window);
    if (!connection) return;
    // The native window counts in device pixels.
    const qreal ratio = window.devicePixelRatioF();
    std::vector<xcb_rectangle_t> shape;
    shape.reserve(rects.size());
    for (const QRect& r : rects) {
        const auto x = static_cast<int16_t>(std::floor(r.x() * ratio));
        const auto y = static_cast<int16_t>(std::floor(r.y() * ratio));
        shape.push_back({x, y, static_cast<uint16_t>(std::ceil(r.width() * ratio)),
                         static_cast<uint16_t>(std::ceil(r.height() * ratio))});
    }
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                         XCB_CLIP_ORDERING_UNSORTED, static_cast<xcb_window_t>(window.winId()), 0,
                         0, static_cast<uint32_t>(shape.size()), shape.data());
    xcb_flush(connection);
}

void raiseAtOnce(QWidget& window) {
    window.raise();
    if (xcb_connection_t* connection = xConnection(window)) xcb_flush(connection);
}
