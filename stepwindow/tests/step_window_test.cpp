// The step window on small stocks and on the start stock: its state after each control, seeking
// by the slider and the tree against the trace, predictions, keys, counting stopped or over
// its budget, and stocks it refuses as "Lösung" does.
#include "arrangement/exceptions.h"
#include "arrangement/solve_command.h"
#include "errorreport/error_report.h"
#include "searchtrace/trace_cursor.h"
#include "stepwindow/count_bars.h"
#include "stepwindow/cut_tree.h"
#include "stepwindow/mark_slider.h"
#include "stepwindow/search_pane.h"
#include "stepwindow/step_texts.h"
#include "stepwindow/step_window.h"
#include "testing/answer_box.h"
#include "testing/memory_table.h"
#include "testing/start_up_stock.h"
#include "widgets/chain_picture.h"
#include "widgets/current_kind_style.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace wimpel;

namespace {

// The main window's two fields, holding a stock of the counts given.
struct MainFields {
    // Ten columns are set up even for a stock of two or three kinds. The field, filled from
    // anzahl, says how many of them belong to the stock.
    MemoryGrid table{10};
    MemoryCountField field;

    // Counts are text, not numbers, so that a test can also put in a cell that fails to read, such
    // as "x".
    MainFields(const std::vector<std::string> &counts, const std::string &anzahl) : field(anzahl)
    {
        // The counts go into row 1, column by column from 0, so kind k stands in column k - 1: for
        // 2 1 3 the cell (2, 1) holds "3".
        for (std::size_t col = 0; col < counts.size(); ++col)
            table.setCell(static_cast<int>(col), 1, counts[col]);
    }
};

// The kinds' digits are joined without a separator, so a chain 1, 3, 1 becomes "131". Kind 10
// would take two digits, which is still fine for comparing two chains that are both written this
// way.
QString chainText(const QList<int> &kinds)
{
    QString text;
    for (int kind : kinds)
        text += QString::number(kind);
    return text;
}

QString chainText(const TraceState &state)
{
    // Positions in the trace's chain count from 1, so element 0 is left out and chainLength itself
    // is included. The result has the same form as the text made from the picture's list.
    QString text;
    for (int position = 1; position <= state.chainLength; ++position)
        text += QString::number(state.chain[static_cast<std::size_t>(position)]);
    return text;
}

SearchPane *pane(StepWindow &window, SearchKind kind)
{
    // The two panes are told apart by object name alone, so renaming one in the window makes this
    // return null.
    return window.findChild<SearchPane *>(kind == SearchKind::Plain ? "plainPane" : "prunedPane");
}

QString labelText(StepWindow &window, const char *name)
{
    // The label is used without a check: a name that no label bears crashes the test instead of
    // failing it.
    return window.findChild<QLabel *>(name)->text();
}

QPushButton *button(StepWindow &window, const QString &text)
{
    // The text must match with its mnemonic sign, as in "Schritt &vor". A button whose text
    // changes is found only under the text it bears now, and null means that no button bears it.
    for (QPushButton *candidate : window.findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

// Whether a pixel of the widget as drawn has exactly the colour: a shape's inside does.
bool drawsColour(QWidget *widget, const QColor &colour)
{
    // The widget is drawn into an image of its own, so what other windows cover on the screen
    // doesn't matter. Edges may be blended with the background, which is why one exact pixel is
    // enough.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

QString pictureName(StepWindow &window, SearchKind kind)
{
    // The name is asked for through the accessibility interface, the way a screen reader gets it,
    // not read from the widget's own properties.
    return QAccessible::queryAccessibleInterface(pane(window, kind)->chain)->text(QAccessible::Name);
}

// What the window shows of the search equals the trace's state after the same step.
void expectShownAsTraced(StepWindow &window, SearchKind kind)
{
    // This cursor is separate from those of the window and works on the same trace, so a window
    // that has lost its place in seeking can't agree with it by accident. A failed check here
    // leaves only this helper: the test is marked as failed, but its next lines still run.
    TraceCursor cursor(*window.trace(), kind);
    const std::int64_t step = window.stepOf(kind);
    const TraceState *state = cursor.at(step);
    QVERIFY(state);
    QCOMPARE(chainText(pane(window, kind)->chain->chain()), chainText(*state));
    QCOMPARE(pane(window, kind)->counters->text(), countersText(state->counters, step));
}

} // namespace

// Each test builds its own windows, so no test depends on the steps, tally or budget that another
// one left behind. What they share is the constant small stock and the constant colours.
class StepWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // for each row. Both names must therefore change together.
    void controlsOnTwoOneThree_data();
    void controlsOnTwoOneThree();
    void totalsTreeAndSliderMarks();
    void picturesFollowTheMainWindowsColours();
    void sliderAndTreeSeekAsTheTrace();
    void predictionsAndTally();
    void keysReachUnlessTheFocusUsesThem();
    void mnemonicsActBeforeTheNextKey();
    void cancelStopsCountingAndClosingWhileCountingIsSafe();
    void budgetSaysMoreThanAndStaysUsable();
    void refusedStocksAreReportedAsLoesungReportsThem();
    void examplesOfferTheSmallStocks();
    void savesLogAndTreeOrSaysWhyNot();
    void treeLabelsEndInsideTheTree_data();
    void treeLabelsEndInsideTheTree();

private:
    // A shown window on 2 1 3 (three kinds), counted to the end.
    std::unique_ptr<StepWindow> countedTwoOneThree();

    // It is constant because several tests read it. A test that needs to change the main window's
    // fields works on a copy, since the step window keeps references to the fields it is given.
    const MainFields twoOneThree{{"2", "1", "3"}, "3"};
    // The main window's names and colours: its standard ones.
    const CurrentKindStyle kindStyle;
};

std::unique_ptr<StepWindow> StepWindowTest::countedTwoOneThree()
{
    // The window refers to the table, field and style of this test object, which outlives it.
    auto window = std::make_unique<StepWindow>(twoOneThree.table, twoOneThree.field, kindStyle);
    window->show();
    // Key presses need an active window, as the focus widget is the one they are sent to. Qt's
    // checking macros return without a value and can't be used in a function like this one, so a
    // failure is passed on as null, which the callers check before they go on.
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    // Counting runs beside the event loop, which this wait keeps going. Totals, tree and marks are
    // complete only once it has ended.
    if (!QTest::qWaitFor([&] { return !window->isCounting(); }, 10000))
        return nullptr;
    return window;
}

void StepWindowTest::controlsOnTwoOneThree_data()
{
    QTest::addColumn<bool>("pruned");
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QString>("counters");
    QTest::addColumn<QString>("why");

    // These are the buttons' full texts, mnemonic signs included, because the test looks the
    // buttons up by them.
    const QString vor = "Schritt &vor", zurueck = "Schritt &zurück", teilbaum = "Über den &Teilbaum",
                  schnitt = "Bis zum nächsten &Schnitt", ruecksprung = "Bis zum nächsten &Rücksprung",
                  ende = "Zum &Ende", anfang = "Zum &Anfang";
    // clang-format off
    QTest::newRow("plain, at the start") << false << QStringList{} << qint64(0) << "1"
        << "Schritt 0 · Aufrufe 2 · Sackgassen 0 · Rücknahmen 0 · Schnitte 0" << "Sorte 1 kommt auf Platz 1.";
    // The expected values come from following the search by hand. Trying one kind is one step:
    // step 0 hangs kind 1 on place 1, and step 1 tries kind 1 again on place 2 and rejects it. The
    // calls stand at 2 from the start: the first call, and the one that hanging the first pennant
    // opens.
    QTest::newRow("plain, one step") << false << QStringList{vor} << qint64(1) << "1"
        << "Schritt 1 · Aufrufe 2 · Sackgassen 0 · Rücknahmen 0 · Schnitte 0"
        << "Sorte 1 geht hier nicht: links daneben, auf Platz 1, hängt schon Sorte 1.";
    QTest::newRow("plain, two on and one back") << false << QStringList{vor, vor, zurueck} << qint64(1) << "1"
        << "Schritt 1 · Aufrufe 2 · Sackgassen 0 · Rücknahmen 0 · Schnitte 0"
        << "Sorte 1 geht hier nicht: links daneben, auf Platz 1, hängt schon Sorte 1.";
    // Going back at step 0 must stay there and not reach a negative step.
    QTest::newRow("plain, back at the start") << false << QStringList{zurueck} << qint64(0) << "1"
        << "Schritt 0 · Aufrufe 2 · Sackgassen 0 · Rücknahmen 0 · Schnitte 0" << "Sorte 1 kommt auf Platz 1.";
    // Steps 2, 3 and 6 hang kinds 2, 1 and 3, which makes 1213 and raises the calls from 2 to 5.
    // Steps 7 to 9 reject all three kinds on place 5, and step 10 takes the 3 back, so the chain
    // shown is 121.
    QTest::newRow("plain, next return") << false << QStringList{ruecksprung} << qint64(10) << "121"
        << "Schritt 10 · Aufrufe 5 · Sackgassen 1 · Rücknahmen 1 · Schnitte 0"
        << "Sackgasse: auf Platz 5 passt keine Sorte; Sorte 3 kommt von Platz 4 zurück in den Bestand.";
    // The plain search has no cuts of its own. It goes to where the other search cuts, here kind 2
    // on place 2, and shows the first step of the part that is saved there.
    QTest::newRow("plain, next cut: its subtree's first step") << false << QStringList{schnitt} << qint64(2) << "12"
        << "Schritt 2 · Aufrufe 3 · Sackgassen 0 · Rücknahmen 0 · Schnitte 0" << "Sorte 2 kommt auf Platz 2.";
    // From step 2 the next such place is kind 2 on place 4, after 131. That is step 30, so the
    // whole first subtree, up to step 26, is passed over.
    QTest::newRow("plain, second cut") << false << QStringList{schnitt, schnitt} << qint64(30) << "1312"
        << "Schritt 30 · Aufrufe 11 · Sackgassen 2 · Rücknahmen 6 · Schnitte 0" << "Sorte 2 kommt auf Platz 4.";
    // From step 2 the control runs until the call opened there has returned. On the way calls 3 to
    // 8 are made, six in all, which are the 6 calls that the first cut saves.
    QTest::newRow("plain, over the cut's subtree") << false << QStringList{schnitt, teilbaum} << qint64(26) << "1"
        << "Schritt 26 · Aufrufe 8 · Sackgassen 2 · Rücknahmen 6 · Schnitte 0"
        << "Platz 3 ist fertig probiert, ohne Kette; Sorte 2 kommt von Platz 2 zurück in den Bestand.";
    // The last step is 45: 14 pennants are hung along the way, and with the first call that makes
    // the 15 calls.
    QTest::newRow("plain, to the end") << false << QStringList{ende} << qint64(45) << "131323"
        << "Schritt 45 · Aufrufe 15 · Sackgassen 3 · Rücknahmen 8 · Schnitte 0" << "Die Kette ist fertig: 6 Wimpel.";
    QTest::newRow("plain, end and beginning") << false << QStringList{ende, anfang} << qint64(0) << "1"
        << "Schritt 0 · Aufrufe 2 · Sackgassen 0 · Rücknahmen 0 · Schnitte 0" << "Sorte 1 kommt auf Platz 1.";
    QTest::newRow("pruned, at the start") << true << QStringList{} << qint64(0) << "1"
        << "Schritt 0 · Aufrufe 2 · Sackgassen 0 · Rücknahmen 0 · Schnitte 0 · gespart 0" << "Sorte 1 kommt auf Platz 1.";
    // After kind 2 on place 2, 4 of the 6 places are left, of which kind 3 could fill 2 without
    // touching itself, but 3 of its pennants remain. The cut is a step of its own: the chain stays
    // 1 and no call is added.
    QTest::newRow("pruned, next cut") << true << QStringList{schnitt} << qint64(2) << "1"
        << "Schritt 2 · Aufrufe 2 · Sackgassen 0 · Rücknahmen 0 · Schnitte 1 · gespart 6"
        << "Sorte 2 geht hier nicht: danach blieben 4 Plätze, und Sorte 3 hätte noch 3 Wimpel, mehr als die Hälfte (2).";
    // The saved calls add up: 6 from the first cut and 2 from the second, whose subtree in the
    // plain search hangs pennants at steps 30 and 33 only.
    QTest::newRow("pruned, second cut") << true << QStringList{schnitt, schnitt} << qint64(6) << "131"
        << "Schritt 6 · Aufrufe 4 · Sackgassen 0 · Rücknahmen 0 · Schnitte 2 · gespart 8"
        << "Sorte 2 geht hier nicht: danach blieben 2 Plätze, und Sorte 3 hätte noch 2 Wimpel, mehr als die Hälfte (1).";
    // With no further cut ahead, the control runs to the last step instead of standing still. The
    // next row checks the same for returns, as this search takes no pennant back on this stock.
    QTest::newRow("pruned, no third cut: the end") << true << QStringList{schnitt, schnitt, schnitt} << qint64(13)
        << "131323" << "Schritt 13 · Aufrufe 7 · Sackgassen 0 · Rücknahmen 0 · Schnitte 2 · gespart 8"
        << "Die Kette ist fertig: 6 Wimpel.";
    QTest::newRow("pruned, no return: the end") << true << QStringList{ruecksprung} << qint64(13) << "131323"
        << "Schritt 13 · Aufrufe 7 · Sackgassen 0 · Rücknahmen 0 · Schnitte 2 · gespart 8"
        << "Die Kette ist fertig: 6 Wimpel.";
    // clang-format on
}

void StepWindowTest::controlsOnTwoOneThree()
{
    QFETCH(bool, pruned);
    QFETCH(QStringList, pressed);
    QFETCH(qint64, step);
    QFETCH(QString, chain);
    QFETCH(QString, counters);
    QFETCH(QString, why);

    auto window = countedTwoOneThree();
    QVERIFY(window);
    const SearchKind kind = pruned ? SearchKind::Pruned : SearchKind::Plain;
    const SearchKind other = pruned ? SearchKind::Plain : SearchKind::Pruned;
    // The driven search must be chosen before the clicks, since the buttons move only that one.
    window->setDrivenSearch(kind);
    for (const QString &text : pressed) {
        QPushButton *control = button(*window, text);
        // The lookup returns null for a wrong text, so the check comes before the click and names
        // the text that was not found.
        QVERIFY2(control, qPrintable(text));
        QTest::mouseClick(control, Qt::LeftButton);
    }
    QCOMPARE(window->stepOf(kind), step);
    QCOMPARE(chainText(pane(*window, kind)->chain->chain()), chain);
    QCOMPARE(pane(*window, kind)->counters->text(), counters);
    QCOMPARE(labelText(*window, "why"), why);
    QCOMPARE(window->findChild<QLineEdit *>("stepField")->text(), QString::number(step));
    // Each search keeps its own step: the one not driven has to stay at 0, whatever was pressed.
    QCOMPARE(window->stepOf(other), 0);
    expectShownAsTraced(*window, kind);
    // Each picture's own name tells a screen reader which search's chain it is.
    const auto nameOf = [](const QString &search, qsizetype pennants) {
        return QStringLiteral("%1: Wimpelkette, %2 Wimpel").arg(search).arg(pennants);
    };
    // The undriven search still shows the chain of step 0, the single pennant 1, so its picture's
    // name must say one pennant.
    const QString plainChain = pruned ? QStringLiteral("1") : chain;
    const QString prunedChain = pruned ? chain : QStringLiteral("1");
    QCOMPARE(pictureName(*window, SearchKind::Plain), nameOf("Einfache Suche", plainChain.size()));
    QCOMPARE(pictureName(*window, SearchKind::Pruned), nameOf("Mit Vorausschau", prunedChain.size()));
    // Screen readers hear the sentence through the status line, at most two a second.
    QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QLabel *>("statusLine")->text(), why, 5000);
}

void StepWindowTest::totalsTreeAndSliderMarks()
{
    auto window = countedTwoOneThree();
    QVERIFY(window);
    // The totals and the cuts must agree: 15 calls less 7 is 8, which is the 6 and 2 saved calls
    // of the two labels below.
    QCOMPARE(pane(*window, SearchKind::Plain)->total->text(), QString("Einfache Suche: 15 Aufrufe"));
    QCOMPARE(pane(*window, SearchKind::Pruned)->total->text(), QString("Mit Vorausschau: 7 Aufrufe"));
    auto *tree = window->findChild<CutTree *>("cutTree");
    QCOMPARE(tree->cutCount(), 2);
    QCOMPARE(tree->cutLabel(0), QString("Platz 2, Sorte 2: 6 Aufrufe gespart"));
    QCOMPARE(tree->cutLabel(1), QString("Platz 4, Sorte 2: 2 Aufrufe gespart"));
    // Screen readers find the cuts as the tree's children; the plain search's cut has the focus.
    QAccessibleInterface *treeInterface = QAccessible::queryAccessibleInterface(tree);
    QCOMPARE(treeInterface->role(), QAccessible::Tree);
    QCOMPARE(treeInterface->childCount(), 2);
    QCOMPARE(treeInterface->child(1)->text(QAccessible::Name), QString("Platz 4, Sorte 2: 2 Aufrufe gespart"));
    QCOMPARE(treeInterface->indexOfChild(treeInterface->child(1)), 1);
    // At step 0 the plain search is at neither cut, so no child has the focus until the click
    // moves it to step 30, the first step of the second cut's subtree.
    QVERIFY(!treeInterface->focusChild());
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->cutRect(1).center());
    QCOMPARE(treeInterface->focusChild(), treeInterface->child(1));
    QVERIFY(treeInterface->child(1)->state().focused);
    window->toBeginning();
    // The slider marks where the cuts lie: in the plain search their subtrees' first steps.
    auto *slider = window->findChild<MarkSlider *>("slider");
    // A mark is the cut's step divided by the search's last step, so it lies between 0 and 1. For
    // the plain search that is 2 and 30 of 45, for the other one 2 and 6 of 13.
    QCOMPARE(slider->marks(), (QList<double>{2.0 / 45, 30.0 / 45}));
    window->setDrivenSearch(SearchKind::Pruned);
    QCOMPARE(slider->marks(), (QList<double>{2.0 / 13, 6.0 / 13}));
}

