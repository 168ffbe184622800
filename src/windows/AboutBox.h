#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The product's name, the running version, the credits and two links to the maker. Escape
// closes it.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    // Shows itself.
    AboutBox();
    ~AboutBox() override;

    QLabel* nameLabel = nullptr;         // the product's name
    QLabel* versionCaption = nullptr;    // "Version:"
    QLabel* versionLabel = nullptr;      // the running version
    QLabel* creditsLabel = nullptr;      // the credits
    QPushButton* emailButton = nullptr;  // "Email Author"
    QPushButton* webButton = nullptr;    // "Visit Web Site"

    void emailAuthor();
    void visitWebSite();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
