#pragma once

#include <QWidget>

class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox();
    ~AboutBox() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

AboutBox* aboutBoxInstance();
