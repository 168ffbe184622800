// The real start-up. Once the Control Panel has painted, it prints the time since it was
// started and its resident memory, and leaves through the Control Panel's close.
#include "panel/Window1.h"
#include "probe_clock.h"
#include "shell/App.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    return tickoraMain(argc, argv, [](App& app) {
        app.controlPanel()->repaint();
        printProbeFigures();
        app.controlPanel()->close();
    });
}
