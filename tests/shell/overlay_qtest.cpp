/*
 * Drives the overlay painter and its window through Qt Test. paint() draws a text with
 * paintOverlay onto an image of a chosen size and density, and returns both the pixels and the
 * overlay::Layout the painter reported, so each slot can check the chosen factor and pixel size,
 * each line's character range and position, and where dark ink landed. The window slots build
 * MyOverlayWindow directly or through App with a TestUi, which collects the messages and sounds
 * the app produces. inkBox finds the text's pixels and isWash matches the translucent background
 * within rounding.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "shell/App.h"
#include "shell/Overlay.h"
#include "shell/Startup.h"
#include "shell/core/RunState.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/TestUi.h"

namespace {
// Background colour the tests expect around the text. Its alpha of 102 out of 255 makes it 40 per
// cent opaque, and the blend over white in withoutACompositorTheWashIsOpaque follows from that
// figure.
const QColor kWash(247, 230, 84, 102);

// Keeps the rendered pixels together with the layout the painter reported, so a test can compare
// where lines were placed with where ink appears.
struct Painted {
    QImage image;
    overlay::Layout layout;
};

// Paints the text as the overlay would, on a width x height image of that density.
Painted paint(const QString& text, int width, int height, int scale, int dpi = 96) {
    Painted p{QImage(width, height, QImage::Format_ARGB32_Premultiplied), {}};
    // The density must be set before the painter opens on the image, because the painter measures
    // its fonts against this device. For example, 96 dots per inch is 96 / 0.0254 ≈ 3779.5, which
    // rounds to 3780 dots per metre.
    p.image.setDotsPerMeterX(qRound(dpi / 0.0254));
    p.image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // Cleared to transparent, so any pixel the painter leaves untouched reads as neither ink nor
    // wash.
    p.image.fill(Qt::transparent);
    QPainter painter(&p.image);
    p.layout = paintOverlay(painter, text, scale, width, height);
    return p;
}

// The box of the dark (text) pixels.
QRect inkBox(const QImage& image) {
    // A pixel counts as ink when its grey is below 100 and its alpha is above 200. The wash's
    // alpha of 102 keeps it out whatever its colour, so only opaque text widens the box. An image
    // with no text gives an empty, invalid QRect.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 100 && qAlpha(line[x]) > 200) box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The tolerances of 2 per colour channel and 1 for alpha absorb rounding when colours are read
// back from the premultiplied image format.
bool isWash(const QColor& c) {
    return qAbs(c.red() - kWash.red()) <= 2 && qAbs(c.green() - kWash.green()) <= 2 &&
           qAbs(c.blue() - kWash.blue()) <= 2 && qAbs(c.alpha() - kWash.alpha()) <= 1;
}

// The application font in bold at an exact pixel size. The tests use it as the font the overlay
// draws with, so their expectations follow the system's font rather than fixed glyph sizes.
QFont boldAt(int pixels) {
    QFont f = QGuiApplication::font();
    f.setBold(true);
    f.setPixelSize(pixels);
    return f;
}
}  // namespace

class OverlayTest : public QObject {
    Q_OBJECT

private slots:
    // With a scale of 4 for a 1360-pixel width, a two-letter text fits at the largest factor, 20,
    // which gives a pixel size of 20 x 4 = 80.
    void fittingTextIsDrawnAt20TimesTheScale() {
        const int scale = overlayScaleFor(1360);
        QCOMPARE(scale, 4);
        const Painted p = paint(QStringLiteral("HH"), 1360, 788, scale);
        QCOMPARE(p.layout.factor, 20);
        QCOMPARE(p.layout.pixelSize, 80);
        QCOMPARE(int(p.layout.lines.size()), 1);

        // The glyphs on the image are that many pixels, centred between x 20 and the right edge,
        // and in the middle of the height.
        const QRect ink = inkBox(p.image);
        // The ink's height is compared with the tight bounds of the same string in the expected
        // font, allowing 2 pixels for anti-aliasing.
        const QRectF expected = QFontMetricsF(boldAt(80), &p.image).tightBoundingRect("HH");
        QVERIFY2(qAbs(ink.height() - expected.height()) <= 2,
                 qPrintable(QStringLiteral("%1 vs %2").arg(ink.height()).arg(expected.height())));
        // The text is centred in the area to the right of the 20-pixel margin: (20 + 1360) / 2 =
        // 690, within 4 pixels.
        QVERIFY(qAbs(ink.center().x() - (20 + 1360) / 2) <= 4);
        const overlay::Line& line = p.layout.lines.front();
        // The line's middle sits at half of 788, which is 394, within a pixel, and the ink stays
        // inside the line's box.
        QVERIFY(qAbs(line.top + line.height / 2.0 - 788 / 2.0) <= 1);
        QVERIFY(ink.top() >= line.top && ink.bottom() <= line.top + line.height);
        // Two opposite corners, far from the text, show the wash, so the wash covers the whole
        // image.
        QVERIFY(isWash(p.image.pixelColor(2, 2)));
        QVERIFY(isWash(p.image.pixelColor(1359, 787)));
    }

    void blockExactlyFourFifthsHighKeepsItsSize() {
        // Four lines; on an area five line heights high, 0.8 x H is exactly the block.
        const QString text = QStringLiteral("One\nTwo\nThree\nFour");
        // The line height at factor 20, measured on an area tall enough that four lines surely
        // fit.
        const int h = paint(text, 1360, 2000, 4).layout.lines.front().height;

        // With a height of 5h, 0.8 x 5h = 4h is exactly four lines. The fit therefore has to
        // accept equality to keep factor 20.
        Painted p = paint(text, 1360, 5 * h, 4);
        QCOMPARE(p.layout.factor, 20);
        QCOMPARE(int(p.layout.lines.size()), 4);
        QCOMPARE(p.layout.lines.front().height, h);

        // One pixel less gives 0.8 x (5h - 1), which is less than 4h, so the next size down, 19,
        // is chosen.
        p = paint(text, 1360, 5 * h - 1, 4);
        QCOMPARE(p.layout.factor, 19);
    }

    void longTextShrinksUntilItFits() {
        QString text;
        // Sixty numbered words make a text much wider than one line at the largest size.
        for (int i = 0; i < 60; ++i) text += QStringLiteral("appointment %1 ").arg(i);
        const Painted p = paint(text, 1360, 788, 4);
        QVERIFY(p.layout.factor < 20);
        QVERIFY(p.layout.factor >= 1);
        const auto& lines = p.layout.lines;
        QVERIFY(lines.size() > 1);
        // The 0.8 rule in integer form: 5 x h x n <= 4 x 788. The first line's height stands for
        // every line because the whole text is one script.
        QVERIFY(5LL * lines.front().height * lines.size() <= 4LL * 788);
        // Every character is on a line, in order, and no line sticks out on either side.
        QCOMPARE(lines.front().start, 0);
        QCOMPARE(lines.back().end, int(text.size()));
        for (size_t i = 1; i < lines.size(); ++i) QCOMPARE(lines[i].start, lines[i - 1].end);
        const QRect ink = inkBox(p.image);
        // Ink left of x = 20 would mean the margin was ignored.
        QVERIFY(ink.left() >= 20 && ink.right() < 1360);
        QVERIFY(ink.top() >= 0 && ink.bottom() < 788);
    }

    void theSameTextBreaksAlikeAtAnyDensity() {
        // A typical alert that wraps, on a 1360-pixel screen, at 96 and at 144 dots per inch.
        const QString text = QStringLiteral(
            "Dentist appointment with Dr. Miller at the clinic on the corner of Main Street");
        // The same pixel size on images of different densities. Layout in pixels must not depend
        // on logical DPI, so the factor, line breaks, positions and even the ink boxes have to
        // match.
        const Painted low = paint(text, 1360, 788, 4, 96);
        const Painted high = paint(text, 1360, 788, 4, 144);
        // Confirms that the dots per metre set in paint() read back as the intended DPI; otherwise
        // the test would compare one density with itself.
        QCOMPARE(low.image.logicalDpiY(), 96);
        QCOMPARE(high.image.logicalDpiY(), 144);
        QVERIFY(low.layout.lines.size() > 1);
        QCOMPARE(high.layout.factor, low.layout.factor);
        QCOMPARE(high.layout.lines.size(), low.layout.lines.size());
        for (size_t i = 0; i < low.layout.lines.size(); ++i) {
            const overlay::Line& a = low.layout.lines[i];
            const overlay::Line& b = high.layout.lines[i];
            QCOMPARE(b.start, a.start);
            QCOMPARE(b.end, a.end);
            QCOMPARE(b.height, a.height);
            QCOMPARE(b.x, a.x);
            QCOMPARE(b.top, a.top);
        }
        QCOMPARE(inkBox(high.image), inkBox(low.image));
    }

    void everyScriptFitsInsideTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dpi");
        // %1 is filled with the long text, which places it inside a realistic alert line.
        const QString alert =
            QStringLiteral("Reminder - You have an appointment - note   %1 at 9:00 AM");
        QString mixed;
        const QStringList words = {QStringLiteral("会议室预约"), QStringLiteral("اجتماع الفريق"),
                                   QStringLiteral("Meeting"), QStringLiteral("ミーティング"),
                                   QStringLiteral("פגישה")};
        // Cycles through the five words until the text reaches at least 2000 characters, then cuts
        // it to exactly 2000, possibly in the middle of a word. This mixes right-to-left, Latin
        // and CJK scripts on the same lines.
        for (int i = 0; mixed.size() < 2000; ++i) mixed += words[i % words.size()] + u' ';
        mixed.truncate(2000);
        QStringList cjk;
        // Twenty-four alerts, each carrying a numbered CJK name, later joined by line ends.
        for (int i = 0; i < 24; ++i) cjk << alert.arg(QStringLiteral("牙医预约第%1号").arg(i));
        // Each text is tried at two densities, so fallback fonts are checked at both DPIs.
        for (int dpi : {96, 144}) {
            QTest::addRow("2000 mixed characters, %d dpi", dpi) << alert.arg(mixed) << dpi;
            QTest::addRow("24 lines of CJK names, %d dpi", dpi) << cjk.join(u'\n') << dpi;
        }
    }

    void everyScriptFitsInsideTheScreen() {
        QFETCH(QString, text);
        QFETCH(int, dpi);
        const int width = 1360, height = 768;
        // The scale comes from overlayScaleFor, as the window would compute it, rather than being
        // fixed at 4.
        const Painted p = paint(text, width, height, overlayScaleFor(width), dpi);
        const auto& lines = p.layout.lines;
        QVERIFY(!lines.empty());
        // All of the text, line after line, none overlapping the next, inside the screen.
        QCOMPARE(lines.front().start, 0);
        QCOMPARE(lines.back().end, int(text.size()));
        QVERIFY(lines.front().top >= 0);
        for (size_t i = 1; i < lines.size(); ++i) {
            QCOMPARE(lines[i].start, lines[i - 1].end);
            // The small tolerance covers floating-point tops. A line may start lower than the
            // previous line's foot, but must never overlap it.
            QVERIFY(lines[i].top >= lines[i - 1].top + lines[i - 1].height - 0.01);
        }
        QVERIFY(lines.back().top + lines.back().height <= height);

        // Each line is as tall as the fonts that draw it, whichever the system chose.
        QFont font = boldAt(p.layout.pixelSize);
        for (const overlay::Line& line : lines) {
            // Each line is laid out alone, with line ends turned into spaces so it stays a single
            // QTextLine. Its glyph runs show which fallback raw fonts the system chose, and the
            // tallest ascent plus descent among them is the least height the line may have.
            QTextLayout alone(text.mid(line.start, line.end - line.start).replace(u'\n', u' '),
                              font, &p.image);
            alone.beginLayout();
            alone.createLine();
            alone.endLayout();
            double tallest = alone.lineAt(0).ascent() + alone.lineAt(0).descent();
            for (const QGlyphRun& run : alone.lineAt(0).glyphRuns())
                tallest = std::max(tallest, run.rawFont().ascent() + run.rawFont().descent());
            QVERIFY2(line.height >= tallest - 0.01,
                     qPrintable(QStringLiteral("%1 < %2").arg(line.height).arg(tallest)));
        }
        // And the ink stays within the lines.
        const QRect ink = inkBox(p.image);
        // One pixel of slack allows for anti-aliasing at the block's top and bottom edges.
        QVERIFY(ink.top() >= lines.front().top - 1);
        QVERIFY(ink.bottom() <= lines.back().top + lines.back().height + 1);
        QVERIFY(ink.left() >= 0 && ink.right() < width);
    }

    void scheduleLinesStartOnNewLines() {
        // The trailing line end must not add an empty third line.
        const Painted p = paint(QStringLiteral("Schedule for Today\nAnn\n"), 1360, 788, 4);
        QCOMPARE(int(p.layout.lines.size()), 2);
        QVERIFY(p.layout.lines[1].top > p.layout.lines[0].top);
    }

    void textThatNeverFitsStopsAtFactorOne() {
        // A 3-pixel-high area cannot hold even the smallest size, so the search stops at factor 1
        // instead of going on to 0. The second case also has a width smaller than the 20-pixel
        // margin.
        QCOMPARE(paint(QStringLiteral("No room at all"), 400, 3, 4).layout.factor, 1);
        QCOMPARE(paint(QStringLiteral("Narrower than the margin"), 10, 3, 4).layout.factor, 1);
        // With a scale of 0, factor x scale would be 0, yet the pixel size comes out as 1, so a
        // usable font size is kept.
        const Painted tiny = paint(QStringLiteral("Tiny screen"), 300, 1, 0);
        QCOMPARE(tiny.layout.factor, 1);
        QCOMPARE(tiny.layout.pixelSize, 1);
    }

    void emptyTextPaintsOnlyTheWash() {
        // With no lines, the first size tried already fits, so the factor stays at the largest,
        // 20.
        const Painted p = paint(QString(), 400, 300, 4);
        QVERIFY(p.layout.lines.empty());
        QCOMPARE(p.layout.factor, 20);
        // Sampling every seventh pixel checks that the wash covers the image with no text marks on
        // it.
        for (int y = 0; y < 300; y += 7)
            for (int x = 0; x < 400; x += 7)
                QVERIFY2(isWash(p.image.pixelColor(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // TestUi collects messages and sounds instead of showing or playing them. The area given here
    // starts 24 pixels down, and the window must take exactly that rectangle.
    void createWindowCoversTheAvailableAreaAndShowAlertPlaysTheSound() {
        TestUi ui;
        App app;
        app.state().overlayScale = overlayScaleFor(800);
        app.createOverlay(QRect(0, 24, 800, 536));
        MyOverlayWindow* overlay = app.overlay();
        QVERIFY(overlay);
        QVERIFY(ui.messages.isEmpty());
        QCOMPARE(overlay->geometry(), QRect(0, 24, 800, 536));
        // These flags keep the overlay above other windows and frameless, and keep it from taking
        // input or focus.
        const Qt::WindowFlags flags = overlay->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTransparentForInput));
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        // Hidden first, so that showAlert is what makes it visible again.
        overlay->hide();

        app.showAlert(QStringLiteral("Lunch"));
        QVERIFY(overlay->isVisible());
        // What it shows is its own copy, named for screen readers and window lists.
        QCOMPARE(overlay->text(), QStringLiteral("Lunch"));
        QCOMPARE(overlay->windowTitle(), QStringLiteral("Lunch"));
        QCOMPARE(overlay->accessibleName(), QStringLiteral("Lunch"));
        // Showing the alert must not take activation away from the user's window.
        QVERIFY(!overlay->isActiveWindow());
        QCOMPARE(ui.sounds, QStringList{alertSoundPath()});

        // The sound is our own WAV file in the resources folder beside the program.
        QVERIFY(alertSoundPath().endsWith(QLatin1String("/share/tickora/Laser.wav")));
        QFile wav(alertSoundPath());
        QVERIFY(wav.open(QIODevice::ReadOnly));
        // A WAV file starts with "RIFF" and has "WAVE" at offset 8. The usual header is 44 bytes,
        // so a size over 1000 means sound data follows the header.
        const QByteArray head = wav.read(44);
        QVERIFY(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE");
        QVERIFY(wav.size() > 1000);

        app.showAlert(QStringLiteral("Tea"));  // a second one goes below and plays again
        QCOMPARE(ui.sounds.size(), 2);
        QCOMPARE(overlay->text(), QStringLiteral("Lunch\nTea"));
    }

    // Without buttons the input region is empty, so clicks pass through the whole window.
    void answerButtonsAloneTakeClicksAndKeepTheirPlace() {
        MyOverlayWindow overlay(overlayScaleFor(1360));
        overlay.setGeometry(0, 0, 1360, 768);
        QCOMPARE(overlay.inputRegion(), QList<QRect>());
        const QString dentist =
            QStringLiteral("Reminder - You have an appointment -    Dentist at 9:00 AM");
        overlay.showText(dentist);
        overlay.setAnswerButtonsShown(true);
        overlay.show();
        QPushButton* thanks = overlay.thanksButton();
        QPushButton* snooze = overlay.snoozeButton();
        QCOMPARE(thanks->text(), QStringLiteral("Thanks for the Reminder"));
        QCOMPARE(snooze->text(), QStringLiteral("Remind me again in 5 minutes"));
        QVERIFY(thanks->isVisible() && snooze->isVisible());
        // Once the buttons are shown, their two rectangles alone take input.
        QCOMPARE(overlay.inputRegion(), (QList<QRect>{thanks->geometry(), snooze->geometry()}));

        // At the foot of the wash, side by side, the text above them. Lines added to the
        // announcement leave them where they are, the text fitted above them still.
        const QRect buttons = thanks->geometry() | snooze->geometry();
        QVERIFY(QRect(0, 0, 1360, 768).contains(buttons));
        QVERIFY(buttons.bottom() > 768 - 40);
        QVERIFY(qAbs(buttons.center().x() - 680) <= 2);
        QVERIFY(!thanks->geometry().intersects(snooze->geometry()));
        // Each pass renders the window, checks that the text ends more than 10 pixels above the
        // buttons and that the buttons have not moved, and then appends a line for the next pass.
        for (int added = 0; added < 3; ++added) {
            QImage image(overlay.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            overlay.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            // Only the part above the buttons is searched, so the button labels are not counted as
            // text ink.
            const QRect ink = inkBox(image.copy(0, 0, 1360, buttons.top()));
            QVERIFY(ink.isValid());
            QVERIFY2(ink.bottom() < buttons.top() - 10, qPrintable(QString::number(ink.bottom())));
            QCOMPARE(thanks->geometry() | snooze->geometry(), buttons);
            overlay.showText(overlay.text() + QStringLiteral("\nPlumber at 9:%1 AM").arg(added));
        }

        // Each button gives its command.
        QAction thank, remind;
        // The actions are attached after construction. Each click must trigger its own action and
        // leave the other untouched.
        overlay.setAnswerActions(&thank, &remind);
        QSignalSpy thanked(&thank, &QAction::triggered);
        QSignalSpy snoozed(&remind, &QAction::triggered);
        QTest::mouseClick(thanks, Qt::LeftButton);
        QCOMPARE(thanked.count(), 1);
        QCOMPARE(snoozed.count(), 0);
        QTest::mouseClick(snooze, Qt::LeftButton);
        QCOMPARE(snoozed.count(), 1);
        QCOMPARE(thanked.count(), 1);

        // Hiding the buttons empties the input region again.
        overlay.setAnswerButtonsShown(false);
        QVERIFY(!thanks->isVisible());
        QCOMPARE(overlay.inputRegion(), QList<QRect>());
    }

    void withoutACompositorTheWashIsOpaque() {
        MyOverlayWindow overlay(overlayScaleFor(800));
        overlay.setGeometry(0, 0, 800, 500);
        overlay.showText(QStringLiteral("Dentist at 9:00 AM"));
        // Renders the background into a fresh image on each call, so a change to the composited
        // setting shows on the next call.
        const auto washAt = [&overlay](int x, int y) {
            QImage image(overlay.size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            overlay.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            return image.pixelColor(x, y);
        };
        // A new window starts out composited.
        QVERIFY(overlay.composited());
        QVERIFY(isWash(washAt(5, 5)));
        // The colour the translucent wash has over a white page.
        overlay.setComposited(false);
        // kWash at 40 per cent over white, made fully opaque: 247 x 0.4 + 255 x 0.6 ≈ 252, 230 x
        // 0.4 + 153 = 245, and 84 x 0.4 + 153 ≈ 187.
        QCOMPARE(washAt(5, 5), QColor(252, 245, 187));
        QCOMPARE(washAt(795, 495), QColor(252, 245, 187));
        // Switching back restores the translucent wash.
        overlay.setComposited(true);
        QVERIFY(isWash(washAt(5, 5)));
    }

    void aScreenReaderTakesTheWashForAnAlert() {
        MyOverlayWindow overlay(overlayScaleFor(1360));
        overlay.setGeometry(0, 0, 1360, 768);
        overlay.showText(QStringLiteral("Reminder - Dentist at 9:00 AM"));
        // The window's own accessible interface, not one of its children's, carries the alert role
        // and the text.
        QAccessibleInterface* wash = QAccessible::queryAccessibleInterface(&overlay);
        QVERIFY(wash);
        QCOMPARE(wash->role(), QAccessible::AlertMessage);
        QCOMPARE(wash->text(QAccessible::Name), QStringLiteral("Reminder - Dentist at 9:00 AM"));
    }

    // A backlog of due appointments, and one name hundreds of thousands of characters long: the
    // wash shows the beginning at the smallest size, laid out only as far as the screen goes,
    // and its title and accessible name are what it shows, not the whole text.
    void aHugeAnnouncementIsLaidOutOnlyAsFarAsItIsSeen_data() {
        QTest::addColumn<QString>("text");
        QStringList backlog;
        // Twenty thousand alert lines joined by line ends, and next to them a single run of
        // 300,000 letters with no space to break at.
        for (int i = 0; i < 20000; ++i)
            backlog << QStringLiteral(
                           "Reminder - You have an appointment - note   Dentist %1 "
                           "at 9:00 AM")
                           .arg(i);
        QTest::newRow("20,000 due appointments") << backlog.join(u'\n');
        QTest::newRow("one very long name") << QString(300000, u'W');
    }

    void aHugeAnnouncementIsLaidOutOnlyAsFarAsItIsSeen() {
        QFETCH(QString, text);
        MyOverlayWindow overlay(overlayScaleFor(1360));
        overlay.setGeometry(0, 0, 1360, 768);
        // The window and paint() lay out the same text on the same 1360 x 768 area, so the
        // window's title can be checked against the painted layout.
        overlay.showText(text);
        const Painted p = paint(text, 1360, 768, overlayScaleFor(1360));
        const auto& lines = p.layout.lines;
        // Factor 1 with a top of 0 means even the smallest size overflows, so the block starts at
        // the top instead of being centred.
        QCOMPARE(p.layout.factor, 1);
        QCOMPARE(lines.front().start, 0);
        QCOMPARE(lines.front().top, 0.0);
        for (size_t i = 1; i < lines.size(); ++i) QCOMPARE(lines[i].start, lines[i - 1].end);
        // The last line reaches the foot; none starts below it.
        QVERIFY(lines.back().top < 768);
        QVERIFY(lines.back().top + lines.back().height >= 768);
        // The text up to the end of the last laid-out line is what can be seen. Being shorter than
        // the whole text shows that layout stopped at the foot of the screen.
        const QString shown = text.left(lines.back().end);
        QVERIFY(shown.size() < text.size());
        QCOMPARE(overlay.windowTitle(), shown);
        QCOMPARE(overlay.accessibleName(), shown);
    }

    // The text is laid out piece by piece; its lines are those of a layout of the whole.
    void piecesBreakLikeTheWholeText() {
        QString text;
        // Paragraphs longer than the first piece, so that pieces are cut inside them.
        for (int i = 0; text.size() < 12000; ++i)
            text += (i % 200 == 199) ? QStringLiteral("Birthday\n")
                                     : QStringLiteral("Meeting with the team ");
        const Painted p = paint(text, 1360, 768, 4);
        // More than 8000 characters are shown, so the comparison runs across at least one
        // paragraph break.
        QVERIFY(p.layout.lines.back().end > 8000);
        QString whole = text;
        // QTextLayout breaks at a line separator but not at a plain line end, so the reference
        // layout gets its forced breaks at the same places.
        whole.replace(u'\n', QChar::LineSeparator);
        QTextLayout reference(whole, boldAt(p.layout.pixelSize), &p.image);
        QTextOption option;
        // Words wider than the line are broken anywhere, which the overlay's lines must match for
        // unbroken text.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        reference.setTextOption(option);
        reference.beginLayout();
        for (const overlay::Line& line : p.layout.lines) {
            QTextLine expected = reference.createLine();
            QVERIFY(expected.isValid());
            // Each overlay line gets its own reference line, made in order and given the screen
            // width less the 20-pixel left margin.
            expected.setLineWidth(1360 - 20);
            QCOMPARE(line.start, expected.textStart());
            QCOMPARE(line.end, expected.textStart() + expected.textLength());
        }
        reference.endLayout();
    }

    void noScreenAreaMeansNoOverlayAndStartUpGoesOn() {
        TestUi ui;
        App app;
        // An empty rectangle means no screen area is available.
        app.createOverlay(QRect());
        QCOMPARE(ui.messages, QStringList{QStringLiteral("Can't create overlay window!")});
        QVERIFY(!app.overlay());
        // The alert sound still plays even though there is no window to show the text in.
        app.showAlert(QStringLiteral("Lunch"));  // the sound still plays
        QCOMPARE(ui.sounds.size(), 1);
    }
};

TICKORA_TEST_MAIN(OverlayTest)
#include "overlay_qtest.moc"
