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
    // Draws its text at that scale (the screen's available width divided by 340).
    explicit MyOverlayWindow(int scale);
    // The announcement to draw, kept as given and repainted now. The window's title and
    // accessible name carry it too, for screen readers and window lists.
    void showText(const QString& text);
    const QString& text() const { return m_text; }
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
    QString m_text;
    int m_scale;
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
