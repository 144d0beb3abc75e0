// Hostile input typed and pasted into the real window: huge texts, control and bidirectional
// characters, format directives, counts at the ends of the 32-bit range and stocks at the
// 500-position limit. Every press of "Lösung" ends with a result or a clear message.
#include "mainwindow/tests/shown_form.h"
#include "testing/answer_box.h"
#include "testing/plain_search.h"
#include "testing/row_texts.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace wimpel;

namespace {

constexpr qsizetype megabyte = 1 << 20;
const QString highest = QStringLiteral("2147483647");
const QString lowest = QStringLiteral("-2147483648");
constexpr QChar zeroWidthSpace{0x200B};
constexpr QChar ellipsis{0x2026};

// A short text of characters that reach a line edit as typed keys; everything else arrives
// by paste.
bool typeable(const QString &text)
{
    return text.size() < 100 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u' ' && c <= u'~'; });
}

// The least chain of fifty pennants of each of the ten kinds, by the plain search.
QStringList leastChainOfFiftyEach()
{
    wimpel::StockModel model;
    model.Bestand.values.fill(50);
    model.Anzahl = 10;
    wimpel::PlainSearch search{model, 1'000'000};
    wimpel::TErgebnis ergebnis;
    search.Suche(ergebnis.Folge, 1, ergebnis);
    QStringList kinds;
    for (int position = 1; ergebnis.Gefunden && position <= 500; ++position)
        kinds << QString::number(ergebnis.Folge[position]);
    return kinds;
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

    void solveRejectsText_data();
    void solveRejectsText();
    void solveRejectsTooManyPennants_data();
    void solveRejectsTooManyPennants();
    void solveFindsNoChain_data();
    void solveFindsNoChain();
    void solveShowsChain_data();
    void solveShowsChain();
    void countFieldStopsAtTheLimits_data();
    void countFieldStopsAtTheLimits();

private:
    void enterCell(int col, const QString &text);
    void enterCountField(const QString &text);
    // Every stock cell (those not listed emptied) and the count field, typed or pasted.
    void enterStock(QStringList stock, const QString &count);
    // Into the focused line edit, replacing its whole text.
    static void replaceText(QLineEdit *edit, const QString &text);
    // Clicks "Lösung"; what the box that the click opened showed, if one did.
    SeenBox solve();
    QStringList stockTexts() const;
    QStringList solutionRow(int row) const;
    static void verifyBox(const SeenBox &box, const QString &message);
    // The solution table as the window created it: 100 empty columns.
    void verifySolutionUnchanged() const;
    void verifyInputKept(QStringList stock, const QString &count) const;

    std::unique_ptr<TForm1> form;
};

void HostileInputTest::init()
{
    QVERIFY(showNewForm(form));
}

void HostileInputTest::cleanup()
{
    form.reset();
}

