#pragma once

#include <QMainWindow>

class MenuBar;
class QFont;
class QPrinter;
class QTextEdit;

// The help text in a read-only area, under its own menu bar.
class Help : public QMainWindow {
    Q_OBJECT
public:
    // Takes the menu bar over; shows itself.
    explicit Help(MenuBar* menuBar);
    ~Help() override;
    QTextEdit* textArea = nullptr;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The printed help's fonts: Courier 10 bold for the body, Arial 10 for the page footers.
QFont helpBodyFont();
QFont helpFooterFont();

// Prints a help text in Courier 10 bold, with the page number and the moment of printing at
// the foot of every page.
void printHelpPages(QPrinter& printer, const QString& text, const QString& moment);
