#pragma once

class QEventLoop;
class QObject;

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
