// The application title, the full-stop rule and the error box of the default exception report.
#include "errorreport/error_report.h"
#include "testing/answer_box.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <functional>
#include <stdexcept>

using namespace wimpel;

using Handler = std::function<void()>;
// Lets runReported_data declare a column of handlers and QFETCH read them back.
Q_DECLARE_METATYPE(Handler)

namespace {

// Takes out the U+200B characters that withBreakHints puts in, so that a shown text can be
// compared with its message. The argument is a copy, since remove changes the string in place.
QString withoutBreakHints(QString text)
{
    return text.remove(QChar(0x200B));
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot with the same name and
// "_data". The slots hide the functions of the same name under test, which is why those are called
// with a leading "::".
class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void applicationTitle_data();
    void applicationTitle();
    void literalWindowTitle_data();
    void literalWindowTitle();
    void reportText_data();
    void reportText();
    void box_data();
    void box();
    void runReported_data();
    void runReported();
    void hugeMessageFits_data();
    void hugeMessageFits();

private:
    // Parent of the boxes in the tests; reportException also takes the screen to fit from it.
    QWidget window;
};

// Runs once before the other tests; if the window is not exposed, they are not run.
void ErrorReportTest::initTestCase()
{
    window.resize(400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void ErrorReportTest::applicationTitle_data()
{
    // clang-format off
    QTest::addColumn<QString>("startedFile");
    QTest::addColumn<QString>("title");

    // No full stop in the name: the whole name is kept.
    QTest::newRow("path") << "/usr/bin/wimpel" << "wimpel";
    QTest::newRow("upper case") << "PROG.V2" << "Prog";
    QTest::newRow("several full stops") << "./My.Tool.exe" << "My";
    // The folder is cut off before the full stop is looked for, else the title would be "old".
    QTest::newRow("full stop in a folder") << "old.d/WIMPEL" << "Wimpel";
    // The first character is kept as it is, not raised to upper case.
    QTest::newRow("first character lower case") << "xWIMPEL" << "xwimpel";
    QTest::newRow("trailing full stop") << "wimpel." << "wimpel";
    QTest::newRow("umlauts") << "ÄRGER.EXE" << "Ärger";
    // The first character takes two UTF-16 units, so lowering starts at the third.
    QTest::newRow("first character beyond 16 bits") << "𝐀BC" << "𝐀bc";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("folder only") << "/usr/bin/" << "";
    // The full stop is at index 0, which leaves nothing before it.
    QTest::newRow("starts with a full stop") << "/opt/.Wimpel" << "";
    // clang-format on
}

void ErrorReportTest::applicationTitle()
{
    QFETCH(QString, startedFile);
    QFETCH(QString, title);
    QCOMPARE(::applicationTitle(startedFile), title);
}

// One column is enough: the title put in is also the one expected back.
void ErrorReportTest::literalWindowTitle_data()
{
    QTest::addColumn<QString>("title");

    QTest::newRow("placeholder inside") << "Foo[*]bar";
    QTest::newRow("placeholder alone") << "[*]";
    QTest::newRow("two placeholders") << "[*][*]";
    // Doubling turns three placeholders into six, which Qt reads as three literal ones; an odd run
    // would leave one as the marker.
    QTest::newRow("three placeholders") << "[*][*][*]";
    QTest::newRow("placeholders apart") << "a[*]b[*]c";
    QTest::newRow("nested brackets") << "[[*]*]";
    QTest::newRow("no placeholder") << "wimpel";
}

// What the window system is given as the title is the title itself.
void ErrorReportTest::literalWindowTitle()
{
    QFETCH(QString, title);
    QWidget widget;
    widget.setWindowTitle(::literalWindowTitle(title));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The handle belongs to the native window, which exists only after show; its title is what Qt
    // made of the doubled placeholders.
    QCOMPARE(widget.windowHandle()->title(), title);
}

void ErrorReportTest::reportText_data()
{
    // clang-format off
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("letter") << "x" << "x.";
    QTest::newRow("full stop") << "a." << "a.";
    QTest::newRow("exclamation mark") << "ends!" << "ends!";
    // The codes around the limit: "-" is 0x2D, "." is 0x2E and "/" is 0x2F, so only the slash gets
    // a full stop.
    QTest::newRow("minus, just below") << "a-" << "a-";
    QTest::newRow("slash, just above") << "a/" << "a/.";
    QTest::newRow("percent sign") << "100%" << "100%";
    QTest::newRow("apostrophe") << "'1 '" << "'1 '";
    // A blank is 0x20, below the full stop, so nothing is appended even though the text ends
    // without punctuation.
    QTest::newRow("blank last") << "x " << "x ";
    QTest::newRow("umlaut") << "Grüß" << "Grüß.";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void ErrorReportTest::reportText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(::reportText(message), text);
}

void ErrorReportTest::box_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("not an integer") << QByteArray("'x' is not a valid integer value")
                                    << "'x' is not a valid integer value.";
    QTest::newRow("format characters") << QByteArray("'100%s' is not a valid integer value")
                                       << "'100%s' is not a valid integer value.";
    QTest::newRow("markup") << QByteArray("'<b>x</b>' is not a valid integer value")
                            << "'<b>x</b>' is not a valid integer value.";
    // The lengths are given because a literal would otherwise end at the NUL: 9 bytes go in, and
    // 10 characters come out with the full stop.
    QTest::newRow("NUL and control characters") << QByteArray("'a\0b\t\x01' x", 9)
                                                << QString::fromUtf8("'a\0b\t\x01' x.", 10);
    QTest::newRow("right to left") << QByteArray("'שלום' is not a valid integer value")
                                   << "'שלום' is not a valid integer value.";
    // Texts that fit on the screen are shown whole, without break hints.
    const QByteArray digits(45, '7');
    QTest::newRow("long number") << QByteArray("'" + digits + "' is not a valid integer value")
                                 << QString("'" + digits + "' is not a valid integer value.");
    // 12 characters 40 times make 480, under the 800 that may be shown whole. The last one is a
    // blank, so no full stop is added and the text equals the message.
    const QByteArray words = QByteArray("a few words ").repeated(40);
    QTest::newRow("480 characters") << words << QString(words);
    // clang-format on
}

void ErrorReportTest::box()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, text);
    const SeenBox seen = answerBox([&] { reportException(&window, message.toStdString()); });
    QVERIFY(seen.shown);
    // The title comes from the started file's name, so this holds only while the test program is
    // called error_report_test.
    QCOMPARE(seen.title, "error_report_test");
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QList{QMessageBox::Ok});
    // Compared without removing break hints, so a hint put into one of these short texts would
    // fail here.
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText);
}

