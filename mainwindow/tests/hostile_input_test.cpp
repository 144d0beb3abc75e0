// Hostile input typed and pasted into the real window: huge texts, control and bidirectional
// characters, format directives, counts at the ends of the 32-bit range and stocks at the
// 500-position limit. Every press of "Lösung" ends with a result or a clear message.
#include "testing/answer_box.h"
#include "testing/row_texts.h"
#include "mainwindow/spin_edit.h"
#include "mainwindow/string_grid.h"
#include "mainwindow/unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int unchanged = -1; // the solution table keeps the 100 columns it was created with
constexpr qsizetype megabyte = 1 << 20;
constexpr QChar zeroWidthSpace{0x200B};
constexpr QChar ellipsis{0x2026};

// A short text of characters that reach a line edit as typed keys; everything else arrives
// by paste.
bool typeable(const QString &text)
{
    return text.size() < 100 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u' ' && c <= u'~'; });
}

QString invalid(const QString &text)
{
    return "'" + text + "' is not a valid integer value.";
}

// The box may shorten a long text in its middle and add invisible break opportunities; all
// that it shows must still be the message's own characters, in order.
bool showsMessage(QString shown, const QString &message)
{
    shown.remove(zeroWidthSpace);
    if (shown == message)
        return true;
    const qsizetype cut = shown.indexOf(ellipsis);
    return message.size() > 1000 && cut > 0 && message.startsWith(shown.left(cut))
        && message.endsWith(shown.mid(cut + 1)) && shown.size() < 1000;
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void solveOnHostileInput_data();
    void solveOnHostileInput();
    void countFieldStopsAtTheLimits_data();
    void countFieldStopsAtTheLimits();

private:
    void enterCell(int col, const QString &text);
    void enterCountField(const QString &text);
    // Into the focused line edit, replacing its whole text.
    static void replaceText(QLineEdit *edit, const QString &text);
    // Clicks "Lösung"; what the box that the click opened showed, if one did.
    SeenBox solve();
    QStringList stockTexts() const;
    QStringList solutionRow(int row) const;
    void verifyChain(const QStringList &stock) const;

    std::unique_ptr<TForm1> form;
};

void HostileInputTest::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void HostileInputTest::cleanup()
{
    form.reset();
}

