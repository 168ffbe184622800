#pragma once

#include <QTimer>
#include <QWidget>

#include "shell/core/OverlayLayout.h"

class QPainter;
struct RunState;

// The announcement overlay: a translucent yellow wash over the main screen's available area
// with the announcement drawn large on it. It never takes a click or the keyboard focus.
class MyOverlayWindow : public QWidget {
    Q_OBJECT
public:
    // Shows what the run state's alertText holds, at its overlay scale.
    explicit MyOverlayWindow(const RunState& state);
    // Repaints with what alertText holds now.
    void redraw();
    // Where no tray carries the menu, the wash answers the announcement itself with two
    // buttons, which alone take clicks.
    void setAnswerButtonsShown(bool shown);

signals:
    void thanksClicked();
    void snoozeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Keeps the overlay above the program's own windows as they appear: without a window
    // manager that honours "stay on top", the last window mapped would cover it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const RunState& m_state;
    QTimer m_raiseLater;
};

// Paints the wash and the text, fitted and centred at that scale, on a width x height area;
// returns the layout drawn.
overlay::Layout paintOverlay(QPainter& painter, const QString& text, int scale, int width,
                             int height);
// Plays the alert sound, when there is one.
void playAlertSound();
// The alert sound's file, looked up once per run; empty when there is none.
QString alertSoundPath();