// The pennants, the bars and the triangles take the main window's colours, from its opening
// and as they change; no text stands on them, so they show the colour, not a table's tint.
void StepWindowTest::picturesFollowTheMainWindowsColours()
{
    // It is declared before the window, so that it is destroyed after it: the window goes on
    // following this object's changes.
    CurrentKindStyle mainStyle;
    KindStyle style = KindStyle::standard();
    style.setName(2, QStringLiteral("rot"));
    style.setColour(2, QColor(0x9b, 0x11, 0x22));
    // The style is set before the window exists, so the first round of the loop below tests the
    // colours taken at the opening, and the second one a change while the window is open. The
    // changed name is covered too, as whole styles are compared.
    mainStyle.setStyle(style);
    StepWindow window(twoOneThree.table, twoOneThree.field, mainStyle);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isCounting(), 10000);
    auto *tree = window.findChild<CutTree *>("cutTree");
    QCOMPARE(tree->cutCount(), 2); // both cuts are of kind 2

    for (const QColor &colour : {QColor(0x9b, 0x11, 0x22), QColor(0x12, 0x34, 0xa8)}) {
        style.setColour(2, colour);
        mainStyle.setStyle(style);
        for (const SearchKind kind : {SearchKind::Plain, SearchKind::Pruned}) {
            QCOMPARE(pane(window, kind)->chain->kindStyle(), style);
            QVERIFY(drawsColour(pane(window, kind)->bars, colour));
        }
        QVERIFY(drawsColour(tree, colour));
        // The saved drawing must follow as well. QColor's name is the lower-case hex form, such as
        // #1234a8, and the drawing has to spell it the same way.
        QVERIFY(tree->svg().contains(colour.name()));
    }
    // After the second colour the first must be gone, which shows that the tree was redrawn
    // completely.
    QVERIFY(!drawsColour(tree, QColor(0x9b, 0x11, 0x22)));
}