void HostileInputTest::replaceText(QLineEdit *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    if (typeable(text)) {
        QTest::keyClicks(edit, text);
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
}

void HostileInputTest::enterCell(int col, const QString &text)
{
    TStringGrid *grid = form->SG_Wimpelsorten;
    const QRect cell = grid->visualRect(grid->model()->index(0, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    if (!grid->cellEditor())
        QTest::keyClick(grid, Qt::Key_F2);
    QVERIFY(grid->cellEditor());
    replaceText(grid->cellEditor(), text);
}

void HostileInputTest::enterCountField(const QString &text)
{
    TSpinEdit *field = form->SpE_Anzahl;
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
    QCOMPARE(QApplication::focusWidget(), field);
    replaceText(field, text);
}

SeenBox HostileInputTest::solve()
{
    return answerBox([this] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
}

QStringList HostileInputTest::stockTexts() const
{
    return rowTexts(*form->SG_Wimpelsorten, 1, 10);
}

QStringList HostileInputTest::solutionRow(int row) const
{
    return rowTexts(*form->SG_Loesung, row, form->SG_Loesung->colCount());
}

// Positions numbered from 1, no two equal neighbours, no kind more often than its count.
void HostileInputTest::verifyChain(const QStringList &stock) const
{
    const QStringList positions = solutionRow(0);
    const QStringList kinds = solutionRow(1);
    std::array<int, 11> used{};
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        QCOMPARE(positions[i], QString::number(i + 1));
        const int kind = kinds[i].toInt();
        QVERIFY2(kind >= 1 && kind <= 10, qPrintable(kinds[i]));
        QVERIFY(i == 0 || kinds[i - 1] != kinds[i]);
        QVERIFY(++used[kind] <= stock[kind - 1].toInt());
    }
}

void HostileInputTest::solveOnHostileInput_data()
{
    QTest::addColumn<QStringList>("stock"); // cells not listed are emptied
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");   // empty: no box
    QTest::addColumn<int>("colCount");      // of the solution table afterwards
    QTest::addColumn<QStringList>("kinds"); // row 1 of the solution table, where listed

    const QString big(megabyte, u'7');
    const QString tooMany = QStringLiteral("Zu viele Wimpel: eine Kette hat höchstens 500 Plätze.");
    const QString highest = QStringLiteral("2147483647");
    const QString lowest = QStringLiteral("-2147483648");
    const QStringList chainOfThree{"1", "2", "1"};
    auto invalidThird = [](const QString &text) { return QStringList{"2", "1", text, "4"}; };

    QTest::newRow("1 MB in a cell") << invalidThird(big) << "10" << invalid(big) << unchanged << QStringList{};
    QTest::newRow("1 MB in the count field") << QStringList{"2", "1"} << big << "" << 1 << QStringList{""};
    QTest::newRow("control characters") << invalidThird("\x01\x02\x1b[0m\x7f") << "10"
                                        << invalid("\x01\x02\x1b[0m\x7f") << unchanged << QStringList{};
    QTest::newRow("tab") << invalidThird("\t5") << "10" << invalid("\t5") << unchanged << QStringList{};
    QTest::newRow("line break") << invalidThird("3\n4") << "10" << invalid("3\n4") << unchanged << QStringList{};
    const QString nul = QString::fromUtf8("4\0" "2", 3);
    QTest::newRow("NUL") << invalidThird(nul) << "10" << invalid(nul) << unchanged << QStringList{};
    QTest::newRow("right-to-left override") << invalidThird(u"\u202E12\u202C"_qs) << "10"
                                            << invalid(u"\u202E12\u202C"_qs) << unchanged << QStringList{};
    QTest::newRow("Hebrew") << invalidThird(u"\u05E9\u05DC\u05D5\u05DD 3"_qs) << "10"
                            << invalid(u"\u05E9\u05DC\u05D5\u05DD 3"_qs) << unchanged << QStringList{};
    QTest::newRow("Arabic-Indic digits") << invalidThird(u"\u0661\u0662"_qs) << "10" << invalid(u"\u0661\u0662"_qs)
                                         << unchanged << QStringList{};
    QTest::newRow("combining accent") << invalidThird(u"3\u0301"_qs) << "10" << invalid(u"3\u0301"_qs) << unchanged
                                      << QStringList{};
    QTest::newRow("format directives") << invalidThird("%s%n%x") << "10" << invalid("%s%n%x") << unchanged
                                       << QStringList{};
    QTest::newRow("braces") << invalidThird("{}") << "10" << invalid("{}") << unchanged << QStringList{};
    QTest::newRow("markup") << invalidThird("<b>1</b>") << "10" << invalid("<b>1</b>") << unchanged
                            << QStringList{};
    QTest::newRow("just beyond the range") << invalidThird("2147483648") << "10" << invalid("2147483648")
                                           << unchanged << QStringList{};

    QTest::newRow("highest counts in three cells") << QStringList{highest, highest, highest} << "3" << tooMany
                                                   << unchanged << QStringList{};
    QTest::newRow("lowest counts in three cells") << QStringList{lowest, lowest, lowest, "1"} << "4" << ""
                                                  << unchanged << QStringList{};
    QTest::newRow("highest and lowest summing below zero")
        << QStringList{highest, lowest, highest, lowest} << "4" << "" << unchanged << QStringList{};
    QTest::newRow("highest and lowest summing to zero")
        << QStringList{highest, "-2147483647", "1", "-1"} << "4" << "" << 1 << QStringList{""};

    QTest::newRow("count field highest") << QStringList{"2", "1"} << highest << "" << 3 << chainOfThree;
    QTest::newRow("count field lowest") << QStringList{"2", "1"} << lowest << "" << 1 << QStringList{""};
    QTest::newRow("count field beyond the range") << QStringList{"2", "1"} << "2147483648" << "" << 1
                                                  << QStringList{""};

    QStringList fifties(10, "50");
    QTest::newRow("500 pennants") << fifties << "10" << "" << 500 << QStringList{};
    fifties[0] = "51";
    QTest::newRow("501 pennants") << fifties << "10" << tooMany << unchanged << QStringList{};
}

void HostileInputTest::solveOnHostileInput()
{
    QFETCH(QStringList, stock);
    QFETCH(QString, count);
    QFETCH(QString, message);
    QFETCH(int, colCount);
    QFETCH(QStringList, kinds);

    stock.resize(10);
    for (int col = 0; col < 10; ++col)
        enterCell(col, stock[col]);
    enterCountField(count);
    QCOMPARE(stockTexts(), stock);
    QCOMPARE(form->SpE_Anzahl->text(), count);

    const SeenBox box = solve();
    if (message.isEmpty()) {
        QVERIFY2(!box.shown, qPrintable(box.text.left(200)));
    } else {
        QVERIFY(box.shown);
        QVERIFY2(showsMessage(box.text, message), qPrintable(box.text.left(200)));
        QCOMPARE(box.format, Qt::PlainText);
        // Qt places a dialog by its own rectangle; the frame around it is the window system's.
        QVERIFY(box.screen.contains(box.geometry));
    }

    if (colCount == unchanged) {
        QCOMPARE(form->SG_Loesung->colCount(), 100);
        QCOMPARE(solutionRow(1).join(QString()), QString());
    } else {
        QCOMPARE(form->SG_Loesung->colCount(), colCount);
        if (!kinds.isEmpty())
            QCOMPARE(solutionRow(1), kinds);
        if (colCount > 1)
            verifyChain(stock);
    }
    QCOMPARE(stockTexts(), stock);
    QCOMPARE(form->SpE_Anzahl->text(), count);
    QVERIFY(form->isVisible());
}

void HostileInputTest::countFieldStopsAtTheLimits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("upwards");
    QTest::addColumn<bool>("byButton"); // else by the arrow key
    QTest::addColumn<int>("colCount");  // of the solution table for the stock 2, 1

    QTest::newRow("highest, Up key") << "2147483647" << true << false << 3;
    QTest::newRow("highest, up button") << "2147483647" << true << true << 3;
    QTest::newRow("lowest, Down key") << "-2147483648" << false << false << 1;
    QTest::newRow("lowest, down button") << "-2147483648" << false << true << 1;
}

void HostileInputTest::countFieldStopsAtTheLimits()
{
    QFETCH(QString, start);
    QFETCH(bool, upwards);
    QFETCH(bool, byButton);
    QFETCH(int, colCount);

    enterCell(0, "2");
    enterCell(1, "1");
    for (int col = 2; col < 10; ++col)
        enterCell(col, "");
    enterCountField(start);
    for (int step = 0; step < 3; ++step) {
        if (byButton)
            QTest::mouseClick(upwards ? form->SpE_Anzahl->upButton() : form->SpE_Anzahl->downButton(),
                              Qt::LeftButton);
        else
            QTest::keyClick(form->SpE_Anzahl, upwards ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(form->SpE_Anzahl->text(), start);
    }

    QVERIFY(!solve().shown);
    QCOMPARE(form->SG_Loesung->colCount(), colCount);
    QCOMPARE(form->SpE_Anzahl->text(), start);
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
