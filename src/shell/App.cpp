#include "shell/App.h"

#include <QGuiApplication>
#include <QScreen>

#include "panel/Window1.h"
#include "platform/SharedWindow.h"
#include "shell/MenuBars.h"
#include "shell/Overlay.h"
#include "shell/ReminderModule.h"
#include "shell/StatusMenu.h"
#include "shell/core/Settings.h"
#include "tickora_version.h"
#include "windows/AboutBox.h"
#include "windows/Help.h"
#include "windows/SelfTest.h"

namespace {
App* g_app = nullptr;
}

App* appInstance() { return g_app; }

App::App() { g_app = this; }

App::~App() {
    if (g_app == this) g_app = nullptr;
}

void App::onOpen() {
    using namespace ReminderModule;
    loadSettings();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    screenWidth = available.width();
    screenHeight = available.height();
    overlayScale = computeOverlayScale(screenWidth);
    createOverlay();
    if (alertOverlay) alertOverlay->hide();
    statusItem = new MyStatusItem;
    statusTitle = QStringLiteral("\u25BC");
    buildStatusMenu();
    window1Instance()->show();
    // On a first launch the Help window opened while the Control Panel was being made;
    // it belongs in front of it.
    if (Help* help = SharedWindow<Help>::existing()) {
        help->raise();
        help->activateWindow();
    }
}

bool App::checkForUpdates() {
    selfTestInstance()->show();
    selfTestInstance()->raise();
    return true;
}

bool App::showHelp() {
    helpInstance()->show();
    helpInstance()->raise();
    return true;
}

bool App::showAbout() {
    aboutBoxInstance()->show();
    aboutBoxInstance()->raise();
    return true;
}

bool App::printHelpText() { return printHelp(); }

void App::addMenuHandler(const QString& itemName, std::function<bool()> handler) {
    m_handlers.insert(itemName, std::move(handler));
}

bool App::handleMenu(const QString& itemName) {
    const auto it = m_handlers.constFind(itemName);
    return it != m_handlers.cend() && (*it)();
}

int App::majorVersion() { return TICKORA_VERSION_MAJOR; }
int App::minorVersion() { return TICKORA_VERSION_MINOR; }
int App::bugVersion() { return TICKORA_VERSION_PATCH; }
QString App::shortVersion() { return QStringLiteral(TICKORA_VERSION); }
QString App::longVersion() { return QStringLiteral(TICKORA_VERSION " Linux"); }
