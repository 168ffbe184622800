#include "shell/Overlay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "platform/Ui.h"
#include "platform/XWindow.h"
#include "platform/core/Folders.h"

namespace {
const QColor kWash(247, 230, 84, qRound(0.4 * 255));
// Between the text and the buttons, and below the buttons.
constexpr int kButtonGap = 20;

// The line's extents in the fonts that draw it: a script the default font lacks is drawn in a
// fallback font, often a taller one.
overlay::LineExtent extentOf(const QTextLine& line) {
    overlay::LineExtent extent{line.ascent(), line.descent(), line.naturalTextWidth()};
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        extent.ascent = std::max(extent.ascent, font.ascent());
        extent.descent = std::max(extent.descent, font.descent());
    }
    return extent;
}

// Breaks and measures with Qt's own text layout, bold in the default font.
class QtTextMeasurer : public overlay::TextMeasurer {
public:
    QtTextMeasurer(const QString& text, QPaintDevice* device) : m_text(text), m_device(device) {
        // A line end in the text starts a new line, as in the day's schedule.
        m_text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    }

    void setPixelSize(int pixels) override {
        QFont font = QGuiApplication::font();
        font.setBold(true);
        font.setPixelSize(pixels);
        m_layout = std::make_unique<QTextLayout>(m_text, font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout->setTextOption(option);
        m_layout->beginLayout();
        m_last = QTextLine();
    }

    int breakLine(int start, int width) override {
        QTextLine line = m_layout->createLine();
        if (!line.isValid()) return start;
        line.setLineWidth(width);
        m_last = line;
        return line.textStart() + line.textLength();
    }

    overlay::LineExtent measure(int start, int end) override {
        if (m_last.isValid() && m_last.textStart() == start &&
            m_last.textStart() + m_last.textLength() == end)
            return extentOf(m_last);
        const QFontMetricsF metrics(m_layout->font(), m_device);
        return {metrics.ascent(), metrics.descent(),
                metrics.horizontalAdvance(m_text.mid(start, end - start))};
    }

    // The lines of the last size, ready to be placed and drawn.
    QTextLayout& finish() {
        m_layout->endLayout();
        return *m_layout;
    }

private:
    QString m_text;
    QPaintDevice* m_device;
    std::unique_ptr<QTextLayout> m_layout;
    QTextLine m_last;
};
}  // namespace

