#include "shell/Overlay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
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
#include <vector>

#include "platform/Ui.h"
#include "platform/XWindow.h"
#include "platform/core/Folders.h"

namespace {
const QColor kWash(247, 230, 84, qRound(0.4 * 255));
// The translucent wash over a white page, for a desktop that cannot blend it.
const QColor kOpaqueWash(252, 245, 187);
// Between the text and the buttons, and below the buttons.
constexpr int kButtonGap = 20;
// The first piece of text laid out at once; a line that runs to a piece's cut end is laid
// out again from its start with twice as much.
constexpr int kFirstPiece = 2048;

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

// Breaks and measures with Qt's own text layout, bold in the default font. The text is laid
// out piece by piece, only as far as lines are asked for, so that a text of any length costs
// what its lines on screen cost.
class QtTextMeasurer : public overlay::TextMeasurer {
public:
    QtTextMeasurer(const QString& text, QPaintDevice* device)
        : m_text(text),
          m_device(device),
          // Of the whole text, as a layout of all of it would take it.
          m_direction(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight) {}

    void setPixelSize(int pixels) override {
        m_font = QGuiApplication::font();
        m_font.setBold(true);
        m_font.setPixelSize(pixels);
        m_pieces.clear();
        m_lines.clear();
        m_next = -1;
    }

    int breakLine(int start, int width) override {
        if (start != m_next) startPiece(start);
        for (;;) {
            Piece& piece = *m_pieces.back();
            QTextLine line = piece.layout->createLine();
            if (line.isValid()) line.setLineWidth(width);
            if (start == piece.end && (!line.isValid() || line.textLength() == 0)) {
                // The piece is used up; the text goes on in the next one.
                if (piece.end >= m_text.size()) return start;
                startPiece(start);
                continue;
            }
            if (!line.isValid()) return start;
            const int end = piece.start + line.textStart() + line.textLength();
            if (end == piece.end && !piece.whole) {
                // Cut short by the piece's end, where the text goes on: broken again with more.
                m_pieceLength *= 2;
                startPiece(start);
                continue;
            }
            m_lines.push_back(line);
            m_next = end;
            return end;
        }
    }

    overlay::LineExtent measure(int start, int end) override {
        if (!m_lines.empty()) {
            const QTextLine& last = m_lines.back();
            const int lastStart = m_pieces.back()->start + last.textStart();
            if (lastStart == start && lastStart + last.textLength() == end) return extentOf(last);
        }
        const QFontMetricsF metrics(m_font, m_device);
        return {metrics.ascent(), metrics.descent(),
                metrics.horizontalAdvance(m_text.mid(start, end - start))};
    }

    // The lines broken at the last size, in order, ready to be placed and drawn.
    const std::vector<QTextLine>& finish() {
        for (const auto& piece : m_pieces) piece->layout->endLayout();
        return m_lines;
    }

private:
    struct Piece {
        int start = 0;
        int end = 0;
        bool whole = false;  // ends where a line must end: at a line end or the text's end
        std::unique_ptr<QTextLayout> layout;
    };

    // Lays out a piece of the text from start: up to the last line end within reach, or cut.
    void startPiece(int start) {
        auto piece = std::make_unique<Piece>();
        piece->start = start;
        const int reach = std::min<qsizetype>(m_text.size(), qsizetype(start) + m_pieceLength);
        const qsizetype lineEnd =
            reach < m_text.size() ? m_text.lastIndexOf(QLatin1Char('\n'), reach - 1) : -1;
        piece->end = lineEnd >= start ? int(lineEnd) + 1 : reach;
        piece->whole = piece->end == m_text.size() || m_text.at(piece->end - 1) == u'\n';
        QString part = m_text.mid(start, piece->end - start);
        // A line end in the text starts a new line, as in the day's schedule.
        part.replace(QLatin1Char('\n'), QChar::LineSeparator);
        piece->layout = std::make_unique<QTextLayout>(part, m_font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(m_direction);
        piece->layout->setTextOption(option);
        piece->layout->beginLayout();
        m_pieces.push_back(std::move(piece));
        m_next = start;
    }

    QString m_text;
    QPaintDevice* m_device;
    Qt::LayoutDirection m_direction;
    QFont m_font;
    int m_pieceLength = kFirstPiece;
    std::vector<std::unique_ptr<Piece>> m_pieces;
    std::vector<QTextLine> m_lines;
    // Where the last piece's next line starts; -1 before the first.
    int m_next = -1;
};

// A screen reader takes the wash for an alert and reads its text.
QAccessibleInterface* overlayAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("MyOverlayWindow") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
}

// The windows of the program that a user deals with and that so come above the wash: menus,
// tooltips and the windows the window manager frames (not the tray icon, which the tray holds).
bool comesAboveTheWash(const QWindow& window) {
    const Qt::WindowType type = window.type();
    return type == Qt::Popup || type == Qt::ToolTip ||
           !window.flags().testFlag(Qt::BypassWindowManagerHint);
}
}  // namespace

