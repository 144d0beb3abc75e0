// The error box's text fitting: which characters break lines, the exact line and character
// limits of the head and tail, surrogate pairs at a cut, the break hints and the room that
// a screen gives.
#include "errorreport/message_fitting.h"

#include <QApplication>
#include <QFontMetricsF>

#include <QTest>
#include <cmath>

using namespace wimpel;

namespace {

constexpr QChar ellipsis{0x2026};
constexpr QChar zeroWidthSpace{0x200B};
const QString pair = QStringLiteral("𝐀"); // one character, two UTF-16 units

QString withoutBreakHints(QString text)
{
    return text.remove(zeroWidthSpace);
}

// n lines of one "x" each.
QString lines(int n)
{
    return QStringLiteral("x\n").repeated(n - 1) + u'x';
}

} // namespace

class MessageFittingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lineBreaks_data();
    void lineBreaks();
    void lineLimit_data();
    void lineLimit();
    void characterLimit_data();
    void characterLimit();
    void breakHints_data();
    void breakHints();
    void breakHintsKeepPairs();
    void runWidth_data();
    void runWidth();
    void messageRoom_data();
    void messageRoom();

private:
    QFont font = QApplication::font();
    int lineHeight = 0;
    qreal advance = 0;
};

void MessageFittingTest::initTestCase()
{
    lineHeight = laidOutSize(QStringLiteral("x"), font, 300).height();
    advance = QFontMetricsF(font).horizontalAdvance(u'x');
    QVERIFY(lineHeight > 0 && advance > 0);
    QCOMPARE(laidOutSize(lines(3), font, 300).height(), 3 * lineHeight);
}

void MessageFittingTest::lineBreaks_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("breaks");

    QTest::newRow("line feed") << "\n" << true;
    QTest::newRow("carriage return, line feed") << "\r\n" << true;
    QTest::newRow("line separator") << QString(QChar::LineSeparator) << true;
    QTest::newRow("carriage return") << "\r" << true;
    QTest::newRow("vertical tab") << "\v" << false;
    QTest::newRow("form feed") << "\f" << false;
    QTest::newRow("next line") << QString(QChar(0x85)) << false;
    QTest::newRow("paragraph separator") << QString(QChar::ParagraphSeparator) << true;
    QTest::newRow("tab") << "\t" << false;
}

// Ten characters apart by the separator in a room of nine lines: shortened exactly when the
// label breaks the line there.
void MessageFittingTest::lineBreaks()
{
    QFETCH(QString, separator);
    QFETCH(bool, breaks);
    const QString text = QString(u'x' + separator).repeated(9) + u'x';
    const QString shown = fittedMessage(text, font, {300, 300, 9 * lineHeight});
    QCOMPARE(shown.contains(ellipsis), breaks);
    QCOMPARE(withoutBreakHints(shown) == text, !breaks);
}

void MessageFittingTest::lineLimit_data()
{
    QTest::addColumn<int>("textLines");
    QTest::addColumn<int>("roomLines");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one line under") << 6 << 7 << lines(6);
    QTest::newRow("at the limit") << 7 << 7 << lines(7);
    QTest::newRow("one line over") << 8 << 7 << QString(lines(4) + ellipsis + lines(4));
    QTest::newRow("far over") << 300 << 7 << QString(lines(4) + ellipsis + lines(4));
    // An even room: one more character would start a line in the head and the tail at once.
    QTest::newRow("even room") << 8 << 6 << QString(lines(3) + ellipsis + lines(3));
    QTest::newRow("three lines of room") << 8 << 3 << QString(lines(2) + ellipsis + lines(2));
    QTest::newRow("one line of room") << 8 << 1 << QString(QStringLiteral("x") + ellipsis + u'x');
}

// The head and the tail keep the most lines that fit; they meet on the line of the "…".
void MessageFittingTest::lineLimit()
{
    QFETCH(int, textLines);
    QFETCH(int, roomLines);
    QFETCH(QString, shown);
    QCOMPARE(fittedMessage(lines(textLines), font, {300, 300, roomLines * lineHeight}), shown);
}

