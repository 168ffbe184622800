#pragma once

#include <QPointer>
#include <QWidget>

// One shared instance per window class: the open window, or a new one.
// A window calls adopt(this) first thing in its constructor, so that code run while it is
// being built finds it instead of making a second one, and forget(this) when it closes.
template <class W>
class SharedWindow {
public:
    // The open window, or nothing.
    static W* existing() { return s_window.data(); }
    // The open window, or a new one (which shows itself unless it is made hidden).
    static W* instance() {
        if (!s_window) new W();
        return s_window.data();
    }
    static void adopt(W* w) { s_window = w; }
    static void forget(W* w) {
        if (s_window == w) s_window = nullptr;
    }

private:
    static inline QPointer<W> s_window;
};
