#pragma once

class QEventLoop;
class QObject;
class QWidget;

// Makes a window that is not shown yet modal to the window the user is working in (the active
// one) and to that window's owners only, not to the whole program: the tray item, its menu and
// the other windows keep taking clicks while it is open. A window with a parent is modal to
// its parent's window instead. Without either it blocks nothing.
void makeWindowModal(QWidget* window);

// Keeps a window modal in a local event loop until it closes, for windows whose caller waits
// for the answer. The window ends the loop from its close event.
class ModalLoop {
public:
    // Runs until quit(); afterwards the window is deleted, once control is back in the loop
    // that called run (the caller's frames may still run in it until then).
    void run(QObject* window);
    // Ends a running loop; false when none runs.
    bool quit();
    bool running() const { return m_loop != nullptr; }

private:
    QEventLoop* m_loop = nullptr;
};
