#pragma once

#include <QObject>
#include <QPointer>

// The one open window of a class, kept by whoever makes it. The window announces its end with
// a closed() signal; from then on the slot is empty, even while the window still waits to be
// deleted, so the next request makes a new one.
template <class W>
class WindowSlot {
public:
    // The open window, or nothing.
    W* get() const { return m_window.data(); }

    // The open window, or the one make() returns, followed from now on.
    template <class Make>
    W* getOrMake(Make make) {
        if (m_window) return m_window.data();
        W* window = make();
        m_window = window;
        QObject::connect(window, &W::closed, window, [this, window] {
            if (m_window == window) m_window = nullptr;
        });
        return window;
    }

private:
    QPointer<W> m_window;
};