MyOverlayWindow::MyOverlayWindow(int scale)
    : m_scale(scale),
      m_thanks(new QPushButton(QStringLiteral("Thanks for the Reminder"), this)),
      m_snooze(new QPushButton(QStringLiteral("Remind me again in 5 minutes"), this)) {
    setObjectName(QStringLiteral("alertOverlay"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::BypassWindowManagerHint | Qt::WindowTransparentForInput |
                   Qt::WindowDoesNotAcceptFocus | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_raiseLater.setSingleShot(true);
    m_raiseLater.setInterval(50);
    connect(&m_raiseLater, &QTimer::timeout, this, [this] { raiseAtOnce(*this); });
    qApp->installEventFilter(this);
    m_thanks->setObjectName(QStringLiteral("ThanksButton"));
    m_snooze->setObjectName(QStringLiteral("SnoozeButton"));
    for (QPushButton* button : {m_thanks, m_snooze}) {
        // Windows of their own, so that the display and its tools see where they are.
        button->setAttribute(Qt::WA_NativeWindow);
        button->setFocusPolicy(Qt::NoFocus);
        button->adjustSize();
        button->hide();
        // Named by their text, so that tools find them.
        button->winId();
        button->windowHandle()->setTitle(button->text());
    }
    connect(m_thanks, &QPushButton::clicked, this, &MyOverlayWindow::thanksClicked);
    connect(m_snooze, &QPushButton::clicked, this, &MyOverlayWindow::snoozeClicked);
}

bool MyOverlayWindow::eventFilter(QObject* watched, QEvent* event) {
    // Another of the program's windows has just been mapped: put the overlay back on top a
    // moment later, once the display server has stacked that window (raising it at once, even
    // after its expose, still leaves it under the new window on a plain X server).
    if (event->type() == QEvent::Expose && isVisible() && watched->isWindowType() &&
        watched != windowHandle() && static_cast<QWindow*>(watched)->isExposed())
        m_raiseLater.start();
    return false;
}

void MyOverlayWindow::showText(const QString& text) {
    m_text = text;
    setWindowTitle(text);
    setAccessibleName(text);
    placeButtons();
    repaint();
}

void MyOverlayWindow::setAnswerButtonsShown(bool shown) {
    m_buttonsShown = shown;
    m_thanks->setVisible(shown);
    m_snooze->setVisible(shown);
    placeButtons();
    update();
}

QList<QRect> MyOverlayWindow::inputRegion() const {
    if (!m_buttonsShown) return {};
    return {m_thanks->geometry(), m_snooze->geometry()};
}

int MyOverlayWindow::buttonsReserve() const {
    return m_buttonsShown ? m_thanks->height() + 2 * kButtonGap : 0;
}

void MyOverlayWindow::placeButtons() {
    if (m_buttonsShown) {
        // Under the text's last line, as it is laid out for painting.
        const int textHeight = height() - buttonsReserve();
        QtTextMeasurer measurer(m_text, this);
        const overlay::Layout layout = overlay::layoutOverlay(
            measurer, static_cast<int>(m_text.size()), width(), textHeight, m_scale);
        const int textFoot =
            layout.lines.empty()
                ? textHeight / 2
                : static_cast<int>(layout.lines.back().top + layout.lines.back().height);
        const int top = std::min(textFoot + kButtonGap, height() - m_thanks->height() - kButtonGap);
        const int gap = kButtonGap;
        const int left = (width() - m_thanks->width() - gap - m_snooze->width()) / 2;
        m_thanks->move(left, top);
        m_snooze->move(left + m_thanks->width() + gap, top);
    }
    if (isVisible()) setInputRegion(*this, inputRegion());
}

void MyOverlayWindow::resizeEvent(QResizeEvent*) {
    placeButtons();
}

void MyOverlayWindow::showEvent(QShowEvent*) {
    // The native window is there now: clicks reach the buttons alone.
    setInputRegion(*this, inputRegion());
}

void MyOverlayWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintOverlay(painter, m_text, m_scale, width(), height(), buttonsReserve());
}

overlay::Layout paintOverlay(QPainter& painter, const QString& text, int scale, int width,
                             int height, int reserveBelow) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, width, height, kWash);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QtTextMeasurer measurer(text, painter.device());
    overlay::Layout layout = overlay::layoutOverlay(measurer, static_cast<int>(text.size()), width,
                                                    height - reserveBelow, scale);
    QTextLayout& lines = measurer.finish();
    for (int i = 0; i < static_cast<int>(layout.lines.size()); ++i) {
        // The baseline below the tallest font's ascent, not only the default font's.
        const overlay::Line& line = layout.lines[i];
        QTextLine drawn = lines.lineAt(i);
        drawn.setPosition(QPointF(line.x, line.top + line.ascent - drawn.ascent()));
    }
    painter.setPen(Qt::black);
    lines.draw(&painter, QPointF(0, 0));
    painter.restore();
    return layout;
}

void playAlertSound() {
    const QString sound = alertSoundPath();
    if (!sound.isEmpty()) ui().playSound(sound);
}

QString alertSoundPath() {
    // Looked up once: a sound missing at the first announcement stays missing for the run.
    static const QString path = [] {
        const QString dir = folders::resources();
        if (dir.isEmpty()) return QString();
        const QString file = QDir(dir).filePath(QStringLiteral("Laser.wav"));
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        const QByteArray head = f.read(12);
        const bool wave = head.size() == 12 && head.startsWith("RIFF") && head.endsWith("WAVE");
        return wave ? file : QString();
    }();
    return path;
}
