#pragma once

#include <QAction>
#include <QMenuBar>

// A menu's command: an action that carries its item name as object name, with its text, its
// shortcut and where a platform that moves items puts it (About, Quit).
QAction* makeMenuCommand(QObject* owner, const QString& name, const QString& text,
                         const QString& shortcut = QString(),
                         QAction::MenuRole role = QAction::TextHeuristicRole);

// The Edit menu's commands. They act on the focused text control, as a desktop program's do; a
// read-only one takes only Copy and Select All.
struct EditCommands {
    QAction* undo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* clear = nullptr;
    QAction* selectAll = nullptr;
};
EditCommands makeEditCommands(QObject* owner);

// A menu bar that lays out commands made elsewhere: what an item does is its action's, so a
// command that several bars offer is one action in all of them.
class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget* parent = nullptr);

    // The item (or top menu's action) of that name, or nothing.
    QAction* item(const QString& name) const;
    // The top menu of that name, or nothing.
    QMenu* topMenu(const QString& name) const;
    // Appends a top menu of that name holding those actions.
    QMenu* addActionsMenu(const QString& name, const QString& text, const QList<QAction*>& actions);

protected:
    enum class Kind { Plain, Application };
    QMenu* addTopMenu(const QString& name, const QString& text, Kind kind = Kind::Plain);
    void addSeparatorItem(const QString& menu, const QString& name);
    void addEditMenu(const EditCommands& edit, const QString& firstSeparator,
                     const QString& secondSeparator);
};
