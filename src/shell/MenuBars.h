#pragma once

#include <QHash>
#include <QMenuBar>
#include <functional>

// A menu bar whose items carry their names as object names. A chosen item runs the handler
// that the bar's window bound to its name, else the application's.
class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    using Handler = std::function<bool()>;
    explicit MenuBar(QWidget* parent = nullptr);

    void addMenuHandler(const QString& itemName, Handler handler);
    // The item (or top menu's action) of that name, or nothing.
    QAction* item(const QString& name) const;
    // The top menu of that name, or nothing.
    QMenu* topMenu(const QString& name) const;
    // Runs the handler bound to the item's name; false when none is.
    bool dispatch(const QString& itemName);

protected:
    enum class Kind { Plain, Application, Quit };
    QMenu* addTopMenu(const QString& name, const QString& text, Kind kind = Kind::Plain);
    QAction* addItem(const QString& menu, const QString& name, const QString& text,
                     const QString& shortcut = QString(), Kind kind = Kind::Plain);
    void addSeparatorItem(const QString& menu, const QString& name);
    void buildEditMenu(const QString& firstSeparator, const QString& secondSeparator);

private:
    QHash<QString, Handler> m_handlers;
};

class MenuBar1 : public MenuBar {
    Q_OBJECT
public:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
};

class MenuBar2 : public MenuBar {
    Q_OBJECT
public:
    MenuBar2();
    void Untitled0();
    void Untitled1();
};

// The shared menu bars, made on first use. A window that takes one owns it from then on.
MenuBar1* menuBar1Instance();
MenuBar2* menuBar2Instance();
void releaseMenuBars();