// The start stock's half a billion steps: the slider's value and a click on a triangle each
// land where the trace's own cursor does.
void StepWindowTest::sliderAndTreeSeekAsTheTrace()
{
    // These ten counts add up to 172 pennants.
    MainFields start{{"1", "2", "44", "11", "14", "34", "16", "9", "19", "22"}, "10"};
    StepWindow window(start.table, start.field, kindStyle);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isCounting(), 60000);
    QCOMPARE(pane(window, SearchKind::Plain)->total->text(), QString("Einfache Suche: 41.531.757 Aufrufe"));
    // One call for each of the 172 pennants and the first call make 173, so with the look-ahead
    // this stock is solved without a single wrong pennant.
    QCOMPARE(pane(window, SearchKind::Pruned)->total->text(), QString("Mit Vorausschau: 173 Aufrufe"));

    auto *slider = window.findChild<QSlider *>("slider");
    // Steps count from 0, so the last one is the count less 1. The count has a value here because
    // the search was counted to its end.
    const std::int64_t last = *window.trace()->stepCount(SearchKind::Plain) - 1;
    // The slider is moved on and back again, so seeking is tested in both directions. The last
    // value, 0, is the beginning.
    for (int value : {slider->maximum() / 3, slider->maximum() - 1, 12345, 0}) {
        slider->setValue(value);
        // The expected step is the slider's share of the last step, rounded down. The product is
        // formed in floating point, so it can't overflow an integer.
        QCOMPARE(window.stepOf(SearchKind::Plain),
                 static_cast<std::int64_t>(static_cast<long double>(value) * last / slider->maximum()));
        expectShownAsTraced(window, SearchKind::Plain);
    }

    auto *tree = window.findChild<CutTree *>("cutTree");
    const std::vector<CutSubtree> cuts = window.trace()->comparison().cuts;
    QVERIFY(tree->cutCount() > 2);
    for (int cut : {0, tree->cutCount() / 2, tree->cutCount() - 1}) {
        // The other search is chosen before each click, so the check below shows that the click
        // itself switches back to the plain search.
        window.setDrivenSearch(SearchKind::Pruned);
        QTest::mouseClick(tree, Qt::LeftButton, {}, tree->cutRect(cut).center());
        QCOMPARE(window.drivenSearch(), SearchKind::Plain);
        QCOMPARE(window.stepOf(SearchKind::Plain), cuts[static_cast<std::size_t>(cut)].plainStep.value());
        expectShownAsTraced(window, SearchKind::Plain);
    }
}

