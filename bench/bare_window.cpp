// The yardstick for start-up: a bare Qt window with a menu bar. Once it has painted, it prints
// the time since it was started and its resident memory, and quits; with --stay it stays open
// instead, as the yardstick for idling.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include "probe_clock.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "Check for Update", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(596, 382);
    window.show();
    const bool stay = app.arguments().contains(QStringLiteral("--stay"));
    QTimer::singleShot(0, &app, [&] {
        window.repaint();
        printProbeFigures();
        if (!stay) app.quit();
    });
    return app.exec();
}
