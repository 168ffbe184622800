#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class MenuBar1;

// The application object: its Open event prepares what the Control Panel needs, and its
// four menu handlers serve the main menu bar.
class App : public QObject {
    Q_OBJECT
public:
    App();
    ~App() override;

    void onOpen();
    bool checkForUpdates();
    bool showHelp();
    bool showAbout();
    bool printHelpText();
    // Makes the announcement overlay over the main screen's available area.
    void createOverlay();

    MenuBar1* MenuBar() const { return m_menuBar; }
    void setMenuBar(MenuBar1* bar) { m_menuBar = bar; }
    void addMenuHandler(const QString& itemName, std::function<bool()> handler);
    // Runs the handler bound to the name; false when none is.
    bool handleMenu(const QString& itemName);

    static int majorVersion();
    static int minorVersion();
    static int bugVersion();
    static QString shortVersion();
    static QString longVersion();

private:
    MenuBar1* m_menuBar = nullptr;
    QHash<QString, std::function<bool()>> m_handlers;
};

// The running application object, or nothing before it is made.
App* appInstance();
