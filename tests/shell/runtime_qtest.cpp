// An exception that escapes an event handler is reported (standard error and a message box)
// and ends the event loop with a failure status instead of aborting the process.
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "shell/Startup.h"
#include "support/TestProcess.h"
#include "support/TestUi.h"

int main(int argc, char** argv) {
    const TestProcess testProcess;
    Runtime runtime(argc, argv);
    TestUi ui;
    QTimer::singleShot(0, &runtime, [] { throw std::runtime_error("disk on fire"); });
    const int status = Runtime::exec();
    const bool reported =
        ui.messages.size() == 1 && ui.messages.first().contains(QStringLiteral("disk on fire"));
    if (status == 0 || !reported) {
        std::fprintf(stderr, "FAIL: status %d, messages: %s\n", status,
                     qPrintable(ui.messages.join(QStringLiteral(" | "))));
        return 1;
    }
    std::printf("PASS: unhandled exception reported, status %d\n", status);
    return 0;
}