void MessageFittingTest::characterLimit_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const QString head(shownEndChars, u'a');
    const QString tail(shownEndChars, u'z');
    QTest::newRow("one under twice the end") << QString(head + tail.mid(1)) << QString(head + tail.mid(1));
    QTest::newRow("twice the end") << QString(head + tail) << QString(head + tail);
    QTest::newRow("one over") << QString(head + u'm' + tail) << QString(head + ellipsis + tail);
    QTest::newRow("far over") << QString(head + QString(5000, u'm') + tail) << QString(head + ellipsis + tail);
    // A pair across either cut stays out whole.
    const QString headBeforePair = head.left(shownEndChars - 1);
    const QString tailAfterPair = tail.left(shownEndChars - 1);
    QTest::newRow("pairs across both cuts")
        << QString(headBeforePair + pair + u'm' + pair + tailAfterPair)
        << QString(headBeforePair + ellipsis + tailAfterPair);
    QTest::newRow("pairs just inside both cuts")
        << QString(head.left(shownEndChars - 2) + pair + u'm' + pair + tail.left(shownEndChars - 2))
        << QString(head.left(shownEndChars - 2) + pair + ellipsis + pair + tail.left(shownEndChars - 2));
    // clang-format on
}

// In a room that holds any of these texts, only the character limits decide.
void MessageFittingTest::characterLimit()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(withoutBreakHints(fittedMessage(text, font, {300, 300, 1 << 20})), shown);
}

void MessageFittingTest::breakHints_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthInX"); // the width, in advances of "x"
    QTest::addColumn<QString>("hinted"); // "|" marks a hint

    QTest::newRow("run as wide as the width") << "xxxxx" << 5 << "xxxxx";
    QTest::newRow("one wider") << "xxxxxx" << 5 << "xxxxx|x";
    QTest::newRow("three widths") << QString(15, u'x') << 5 << "xxxxx|xxxxx|xxxxx";
    QTest::newRow("a space ends the run") << "xxxx xxxx" << 5 << "xxxx xxxx";
    QTest::newRow("a tab ends the run") << "xxxx\txxxx" << 5 << "xxxx\txxxx";
    QTest::newRow("a line break ends the run") << "xxxx\nxxxx" << 5 << "xxxx\nxxxx";
    QTest::newRow("no hint before a combining mark") << QStringLiteral("xxxxx\u0301x") << 5 << QStringLiteral("xxxxx\u0301|x");
    // clang-format on
}

void MessageFittingTest::breakHints()
{
    QFETCH(QString, text);
    QFETCH(int, widthInX);
    QFETCH(QString, hinted);
    QCOMPARE(withBreakHints(text, font, int(std::ceil(widthInX * advance))),
             QString(hinted).replace(u'|', zeroWidthSpace));
}

// However narrow the width, a hint never stands inside a pair.
void MessageFittingTest::breakHintsKeepPairs()
{
    const QString text = pair.repeated(50);
    const QString hinted = withBreakHints(text, font, 1);
    QCOMPARE(withoutBreakHints(hinted), text);
    QCOMPARE(hinted.count(zeroWidthSpace), 49);
    for (qsizetype i = 0; i + 1 < hinted.size(); ++i)
        QVERIFY(!(hinted.at(i).isHighSurrogate() && !hinted.at(i + 1).isLowSurrogate()));
}

void MessageFittingTest::runWidth_data()
{
    QTest::addColumn<int>("runInX");
    QTest::addColumn<bool>("hinted");

    QTest::newRow("wider than the lines, as wide as a run may be") << 40 << false;
    QTest::newRow("one wider") << 41 << true;
}

// Lines wrap at the line width, but a run as wide as the run width stays whole.
void MessageFittingTest::runWidth()
{
    QFETCH(int, runInX);
    QFETCH(bool, hinted);
    const QString text = QString(runInX, u'x') + QStringLiteral(" end");
    const MessageRoom room{int(std::ceil(20 * advance)), int(std::ceil(40 * advance)), 1 << 20};
    const QString shown = fittedMessage(text, font, room);
    QCOMPARE(shown.contains(zeroWidthSpace), hinted);
    QCOMPARE(withoutBreakHints(shown), text);
}

void MessageFittingTest::messageRoom_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("runWidth");
    QTest::addColumn<int>("height");

    QTest::newRow("offscreen screen") << QSize(800, 800) << 300 << 400 << 640;
    QTest::newRow("half the width, just under the box's limit") << QSize(998, 768) << 399 << 499 << 608;
    QTest::newRow("half the width at the box's limit") << QSize(1000, 768) << 400 << 500 << 608;
    QTest::newRow("wider: the box's limit") << QSize(1280, 1024) << 400 << 500 << 864;
}

void MessageFittingTest::messageRoom()
{
    QFETCH(QSize, screen);
    QFETCH(int, lineWidth);
    QFETCH(int, runWidth);
    QFETCH(int, height);
    QCOMPARE(::messageRoom(screen), (MessageRoom{lineWidth, runWidth, height}));
}

QTEST_MAIN(MessageFittingTest)
#include "message_fitting_test.moc"