void StepWindowTest::predictionsAndTally()
{
    auto window = countedTwoOneThree();
    QVERIFY(window);
    // The box is a check box and not a push button, so the helper for buttons can't find it.
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        if (box->text() == "V&orhersagen")
            box->click();
    const auto vor = [&] { QTest::mouseClick(button(*window, "Schritt &vor"), Qt::LeftButton); };

    vor();
    QCOMPARE(labelText(*window, "question"), QString("Welche Sorte kommt an Platz 2?"));
    QCOMPARE(window->stepOf(SearchKind::Plain), 0); // it waits for the answer
    // The answer carries the search from step 0 to step 2. Step 1, the rejection of kind 1 beside
    // itself, is passed without a question, because the question is about the kind that ends up on
    // the place.
    QTest::mouseClick(button(*window, "&2"), Qt::LeftButton);
    QCOMPARE(window->stepOf(SearchKind::Plain), 2);
    QCOMPARE(labelText(*window, "answer"), QString("Richtig. Sorte 2 kommt auf Platz 2."));
    QCOMPARE(labelText(*window, "tally"), QString("1 von 1 richtig"));

    vor();
    QCOMPARE(labelText(*window, "question"), QString("Welche Sorte kommt an Platz 3?"));
    // A wrong answer moves the search on like a right one. Only the number of questions grows, so
    // the tally goes from 1 of 1 to 1 of 2.
    QTest::mouseClick(button(*window, "&3"), Qt::LeftButton);
    QCOMPARE(window->stepOf(SearchKind::Plain), 3);
    QCOMPARE(labelText(*window, "answer"), QString("Falsch. Sorte 1 kommt auf Platz 3."));
    QCOMPARE(labelText(*window, "tally"), QString("1 von 2 richtig"));

    // The pruned search: step 1 is a rejection with nothing to ask; step 2 is the look-ahead's.
    window->setDrivenSearch(SearchKind::Pruned);
    vor();
    QCOMPARE(window->stepOf(SearchKind::Pruned), 1);
    vor();
    QCOMPARE(labelText(*window, "question"), QString("Lässt die Vorausschau Sorte 2 zu?"));
    QTest::mouseClick(button(*window, "Nei&n"), Qt::LeftButton);
    QCOMPARE(window->stepOf(SearchKind::Pruned), 2);
    QCOMPARE(labelText(*window, "answer"),
             QString("Richtig. Sorte 2 geht hier nicht: danach blieben 4 Plätze, und Sorte 3 hätte noch 3 Wimpel, "
                     "mehr als die Hälfte (2)."));
    QCOMPARE(labelText(*window, "tally"), QString("2 von 3 richtig"));
    vor();
    // Step 3 hangs kind 3 on place 2, so the look-ahead lets it pass and "no" is wrong. That makes
    // two right answers out of four.
    QCOMPARE(labelText(*window, "question"), QString("Lässt die Vorausschau Sorte 3 zu?"));
    QTest::mouseClick(button(*window, "Nei&n"), Qt::LeftButton);
    QCOMPARE(labelText(*window, "answer"), QString("Falsch. Sorte 3 kommt auf Platz 2."));
    QCOMPARE(labelText(*window, "tally"), QString("2 von 4 richtig"));
    QCOMPARE(window->correctPredictions(), 2);
    QCOMPARE(window->predictions(), 4);
}

