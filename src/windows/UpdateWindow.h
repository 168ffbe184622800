#pragma once

#include <QWidget>

class UpdateWindow : public QWidget {
    Q_OBJECT
public:
    UpdateWindow();
    ~UpdateWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

UpdateWindow* updateWindowInstance();