void HostileInputTest::replaceText(QLineEdit *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    const bool cellBreaks = text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r');
    if (typeable(text)) {
        QTest::keyClicks(edit, text);
    } else if (cellBreaks && !qobject_cast<TSpinEdit *>(edit)) {
        // A cell editor pastes tabs and line breaks into the cells; an input method still
        // brings them into the one cell.
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QApplication::sendEvent(edit, &committed);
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

void HostileInputTest::enterStock(QStringList stock, const QString &count)
{
    stock.resize(10);
    for (int col = 0; col < 10; ++col)
        enterCell(col, stock[col]);
    enterCountField(count);
    verifyInputKept(stock, count);
}

void HostileInputTest::verifyBox(const SeenBox &box, const QString &message)
{
    QVERIFY(box.shown);
    QVERIFY2(showsMessage(box.text, message), qPrintable(box.text.left(200)));
    QCOMPARE(box.format, Qt::PlainText);
    // Qt places a dialog by its own rectangle; the frame around it is the window system's.
    QVERIFY(box.screen.contains(box.geometry));
}

void HostileInputTest::verifySolutionUnchanged() const
{
    QCOMPARE(form->SG_Loesung->colCount(), 100);
    QCOMPARE(solutionRow(0).join(QString()), QString());
    QCOMPARE(solutionRow(1).join(QString()), QString());
}

void HostileInputTest::verifyInputKept(QStringList stock, const QString &count) const
{
    stock.resize(10);
    QCOMPARE(stockTexts(), stock);
    QCOMPARE(form->SpE_Anzahl->text(), count);
    QVERIFY(form->isVisible());
}

void HostileInputTest::solveRejectsText_data()
{
    // clang-format off
    QTest::addColumn<QString>("text"); // in the cell of kind 3, between valid counts

    QTest::newRow("1 MB") << QString(megabyte, u'7');
    QTest::newRow("control characters") << "\x01\x02\x1b[0m\x7f";
    QTest::newRow("tab") << "\t5";
    QTest::newRow("line break") << "3\n4";
    QTest::newRow("NUL") << QString::fromUtf8("4\0" "2", 3);
    QTest::newRow("right-to-left override") << u"\u202E12\u202C"_qs;
    QTest::newRow("Hebrew") << u"\u05E9\u05DC\u05D5\u05DD 3"_qs;
    QTest::newRow("Arabic-Indic digits") << u"\u0661\u0662"_qs;
    QTest::newRow("combining accent") << u"3\u0301"_qs;
    QTest::newRow("format directives") << "%s%n%x";
    QTest::newRow("braces") << "{}";
    QTest::newRow("markup") << "<b>1</b>";
    QTest::newRow("just beyond the range") << "2147483648";
    // clang-format on
}

void HostileInputTest::solveRejectsText()
{
    QFETCH(QString, text);
    const QStringList stock{"2", "1", text, "4"};
    enterStock(stock, "10");

    verifyBox(solve(), "'" + text + "' is not a valid integer value.");
    verifySolutionUnchanged();
    verifyInputKept(stock, "10");
}

void HostileInputTest::solveRejectsTooManyPennants_data()
{
    QTest::addColumn<QStringList>("stock");
    QTest::addColumn<QString>("count");

    QTest::newRow("highest counts in three cells") << QStringList{highest, highest, highest} << "3";
    QStringList fifties(10, "50");
    fifties[0] = "51";
    QTest::newRow("501 pennants") << fifties << "10";
}

void HostileInputTest::solveRejectsTooManyPennants()
{
    QFETCH(QStringList, stock);
    QFETCH(QString, count);
    enterStock(stock, count);

    verifyBox(solve(), QStringLiteral("Zu viele Wimpel: eine Kette hat höchstens 500 Plätze."));
    verifySolutionUnchanged();
    verifyInputKept(stock, count);
}

void HostileInputTest::solveFindsNoChain_data()
{
    QTest::addColumn<QStringList>("stock");
    QTest::addColumn<QString>("count");

    QTest::newRow("lowest counts in three cells") << QStringList{lowest, lowest, lowest, "1"} << "4";
    QTest::newRow("highest and lowest summing below zero") << QStringList{highest, lowest, highest, lowest} << "4";
}

void HostileInputTest::solveFindsNoChain()
{
    QFETCH(QStringList, stock);
    QFETCH(QString, count);
    enterStock(stock, count);

    const SeenBox box = solve();
    QVERIFY2(!box.shown, qPrintable(box.text.left(200)));
    verifySolutionUnchanged();
    verifyInputKept(stock, count);
}

void HostileInputTest::solveShowsChain_data()
{
    QTest::addColumn<QStringList>("stock");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("kinds"); // row 1 of the solution table, one text per column shown

    const QStringList stockOfThree{"2", "1"};
    const QStringList chainOfThree{"1", "2", "1"};
    const QStringList emptyChain{""}; // one column shown, nothing written into it
    QTest::newRow("1 MB in the count field") << stockOfThree << QString(megabyte, u'7') << emptyChain;
    QTest::newRow("highest and lowest summing to zero")
        << QStringList{highest, "-2147483647", "1", "-1"} << "4" << emptyChain;
    QTest::newRow("count field highest") << stockOfThree << highest << chainOfThree;
    QTest::newRow("count field lowest") << stockOfThree << lowest << emptyChain;
    QTest::newRow("count field beyond the range") << stockOfThree << "2147483648" << emptyChain;
    QTest::newRow("500 pennants") << QStringList(10, "50") << "10" << leastChainOfFiftyEach();
}

void HostileInputTest::solveShowsChain()
{
    QFETCH(QStringList, stock);
    QFETCH(QString, count);
    QFETCH(QStringList, kinds);
    enterStock(stock, count);

    const SeenBox box = solve();
    QVERIFY2(!box.shown, qPrintable(box.text.left(200)));
    QCOMPARE(form->SG_Loesung->colCount(), kinds.size());
    QCOMPARE(solutionRow(1), kinds);
    if (kinds != QStringList{""}) {
        QStringList positions;
        for (qsizetype position = 1; position <= kinds.size(); ++position)
            positions << QString::number(position);
        QCOMPARE(solutionRow(0), positions);
    }
    verifyInputKept(stock, count);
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
            QTest::mouseClick(upwards ? form->SpE_Anzahl->upButton() : form->SpE_Anzahl->downButton(), Qt::LeftButton);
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
