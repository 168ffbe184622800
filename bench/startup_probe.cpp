// The real start-up, which leaves through the Control Panel's close as soon as the window is
// up, and prints its resident memory in kB at that moment.
#include <QFile>
#include <cstdio>

#include "panel/Window1.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    return tickoraMain(argc, argv, [] {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) std::printf("%s\n", line.mid(6).trimmed().constData());
        std::fflush(stdout);
        window1Instance()->close();
    });
}
