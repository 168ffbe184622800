/*
 * Makes named menu commands and a menu bar that lays them out. makeMenuCommand creates an action
 * owned by the caller's object. makeEditCommands makes six editing actions whose triggered signal
 * goes through editFocused to whichever QLineEdit or QTextEdit has focus; commands that would
 * change a read-only control are refused. MenuBar adds named top menus and finds items by object
 * name, searching the top menus' action lists because the actions are not its children.
 */
#include "platform/MenuBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace {
enum class Edit { Undo, Cut, Copy, Paste, Clear, SelectAll };

// Any other widget counts as not read-only, a null focus widget included. editFocused then finds
// no control to match and does nothing.
bool isReadOnly(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->isReadOnly();
    if (auto* area = qobject_cast<QTextEdit*>(w)) return area->isReadOnly();
    return false;
}

// QLineEdit::del removes the selected text, or the character after the cursor when nothing is
// selected.
void deleteSelection(QLineEdit* line) {
    line->del();
}
void deleteSelection(QTextEdit* area) {
    // textCursor() returns a copy, but the copy still edits the same document. Nothing happens
    // when there is no selection.
    area->textCursor().removeSelectedText();
}

template <class Control>
void apply(Control* control, Edit command) {
    switch (command) {
        case Edit::Undo:
            control->undo();
            return;
        case Edit::Cut:
            control->cut();
            return;
        case Edit::Copy:
            control->copy();
            return;
        case Edit::Paste:
            control->paste();
            return;
        case Edit::Clear:
            deleteSelection(control);
            return;
        case Edit::SelectAll:
            control->selectAll();
            return;
    }
}

// A read-only control takes only Copy and Select All: the controls' own Delete and Undo would
// change its text past the read-only flag.
void editFocused(Edit command) {
    QWidget* w = QApplication::focusWidget();
    // Example: with a read-only QLineEdit focused, Paste returns here while Copy goes on to
    // apply().
    if (isReadOnly(w) && command != Edit::Copy && command != Edit::SelectAll) return;
    if (auto* line = qobject_cast<QLineEdit*>(w))
        apply(line, command);
    else if (auto* area = qobject_cast<QTextEdit*>(w))
        apply(area, command);
}
}  // namespace

QAction* makeMenuCommand(QObject* owner, const QString& name, const QString& text,
                         const QString& shortcut, QAction::MenuRole role) {
    // The owner becomes the action's parent and owns it. The object name is what MenuBar::item
    // searches for.
    auto* action = new QAction(text, owner);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
    action->setMenuRole(role);
    return action;
}

EditCommands makeEditCommands(QObject* owner) {
    const auto command = [owner](const char* name, const char* text, const char* shortcut,
                                 Edit edit) {
        QAction* action = makeMenuCommand(owner, QLatin1String(name), QLatin1String(text),
                                          QLatin1String(shortcut));
        QObject::connect(action, &QAction::triggered, owner, [edit] { editFocused(edit); });
        return action;
    };
    EditCommands edit;
    edit.undo = command("EditUndo", "&Undo", "Ctrl+Z", Edit::Undo);
    edit.cut = command("EditCut", "Cu&t", "Ctrl+X", Edit::Cut);
    edit.copy = command("EditCopy", "&Copy", "Ctrl+C", Edit::Copy);
    edit.paste = command("EditPaste", "&Paste", "Ctrl+V", Edit::Paste);
    // The empty shortcut leaves Delete without one.
    edit.clear = command("EditClear", "&Delete", "", Edit::Clear);
    edit.selectAll = command("EditSelectAll", "Select &All", "Ctrl+A", Edit::SelectAll);
    return edit;
}

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {}

QAction* MenuBar::item(const QString& name) const {
    // Top menu names are checked first. After that only the actions directly in each top menu are
    // searched, not deeper submenus, and the first match wins.
    if (QMenu* menu = topMenu(name)) return menu->menuAction();
    // The items are the commands' owner's, not the bar's children: they are found in the menus.
    for (const QAction* top : actions()) {
        if (!top->menu()) continue;
        for (QAction* action : top->menu()->actions())
            if (action->objectName() == name) return action;
    }
    return nullptr;
}

QMenu* MenuBar::topMenu(const QString& name) const {
    // findChild searches all descendants and returns the first match. Menus from addMenu are
    // children of the bar.
    return findChild<QMenu*>(name);
}

QMenu* MenuBar::addTopMenu(const QString& name, const QString& text, Kind kind) {
    QMenu* menu = addMenu(text);
    menu->setObjectName(name);
    // Example: "EditMenu" names the menu and "EditMenuAction" its action, so the two can be told
    // apart.
    menu->menuAction()->setObjectName(name + QStringLiteral("Action"));
    if (kind == Kind::Application)
        menu->menuAction()->setMenuRole(QAction::ApplicationSpecificRole);
    return menu;
}

QMenu* MenuBar::addActionsMenu(const QString& name, const QString& text,
                               const QList<QAction*>& actions) {
    QMenu* menu = addTopMenu(name, text);
    menu->addActions(actions);
    return menu;
}

void MenuBar::addSeparatorItem(const QString& menu, const QString& name) {
    // The named top menu must already exist.
    topMenu(menu)->addSeparator()->setObjectName(name);
}

void MenuBar::addEditMenu(const EditCommands& edit, const QString& firstSeparator,
                          const QString& secondSeparator) {
    const QString menu = QStringLiteral("EditMenu");
    // The resulting order is Undo, a separator, Cut, Copy, Paste and Delete, a separator, then
    // Select All. The separators take the caller's names so that item() can find them.
    addTopMenu(menu, QStringLiteral("&Edit"));
    topMenu(menu)->addAction(edit.undo);
    addSeparatorItem(menu, firstSeparator);
    topMenu(menu)->addActions({edit.cut, edit.copy, edit.paste, edit.clear});
    addSeparatorItem(menu, secondSeparator);
    topMenu(menu)->addAction(edit.selectAll);
}
