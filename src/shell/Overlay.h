#pragma once

#include <QList>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "shell/core/OverlayLayout.h"

class QPainter;
class QPushButton;

// The announcement overlay: a translucent yellow wash over the main screen's available area
// with the announcement drawn large on it. It never takes the keyboard focus, and clicks go
// through it to the windows below, but for its answer buttons when they are shown.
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
    // buttons at the foot of the text, which alone take clicks.
    void setAnswerButtonsShown(bool shown);
    bool answerButtonsShown() const { return m_buttonsShown; }
    QPushButton* thanksButton() const { return m_thanks; }
    QPushButton* snoozeButton() const { return m_snooze; }
    // The parts of the window that take clicks: the buttons when shown, else none.
    QList<QRect> inputRegion() const;

signals:
    void thanksClicked();
    void snoozeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Keeps the overlay above the program's own windows as they appear: without a window
    // manager that honours "stay on top", the last window mapped would cover it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The room the buttons take below the text, gaps included; 0 without them.
    int buttonsReserve() const;
    // Puts the buttons under the text and lets clicks reach them alone.
    void placeButtons();

    QString m_text;
    int m_scale;
    QTimer m_raiseLater;
    QPushButton* m_thanks;
    QPushButton* m_snooze;
    bool m_buttonsShown = false;
};

// Paints the wash on a width x height area and the text, fitted and centred at that scale, on
// its part above reserveBelow pixels kept free at the foot; returns the layout drawn.
overlay::Layout paintOverlay(QPainter& painter, const QString& text, int scale, int width,
                             int height, int reserveBelow = 0);
// Plays the alert sound, when there is one.
void playAlertSound();
// The alert sound's file, looked up once per run; empty when there is none.
QString alertSoundPath();
