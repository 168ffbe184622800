#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The product's name, the running version, the credits and two links to the maker.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox();
    ~AboutBox() override;

    QLabel* StaticText1 = nullptr;       // the product's name
    QLabel* StaticText3 = nullptr;       // "Version:"
    QLabel* StaticText4 = nullptr;       // the running version
    QLabel* StaticText2 = nullptr;       // the credits
    QPushButton* PushButton1 = nullptr;  // "Email Author"
    QPushButton* PushButton2 = nullptr;  // "Visit Web Site"

    void StaticText4_Open(QLabel* label);
    void PushButton1_Action();
    void PushButton2_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The open About box, or a new one, shown.
AboutBox* aboutBoxInstance();
