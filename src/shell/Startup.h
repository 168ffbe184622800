#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

class App;
class QLockFile;

// Qt's application with a last line of defence: an exception that escapes an event handler
// is reported and ends the event loop with a failure status instead of aborting.
class Runtime : public QApplication {
    Q_OBJECT
public:
    Runtime(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Reports an exception that escaped start-up: standard error and a message box.
void reportUnhandledException(const QString& what);

// The lock that keeps a second copy of the program from running for the same user.
struct InstanceLock {
    enum class State {
        Held,              // ours until `file` goes
        OtherCopyRunning,  // a live process holds it
        OtherHost,         // a copy on another machine holds it; `reason` is the message
        Unavailable,       // it could not be taken for another reason, given in `reason`
    };
    State state = State::Unavailable;
    std::unique_ptr<QLockFile> file;
    QString reason;
};

// Takes the lock. A lock left behind by a process that is gone, or whose owner can't be read
// (a lock file cut short by a power cut), is taken over. Anything but a regular file in its
// place (a pipe, a device, a link that leads nowhere) is never read: no copy of ours made it.
InstanceLock takeSingleInstanceLock();

// Ending by signal or by the end of the desktop session closes the Control Panel, which
// saves the settings and the reminders and quits.
void installShutdownHandlers(App& app);

// The whole run; returns the process's exit status. afterStartup, when given, runs once the
// Control Panel is up (the start-up benchmark uses it to measure and leave).
int tickoraMain(int argc, char** argv, std::function<void(App&)> afterStartup = {});