// The plain keys drive the search wherever the focus leaves them alone; on the slider and in
// the step field the Ctrl variants do.
void StepWindowTest::keysReachUnlessTheFocusUsesThem()
{
    auto window = countedTwoOneThree();
    QVERIFY(window);
    // The focus goes to a button because it leaves arrows and letters to the window, unlike the
    // step field or the slider.
    QWidget *focus = button(*window, "Zum &Ende");
    focus->setFocus();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // The focus widget is looked up at each press, as a real key would reach it, so the same
        // helper serves for button, field and slider.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    press(Qt::Key_Right);
    QCOMPARE(window->stepOf(SearchKind::Plain), 1);
    press(Qt::Key_N);
    QCOMPARE(window->stepOf(SearchKind::Plain), 2);
    // The expected steps depend on each other: from step 2, T runs over the subtree to 26, Left
    // goes to 25, End to 45, Home to 0, and R to the first return at 10.
    press(Qt::Key_T);
    QCOMPARE(window->stepOf(SearchKind::Plain), 26);
    press(Qt::Key_Left);
    QCOMPARE(window->stepOf(SearchKind::Plain), 25);
    press(Qt::Key_End);
    QCOMPARE(window->stepOf(SearchKind::Plain), 45);
    press(Qt::Key_Home);
    QCOMPARE(window->stepOf(SearchKind::Plain), 0);
    press(Qt::Key_R);
    QCOMPARE(window->stepOf(SearchKind::Plain), 10);

    auto *field = window->findChild<QLineEdit *>("stepField");
    field->setFocus();
    // The field shows the current step, 10. Selecting it first makes the typed 30 replace it.
    field->selectAll();
    QTest::keyClicks(field, "30");
    QCOMPARE(window->stepOf(SearchKind::Plain), 10); // the digits, N and R are the field's
    press(Qt::Key_Return);
    QCOMPARE(window->stepOf(SearchKind::Plain), 30);
    // In the field Left moves the text cursor, so the step has to stay at 30. With Ctrl the same
    // key steps back to 29.
    press(Qt::Key_Left);
    QCOMPARE(window->stepOf(SearchKind::Plain), 30);
    press(Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(window->stepOf(SearchKind::Plain), 29);
    press(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(window->stepOf(SearchKind::Plain), 0);

    auto *slider = window->findChild<QSlider *>("slider");
    slider->setFocus();
    press(Qt::Key_Right); // the slider's own step: one step here too, through the slider
    QCOMPARE(window->stepOf(SearchKind::Plain), 1);
    press(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(window->stepOf(SearchKind::Plain), 45);

    // Space plays; with the focus on a button it presses the button instead.
    focus->setFocus();
    // The search goes back to 0 first, since at step 45 there would be nothing left to play.
    // Ctrl+Space is pressed because the focus is on a button.
    press(Qt::Key_Home, Qt::ControlModifier);
    press(Qt::Key_Space, Qt::ControlModifier);
    // Two steps are awaited and not one, which shows that playing goes on by itself after its
    // first step.
    QTRY_VERIFY_WITH_TIMEOUT(window->stepOf(SearchKind::Plain) >= 2, 10000);
    press(Qt::Key_Space, Qt::ControlModifier);
    const std::int64_t paused = window->stepOf(SearchKind::Plain);
    // Paused is a state: the button is up, and the events already queued move nothing.
    QVERIFY(!button(*window, "Abspie&len/Pause")->isChecked());
    QCoreApplication::processEvents();
    QCOMPARE(window->stepOf(SearchKind::Plain), paused);
}

// A key typed right after a mnemonic acts on what the mnemonic chose: N after Alt+U moves
// the pruned search to its first cut, and Alt+V twice steps twice.
void StepWindowTest::mnemonicsActBeforeTheNextKey()
{
    auto window = countedTwoOneThree();
    QVERIFY(window);
    button(*window, "Zum &Ende")->setFocus();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // No event loop is run between the two presses. If the mnemonic took effect late, N would
    // still move the plain search, and the checks below would find it away from 0.
    press(Qt::Key_U, Qt::AltModifier);
    press(Qt::Key_N);
    QCOMPARE(window->drivenSearch(), SearchKind::Pruned);
    QCOMPARE(window->stepOf(SearchKind::Pruned), 2);
    QCOMPARE(window->stepOf(SearchKind::Plain), 0);
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_V, Qt::AltModifier);
    // Two steps on from the cut at step 2 give 4. A second Alt+V swallowed while the button still
    // looks pressed would leave it at 3.
    QCOMPARE(window->stepOf(SearchKind::Pruned), 4);
    press(Qt::Key_I, Qt::AltModifier);
    press(Qt::Key_Right);
    QCOMPARE(window->drivenSearch(), SearchKind::Plain);
    QCOMPARE(window->stepOf(SearchKind::Plain), 1);
    QCOMPARE(window->stepOf(SearchKind::Pruned), 4);
}

void StepWindowTest::cancelStopsCountingAndClosingWhileCountingIsSafe()
{
    MainFields start{{"1", "2", "44", "11", "14", "34", "16", "9", "19", "22"}, "10"};
    {
        StepWindow window(start.table, start.field, kindStyle);
        window.show();
        // The start stock is used because its count takes long enough to be still running when the
        // button is pressed.
        QVERIFY(window.isCounting());
        QTest::mouseClick(button(window, "Abbrec&hen"), Qt::LeftButton);
        // The press only asks the count to stop, so the end of counting is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isCounting(), 10000);
        QVERIFY2(pane(window, SearchKind::Plain)->total->text().startsWith("Einfache Suche: abgebrochen nach"),
                 qPrintable(pane(window, SearchKind::Plain)->total->text()));
        // A stopped count leaves a trace that can still be walked, as far as it was counted.
        window.goTo(5);
        QCOMPARE(window.stepOf(SearchKind::Plain), 5);
        expectShownAsTraced(window, SearchKind::Plain);
        // The same button goes on counting from where it stopped, to the end, and the step
        // shown stays.
        const std::int64_t counted = window.trace()->stepsCounted(SearchKind::Plain);
        QPushButton *goOn = button(window, "Weiterzä&hlen");
        QVERIFY(goOn && goOn->isEnabled());
        QTest::mouseClick(goOn, Qt::LeftButton);
        QVERIFY(window.isCounting());
        // The button is the same object with its text changed back, so the pointer found under the
        // other text remains valid for the checks after the count.
        QCOMPARE(button(window, "Abbrec&hen"), goOn);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isCounting(), 60000);
        QCOMPARE(pane(window, SearchKind::Plain)->total->text(), QString("Einfache Suche: 41.531.757 Aufrufe"));
        QVERIFY(window.trace()->stepsCounted(SearchKind::Plain) > counted);
        // Once the count is complete there is nothing to stop or continue, and the button is
        // switched off.
        QVERIFY(!goOn->isEnabled());
        QCOMPARE(window.stepOf(SearchKind::Plain), 5);
        expectShownAsTraced(window, SearchKind::Plain);
        window.toEnd();
        QCOMPARE(window.stepOf(SearchKind::Plain), *window.trace()->stepCount(SearchKind::Plain) - 1);
    }
    {
        // Closed while counting, it counts on once shown again.
        StepWindow window(start.table, start.field, kindStyle);
        window.show();
        QVERIFY(window.isCounting());
        window.close();
        // There is no waiting here: closing must have ended the count by the time close returns.
        QVERIFY(!window.isCounting());
        window.show();
        QVERIFY(window.isCounting());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isCounting(), 60000);
        QCOMPARE(pane(window, SearchKind::Plain)->total->text(), QString("Einfache Suche: 41.531.757 Aufrufe"));
    }
    // Whether the worker is only starting or already busy when the window goes is a matter of
    // timing, so it is tried several times. The test passes if nothing crashes or hangs.
    for (int round = 0; round < 3; ++round) {
        auto window = std::make_unique<StepWindow>(start.table, start.field, kindStyle);
        window->show();
        QVERIFY(window->isCounting());
        window->close();
        window.reset(); // stops and joins the worker
    }
}

