// The yardstick for start-up: a bare Qt window with a menu bar, which quits as soon as it
// is shown and prints its resident memory in kB.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "Check for Update", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(596, 382);
    window.show();
    QTimer::singleShot(0, &app, [&app] {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) std::printf("%s\n", line.mid(6).trimmed().constData());
        app.quit();
    });
    return app.exec();
}
