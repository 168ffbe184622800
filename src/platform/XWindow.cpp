/*
 * Talks to the X server through the program's xcb connection: it sets a window's input shape and
 * restacks the window under given windows. Each entry point first gets the connection from
 * xConnection and does nothing without one. stackBelowLowest finds the frames the window manager
 * put round windows by walking up the window tree with queryTree and topLevelOf, one round trip
 * per level. Both entry points end with an explicit flush; without it the requests would wait in
 * xcb's output buffer.
 */
#include "platform/XWindow.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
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
        // Positions round down and sizes round up, so the shape covers at least the scaled area.
        // At ratio 1.5, a rect at 1,1 of size 3x3 becomes 1,1 of size 5x5.
        const auto x = static_cast<int16_t>(std::floor(r.x() * ratio));
        const auto y = static_cast<int16_t>(std::floor(r.y() * ratio));
        shape.push_back({x, y, static_cast<uint16_t>(std::ceil(r.width() * ratio)),
                         static_cast<uint16_t>(std::ceil(r.height() * ratio))});
    }
    // SO_SET replaces the whole input shape, so an empty list leaves zero rectangles and no area
    // that takes input.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                         XCB_CLIP_ORDERING_UNSORTED, static_cast<xcb_window_t>(window.winId()), 0,
                         0, static_cast<uint32_t>(shape.size()), shape.data());
    xcb_flush(connection);
}

namespace {
struct Tree {
    xcb_window_t parent = XCB_NONE;
    xcb_window_t root = XCB_NONE;
    std::vector<xcb_window_t> children;  // bottom first
};

Tree queryTree(xcb_connection_t* connection, xcb_window_t window) {
    Tree tree;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    // A failed query leaves parent at XCB_NONE, which topLevelOf takes as the end of its walk.
    if (!reply) return tree;
    tree.parent = reply->parent;
    tree.root = reply->root;
    const xcb_window_t* children = xcb_query_tree_children(reply.get());
    tree.children.assign(children, children + xcb_query_tree_children_length(reply.get()));
    return tree;
}

// The window's ancestor that is a child of the root: its window manager's frame, or itself.
xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        const Tree tree = queryTree(connection, window);
        // Reached when the walk gets to the root itself, or when a query fails.
        if (tree.parent == XCB_NONE) return XCB_NONE;
        if (tree.parent == tree.root) return window;
        window = tree.parent;
    }
}
}  // namespace

void stackBelowLowest(QWidget& window, const QList<QWindow*>& above) {
    xcb_connection_t* connection = xConnection(window);
    if (!connection) return;
    for (QWindow* w : above)
        if (w->type() == Qt::Popup || w->type() == Qt::ToolTip ||
            w->flags().testFlag(Qt::BypassWindowManagerHint))
            w->raise();
    std::vector<xcb_window_t> tops;
    for (QWindow* w : above) {
        // Windows whose tree cannot be read are left out of the search.
        const xcb_window_t top = topLevelOf(connection, static_cast<xcb_window_t>(w->winId()));
        if (top != XCB_NONE) tops.push_back(top);
    }
    const auto self = static_cast<xcb_window_t>(window.winId());
    // Reads the tree of this window's root to get every top-level window in stacking order.
    const Tree root = queryTree(connection, queryTree(connection, self).root);
    // The lowest of them in the stack, bottom first.
    xcb_window_t sibling = XCB_NONE;
    for (xcb_window_t child : root.children)
        if (std::find(tops.begin(), tops.end(), child) != tops.end()) {
            sibling = child;
            break;
        }
    // When there is no window to stay under, or the lowest is this window itself, ABOVE without a
    // sibling puts it over all its siblings.
    if (sibling == XCB_NONE || sibling == self) {
        const uint32_t values[] = {XCB_STACK_MODE_ABOVE};
        xcb_configure_window(connection, self, XCB_CONFIG_WINDOW_STACK_MODE, values);
    } else {
        // X takes the values in the order of their mask bits. The sibling bit is lower than the
        // stack-mode bit, so the sibling comes first.
        const uint32_t values[] = {sibling, XCB_STACK_MODE_BELOW};
        xcb_configure_window(connection, self,
                             XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    }
    xcb_flush(connection);
}
