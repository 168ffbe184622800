#pragma once

#include <QTimer>
#include <QWidget>

#include "shell/core/OverlayLayout.h"

class QPainter;

// The announcement overlay: a translucent yellow wash over the main screen's available area
// with the announcement drawn large on it. It never takes a click or the keyboard focus.
class MyOverlayWindow : public QWidget {
    Q_OBJECT
public:
    MyOverlayWindow();
    // Repaints with what alertText holds now.
    void redraw();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Keeps the overlay above the program's own windows as they appear: without a window
    // manager that honours "stay on top", the last window mapped would cover it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer m_raiseLater;
};

// Paints the wash and alertText, fitted and centred, on a W x H area; returns the layout drawn.
overlay::Layout paintOverlay(QPainter& painter, int W, int H);
// Shows the overlay, repaints it and plays the alert sound.
void showAlert();
// The alert sound's file, looked up once per run; empty when there is none.
QString alertSoundPath();