void ErrorReportTest::runReported_data()
{
    QTest::addColumn<Handler>("body");
    QTest::addColumn<QString>("text");

    // The message has 34 bytes with the NUL, and 35 with the full stop. It arrives whole because
    // runReported takes message() for this type; what() would end after "'a".
    QTest::newRow("program's exception, NUL inside")
        << Handler([] { throw wimpel::EConvertError(std::string("'a\0b' is not a valid integer value", 34)); })
        << QString::fromUtf8("'a\0b' is not a valid integer value.", 35);
    QTest::newRow("standard exception") << Handler([] { throw std::runtime_error("plain"); }) << "plain.";
    // An int is no std::exception, so it reaches the last handler and its fixed text.
    QTest::newRow("anything else") << Handler([] { throw 42; }) << "Unbekannter Fehler.";
}

// The exception ends in the box, and the code after runReported goes on.
void ErrorReportTest::runReported()
{
    QFETCH(Handler, body);
    QFETCH(QString, text);
    bool wentOn = false;
    const SeenBox seen = answerBox([&] {
        ::runReported(&window, body);
        wentOn = true;
    });
    QCOMPARE(seen.text, text);
    QVERIFY(wentOn);
    // A body that throws nothing must bring up no box.
    QVERIFY(!answerBox([&] { ::runReported(&window, [] {}); }).shown);
}

// Each message must be too large for the screen, since the test expects an ellipsis in every row.
void ErrorReportTest::hugeMessageFits_data()
{
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("unbroken") << QByteArray(1 << 20, 'x');
    QTest::newRow("words") << QByteArray("word ").repeated(1 << 18);
    QTest::newRow("lines") << QByteArray("7\n").repeated(1 << 19);
    QTest::newRow("two-byte characters") << QByteArray("ü").repeated(1 << 19);
    // With 500 characters this and the next two rows, of 600 each, stay under the limit of 800, so
    // the whole text is tried first and only its laid-out size forces the shortening.
    QTest::newRow("500 tabs") << QByteArray(500, '\t');
    QTest::newRow("tabs between digits") << QByteArray("7\t").repeated(300);
    QTest::newRow("tabs and line breaks") << QByteArray("\t\n").repeated(300);
    QTest::newRow("wide characters") << QByteArray("字").repeated(3000);
    QTest::newRow("wide words") << QByteArray("WWWWWWWW ").repeated(400);
    QTest::newRow("narrow characters") << QByteArray("il.").repeated(5000);
    // Each "e" is followed by a combining acute accent, before which no break hint may be put.
    QTest::newRow("combining marks") << QByteArray("e\xcc\x81").repeated(5000);
    // Every character is a surrogate pair, so a cut at an odd unit has to move by one.
    QTest::newRow("characters beyond 16 bits") << QByteArray("\xf0\x9d\x90\x80").repeated(3000);
}

// The box, its OK button included, stands within the screen and shows the message's head
// and tail.
void ErrorReportTest::hugeMessageFits()
{
    QFETCH(QByteArray, message);
    const SeenBox seen = answerBox([&] { reportException(&window, message.toStdString()); });
    QVERIFY(seen.screen.contains(seen.frame));
    QVERIFY(seen.screen.contains(seen.okButton));
    const QString full = ::reportText(QString::fromUtf8(message));
    // Hints may stand within the first or last ten characters of an unbroken run and would spoil
    // the comparisons below.
    const QString shown = withoutBreakHints(seen.text);
    // At most 400 units from each end and the ellipsis remain, 801 in all.
    QVERIFY(shown.size() < 1000);
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.startsWith(full.left(10)));
    // The end is taken from the reported text, so an appended full stop must survive the
    // shortening.
    QVERIFY(shown.endsWith(full.right(10)));
}

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
