#pragma once

#include <QMainWindow>

class QAction;
class QTextEdit;

// The help text in a read-only area, with its own menu bar that can print it.
class Help : public QMainWindow {
    Q_OBJECT
public:
    Help();
    ~Help() override;
    QTextEdit* TextArea1 = nullptr;
    bool printHelpText();

    // The items of the window's menu bar.
    QAction* FileMenu() const;
    QAction* FilePrintHelp() const;
    QAction* FileQuit() const;
    QAction* EditMenu() const;
    QAction* EditUndo() const;
    QAction* EditCut() const;
    QAction* EditCopy() const;
    QAction* EditPaste() const;
    QAction* EditClear() const;
    QAction* EditSelectAll() const;
    QAction* EditSeparator1() const;
    QAction* EditSeparator2() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* menuItem(const char* name) const;
};

// The open Help window, or a new one, shown.
Help* helpInstance();
// Prints the help text with a footer on every page, then closes the Help window.
bool printHelp();