void StepWindowTest::budgetSaysMoreThanAndStaysUsable()
{
    auto window = countedTwoOneThree();
    QVERIFY(window);
    // The budget is set before the stock is shown, because showing it starts the new count.
    window->setCallBudget(1000);
    window->showStock(makeStock(startUpStock, 10));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isCounting(), 10000);
    QCOMPARE(pane(*window, SearchKind::Plain)->total->text(), QString("Einfache Suche: mehr als 1.000 Aufrufe"));
    QVERIFY(labelText(*window, "progressText").startsWith("gezählt: "));
    QVERIFY(!button(*window, "Abbrec&hen")->isEnabled()); // the budget ends the count for good
    QTest::mouseClick(button(*window, "Zum &Ende"), Qt::LeftButton);
    const std::int64_t last = window->stepOf(SearchKind::Plain);
    // Without a complete count the end is the last step that was counted, so the control must not
    // run on into the uncounted rest.
    QCOMPARE(last, window->trace()->stepsCounted(SearchKind::Plain) - 1);
    // This makes sure that step 100, sought next, lies within the counted part.
    QVERIFY(last > 100);
    window->goTo(100);
    expectShownAsTraced(*window, SearchKind::Plain);
}

void StepWindowTest::refusedStocksAreReportedAsLoesungReportsThem()
{
    // This is a copy that can change. The window keeps references to its table and field, so a new
    // assignment below changes what the next takeStock reads.
    MainFields shown = twoOneThree;
    StepWindow window(shown.table, shown.field, kindStyle);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isCounting(), 10000);
    const MainFields wrong{{"2", "x"}, "3"};
    QString expected;
    // The expected text is got by reading the same wrong fields with the function that "Lösung"
    // uses. If nothing were thrown, the text would stay empty and the check after the block would
    // fail.
    try {
        StockModel model;
        LiesBestand(model, wrong.table, wrong.field);
    } catch (const EConvertError &error) {
        expected = reportText(QString::fromStdString(error.message()));
    }
    QVERIFY(!expected.isEmpty());
    // Both cells are proper numbers here, 502 pennants in all, so the refusal is about the amount
    // and not about reading.
    const MainFields tooMany{{"251", "251"}, "2"};
    for (const MainFields *fields : {&wrong, &tooMany}) {
        shown = *fields;
        const QList<SeenBox> boxes = answerBoxes([&] { window.takeStock(); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text,
                 fields == &wrong ? expected : reportText(QString::fromStdString(tooManyPennantsMessage())));
        // The label still names the old stock and no count has begun, so a refused stock leaves
        // the replay untouched.
        QCOMPARE(labelText(window, "stockLabel"), QString("Bestand: 2 1 3"));
        QVERIFY(!window.isCounting());
    }
}

