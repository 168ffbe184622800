#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "shell/core/OverlayLayout.h"

class QAction;
class QPainter;
class QPushButton;
class QWindow;

// The announcement overlay: a yellow wash over the main screen's available area with the
// announcement drawn large on it, translucent where a compositor blends it with what lies under
// it, opaque elsewhere. It never takes the keyboard focus, and clicks go through it to the
// windows below, but for its answer buttons when they are shown. It stays above other programs'
// windows; the program's own menus, dialogs and windows that appear while it is up go above it.
class MyOverlayWindow : public QWidget {
    Q_OBJECT
public:
    // Draws its text at that scale (the screen's available width divided by 340).
    explicit MyOverlayWindow(int scale);
    ~MyOverlayWindow() override;

    // The announcement to draw, kept as given and repainted now. The window's title and
    // accessible name carry it too, as far as it is shown, for screen readers and window lists.
    void showText(const QString& text);
    const QString& text() const { return m_text; }
    // The commands the two answer buttons give.
    void setAnswerActions(QAction* thanks, QAction* snooze);
    // The wash answers the announcement itself with two buttons at its foot, which alone take
    // clicks; the text is fitted in the area above them.
    void setAnswerButtonsShown(bool shown);
    bool answerButtonsShown() const { return m_buttonsShown; }
    QPushButton* thanksButton() const { return m_thanks; }
    QPushButton* snoozeButton() const { return m_snooze; }
    // Whether a compositor blends the wash with the windows under it; without one it is drawn
    // opaque, in the colour it has over a white page.
    void setComposited(bool composited);
    bool composited() const { return m_composited; }
    // The parts of the window that take clicks: the buttons when shown, else none.
    QList<QRect> inputRegion() const;
    // The wash stays above this window of the program although it appeared after the wash: the
    // Control Panel that opens along with an announcement at start.
    void coverWindow(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Follows the program's own windows as they appear and go while the wash is up.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The room the buttons take at the foot, gaps included; 0 without them.
    int buttonsReserve() const;
    // Puts the buttons at the foot and lets clicks reach them alone.
    void placeButtons();
    // The title and the accessible name: the text as far as the wash shows it.
    void nameAfterShownText();
    // Puts the wash right under the lowest of the windows that came above it, or above all.
    void restack();

    QString m_text;
    int m_scale;
    bool m_composited = true;
    // The program's windows shown while the wash is up, which go above it.
    QList<QPointer<QWindow>> m_above;
    QTimer m_restackLater;
    QPushButton* m_thanks;
    QPushButton* m_snooze;
    bool m_buttonsShown = false;
};

// Paints the wash on a width x height area, translucent or opaque, and the text, fitted and
// centred at that scale, on its part above reserveBelow pixels kept free at the foot; returns
// the layout drawn.
overlay::Layout paintOverlay(QPainter& painter, const QString& text, int scale, int width,
                             int height, int reserveBelow = 0, bool composited = true);
// Plays the alert sound, when there is one.
void playAlertSound();
// The alert sound's file, looked up once per run; empty when there is none.
QString alertSoundPath();