MyOverlayWindow::MyOverlayWindow(int scale)
    : m_scale(scale),
      m_thanks(new QPushButton(QStringLiteral("Thanks for the Reminder"), this)),
      m_snooze(new QPushButton(QStringLiteral("Remind me again in 5 minutes"), this)) {
    static const bool accessible = [] {
        QAccessible::installFactory(overlayAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("alertOverlay"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::BypassWindowManagerHint | Qt::WindowTransparentForInput |
                   Qt::WindowDoesNotAcceptFocus | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Once, after the events at hand: windows come and go several at a time.
    m_restackLater.setSingleShot(true);
    m_restackLater.setInterval(0);
    connect(&m_restackLater, &QTimer::timeout, this, &MyOverlayWindow::restack);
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
}

MyOverlayWindow::~MyOverlayWindow() {
    qApp->removeEventFilter(this);
}

bool MyOverlayWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!isVisible() || !watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    if (window == windowHandle() || !window->isTopLevel() || !comesAboveTheWash(*window))
        return false;
    switch (event->type()) {
        case QEvent::Show:
            if (!m_above.contains(window)) m_above.append(window);
            break;
        case QEvent::Expose:
            // Mapped now, and framed and stacked by the window manager.
            if (window->isExposed()) m_restackLater.start();
            break;
        case QEvent::Hide:
            if (m_above.removeAll(window) > 0) m_restackLater.start();
            break;
        default:
            break;
    }
    return false;
}

void MyOverlayWindow::restack() {
    if (!isVisible()) return;
    m_above.removeIf([](const QPointer<QWindow>& w) { return !w || !w->isVisible(); });
    QList<QWindow*> above;
    for (const QPointer<QWindow>& w : std::as_const(m_above)) above.append(w.data());
    stackBelowLowest(*this, above);
}

void MyOverlayWindow::coverWindow(QWidget* window) {
    if (!window || !window->windowHandle()) return;
    if (m_above.removeAll(window->windowHandle()) > 0) m_restackLater.start();
}

void MyOverlayWindow::showText(const QString& text) {
    m_text = text;
    nameAfterShownText();
    repaint();
}

void MyOverlayWindow::nameAfterShownText() {
    QtTextMeasurer measurer(m_text, this);
    const overlay::Layout layout = overlay::layoutOverlay(
        measurer, static_cast<int>(m_text.size()), width(), height() - buttonsReserve(), m_scale);
    const QString shown = layout.lines.empty() ? QString() : m_text.left(layout.lines.back().end);
    setWindowTitle(shown);
    setAccessibleName(shown);
}

void MyOverlayWindow::setAnswerActions(QAction* thanks, QAction* snooze) {
    for (auto [button, action] : {std::pair(m_thanks, thanks), std::pair(m_snooze, snooze)}) {
        disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    }
}

void MyOverlayWindow::setAnswerButtonsShown(bool shown) {
    if (shown == m_buttonsShown) return;
    m_buttonsShown = shown;
    m_thanks->setVisible(shown);
    m_snooze->setVisible(shown);
    placeButtons();
    nameAfterShownText();
    update();
}

void MyOverlayWindow::setComposited(bool composited) {
    if (composited == m_composited) return;
    m_composited = composited;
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
    // At a fixed place at the foot, whatever the text: a click aimed at a button never lands
    // on the window below because a line was added meanwhile.
    const int top = height() - m_thanks->height() - kButtonGap;
    const int left = (width() - m_thanks->width() - kButtonGap - m_snooze->width()) / 2;
    m_thanks->move(left, top);
    m_snooze->move(left + m_thanks->width() + kButtonGap, top);
    if (isVisible()) setInputRegion(*this, inputRegion());
}

void MyOverlayWindow::resizeEvent(QResizeEvent*) {
    placeButtons();
    nameAfterShownText();
}

void MyOverlayWindow::showEvent(QShowEvent*) {
    // The native window is there now: clicks reach the buttons alone.
    setInputRegion(*this, inputRegion());
    // Above every window there is now; those of the program that appear later go above it.
    m_above.clear();
    stackBelowLowest(*this, {});
    if (!m_text.isEmpty()) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void MyOverlayWindow::hideEvent(QHideEvent*) {
    m_above.clear();
    m_restackLater.stop();
}

void MyOverlayWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintOverlay(painter, m_text, m_scale, width(), height(), buttonsReserve(), m_composited);
}

overlay::Layout paintOverlay(QPainter& painter, const QString& text, int scale, int width,
                             int height, int reserveBelow, bool composited) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, width, height, composited ? kWash : kOpaqueWash);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QtTextMeasurer measurer(text, painter.device());
    overlay::Layout layout = overlay::layoutOverlay(measurer, static_cast<int>(text.size()), width,
                                                    height - reserveBelow, scale);
    const std::vector<QTextLine>& lines = measurer.finish();
    painter.setPen(Qt::black);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // The baseline below the tallest font's ascent, not only the default font's.
        const overlay::Line& line = layout.lines[i];
        QTextLine drawn = lines[i];
        drawn.setPosition(QPointF(line.x, line.top + line.ascent - drawn.ascent()));
        drawn.draw(&painter, QPointF(0, 0));
    }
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
