#pragma once

#include <QHash>
#include <QMenuBar>
#include <functional>

// A menu bar whose items carry their names as object names. A chosen item runs the handler
// bound to its name on this bar, else the bar's fallback (the application's handlers).
class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    using Handler = std::function<bool()>;
    using Fallback = std::function<bool(const QString& itemName)>;
    explicit MenuBar(QWidget* parent = nullptr);

    void addMenuHandler(const QString& itemName, Handler handler);
    void setFallback(Fallback fallback) { m_fallback = std::move(fallback); }
    // The item (or top menu's action) of that name, or nothing.
    QAction* item(const QString& name) const;
    // The top menu of that name, or nothing.
    QMenu* topMenu(const QString& name) const;
    // Runs the handler bound to the item's name; false when none is.
    bool dispatch(const QString& itemName);
    // Appends a top menu of that name holding those actions, which stay their owner's: what
    // they do is theirs, not the bar's handlers'.
    QMenu* addActionsMenu(const QString& name, const QString& text, const QList<QAction*>& actions);

protected:
    enum class Kind { Plain, Application, Quit };
    QMenu* addTopMenu(const QString& name, const QString& text, Kind kind = Kind::Plain);
    QAction* addItem(const QString& menu, const QString& name, const QString& text,
                     const QString& shortcut = QString(), Kind kind = Kind::Plain);
    void addSeparatorItem(const QString& menu, const QString& name);
    void addEditMenu(const QString& firstSeparator, const QString& secondSeparator);

private:
    QHash<QString, Handler> m_handlers;
    Fallback m_fallback;
};