void StepWindowTest::examplesOfferTheSmallStocks()
{
    auto window = countedTwoOneThree();
    QVERIFY(window);
    auto *examples = window->findChild<QComboBox *>();
    QCOMPARE(examples->count(), 5);
    QCOMPARE(examples->itemText(4), QString("Startbestand"));
    examples->setCurrentIndex(3);
    // Setting the index in code doesn't send activated, which Qt keeps for a choice made by the
    // user, so the test sends it itself.
    emit examples->activated(3);
    QCOMPARE(labelText(*window, "stockLabel"), QString("Bestand: 3 1 1"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isCounting(), 10000);
    examples->setCurrentIndex(4);
    emit examples->activated(4);
    QCOMPARE(labelText(*window, "stockLabel"), QString("Bestand: 1 2 44 11 14 34 16 9 19 22"));
    QCOMPARE(twoOneThree.table.cell(2, 1), std::string("3")); // the main window's stock stays
}

void StepWindowTest::savesLogAndTreeOrSaysWhyNot()
{
    auto window = countedTwoOneThree();
    QVERIFY(window);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Step 44 is the last but one, so the log written from there has just two lines.
    window->goTo(44);
    QVERIFY(window->writeLog(folder.filePath("log.txt")));
    QFile log(folder.filePath("log.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(log.readAll()),
             QString("Schritt 44: Sorte 3 kommt auf Platz 6.\nSchritt 45: Die Kette ist fertig: 6 Wimpel.\n"));

    QVERIFY(window->writeTree(folder.filePath("tree.svg")));
    QFile tree(folder.filePath("tree.svg"));
    QVERIFY(tree.open(QIODevice::ReadOnly));
    const QByteArray svg = tree.readAll();
    QVERIFY(svg.startsWith("<?xml"));
    QVERIFY(svg.contains("Platz 2, Sorte 2: 6 Aufrufe gespart"));
    QVERIFY(svg.contains("Platz 4, Sorte 2: 2 Aufrufe gespart"));

    // The folder "missing" doesn't exist, so the file can't be opened for writing.
    const QString missing = folder.filePath("missing/tree.svg");
    // The check inside the lambda leaves only the lambda when it fails, so the number of boxes is
    // still compared.
    const QList<SeenBox> boxes = answerBoxes([&] { QVERIFY(!window->writeTree(missing)); });
    QCOMPARE(boxes.size(), 1);
    // The fixed words after the path take 34 characters. Asking for more than 36 makes sure that a
    // reason follows them and the sentence doesn't end at the colon.
    QVERIFY2(boxes[0].text.startsWith(missing + " konnte nicht gespeichert werden: ")
                 && boxes[0].text.size() > missing.size() + 36,
             qPrintable(boxes[0].text));
}

void StepWindowTest::treeLabelsEndInsideTheTree_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<QString>("longest"); // the longest label, as a pattern

    // The pattern has to fit the whole label, and its dots are escaped because they separate
    // thousands.
    QTest::newRow("start stock") << QList<int>{1, 2, 44, 11, 14, 34, 16, 9, 19, 22} << qint64(1'000'000'000)
                                 << R"(Platz 130, Sorte 9: 37\.276\.448 Aufrufe gespart)";
    // How far each part of the search gets before the budget is used up differs from run to run,
    // so the place and the number are left open. "mehr als" must appear, as the subtree wasn't
    // counted to its end.
    QTest::newRow("twice the start stock, over the budget")
        << QList<int>{2, 4, 88, 22, 28, 68, 32, 18, 38, 44} << qint64(1'000'000)
        << R"(Platz 2\d\d, Sorte 9: mehr als [\d.]+ Aufrufe gespart)"; // all cores count, to one budget
}

// Every cut's label, with the plain search's mark at it, ends inside the tree, which the
// window scrolls rather than cut it off.
void StepWindowTest::treeLabelsEndInsideTheTree()
{
    QFETCH(QList<int>, counts);
    QFETCH(qint64, budget);
    QFETCH(QString, longest);

    auto window = countedTwoOneThree();
    QVERIFY(window);
    window->setCallBudget(budget);
    window->showStock(makeStock(std::vector<int>(counts.begin(), counts.end()), static_cast<int>(counts.size())));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isCounting(), 60000);
    auto *tree = window->findChild<CutTree *>("cutTree");
    QVERIFY(tree->cutCount() > 0);
    // Starting with cut 0 is valid only because the tree was just checked to have cuts. Among
    // labels of equal width the first one is kept.
    int widest = 0;
    for (int cut = 0; cut < tree->cutCount(); ++cut) {
        if (tree->labelRect(cut).width() > tree->labelRect(widest).width())
            widest = cut;
        QVERIFY2(tree->rect().contains(tree->labelRect(cut)), qPrintable(tree->cutLabel(cut)));
    }
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(longest)).match(tree->cutLabel(widest)).hasMatch(),
             qPrintable(tree->cutLabel(widest)));
    // The jump brings the plain search's mark to the widest label, the one most likely to run over
    // the edge. Under a small budget the mark may not get there, so the second check depends on
    // where it is.
    window->jumpToCut(widest);
    if (tree->plainCutMarked() == widest)
        QVERIFY(tree->rect().contains(tree->labelRect(widest)));
}

// The macro supplies main with a QApplication and runs the test slots. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(StepWindowTest)
#include "step_window_test.moc"
