#include "platform/MenuBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>

namespace {
bool isReadOnly(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->isReadOnly();
    if (auto* area = qobject_cast<QTextEdit*>(w)) return area->isReadOnly();
    return false;
}

// The Edit items act on the focused text control, as a desktop program's do. A read-only one
// takes only Copy and Select All: the controls' own Delete and Undo would change its text past
// the read-only flag.
void editCommand(const QString& name) {
    QWidget* w = QApplication::focusWidget();
    if (isReadOnly(w) && name != u"EditCopy" && name != u"EditSelectAll") return;
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (name == u"EditUndo")
            line->undo();
        else if (name == u"EditCut")
            line->cut();
        else if (name == u"EditCopy")
            line->copy();
        else if (name == u"EditPaste")
            line->paste();
        else if (name == u"EditClear")
            line->del();
        else if (name == u"EditSelectAll")
            line->selectAll();
    } else if (auto* area = qobject_cast<QTextEdit*>(w)) {
        if (name == u"EditUndo")
            area->undo();
        else if (name == u"EditCut")
            area->cut();
        else if (name == u"EditCopy")
            area->copy();
        else if (name == u"EditPaste")
            area->paste();
        else if (name == u"EditClear")
            area->textCursor().removeSelectedText();
        else if (name == u"EditSelectAll")
            area->selectAll();
    }
}
}  // namespace

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {}

void MenuBar::addMenuHandler(const QString& itemName, Handler handler) {
    m_handlers.insert(itemName, std::move(handler));
}

QAction* MenuBar::item(const QString& name) const {
    if (QMenu* menu = topMenu(name)) return menu->menuAction();
    return findChild<QAction*>(name);
}

QMenu* MenuBar::topMenu(const QString& name) const {
    return findChild<QMenu*>(name);
}

bool MenuBar::dispatch(const QString& itemName) {
    const auto own = m_handlers.constFind(itemName);
    if (own != m_handlers.cend()) return (*own)();
    return m_fallback && m_fallback(itemName);
}

QMenu* MenuBar::addTopMenu(const QString& name, const QString& text, Kind kind) {
    QMenu* menu = addMenu(text);
    menu->setObjectName(name);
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

QAction* MenuBar::addItem(const QString& menu, const QString& name, const QString& text,
                          const QString& shortcut, Kind kind) {
    QAction* action = topMenu(menu)->addAction(text);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
    if (kind == Kind::Application) action->setMenuRole(QAction::AboutRole);
    if (kind == Kind::Quit) {
        action->setMenuRole(QAction::QuitRole);
        // Quitting closes the windows first, so the Control Panel saves as it closes.
        connect(action, &QAction::triggered, qApp, &QApplication::closeAllWindows,
                Qt::QueuedConnection);
        return action;
    }
    if (name.startsWith(QLatin1String("Edit")))
        connect(action, &QAction::triggered, this, [name] { editCommand(name); });
    else
        connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
    return action;
}

void MenuBar::addSeparatorItem(const QString& menu, const QString& name) {
    topMenu(menu)->addSeparator()->setObjectName(name);
}

void MenuBar::addEditMenu(const QString& firstSeparator, const QString& secondSeparator) {
    const QString edit = QStringLiteral("EditMenu");
    addTopMenu(edit, QStringLiteral("&Edit"));
    addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
    addSeparatorItem(edit, firstSeparator);
    addItem(edit, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
    addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    addItem(edit, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
    addItem(edit, QStringLiteral("EditClear"), QStringLiteral("&Delete"));
    addSeparatorItem(edit, secondSeparator);
    addItem(edit, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"),
            QStringLiteral("Ctrl+A"));
}
