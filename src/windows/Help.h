#pragma once

#include <QMainWindow>

class QTextEdit;

// The help text in a read-only area, with its own menu bar that can print it.
class Help : public QMainWindow {
    Q_OBJECT
public:
    Help();
    ~Help() override;
    QTextEdit* TextArea1 = nullptr;
    bool _FilePrintHelp_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The open Help window, or a new one, shown.
Help* helpInstance();
// Prints the help text with a footer on every page, then closes the Help window.
bool printHelp();
