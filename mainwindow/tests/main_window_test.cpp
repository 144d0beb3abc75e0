// The main window as a user meets it: its start-up state, the focus order, the buttons by
// click and key, and the error box.
#include "mainwindow/tests/shown_form.h"
#include "testing/answer_box.h"
#include "testing/row_texts.h"
#include "testing/start_up_stock.h"
#include "testing/state_waits.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace wimpel;

namespace {

// Gives the stock in the form that rowTexts reads from the grid, so that the two can be compared
// as string lists.
QStringList startUpStockTexts()
{
    QStringList texts;
    for (const std::string &text : wimpel::asTexts(wimpel::startUpStock))
        texts << QString::fromStdString(text);
    return texts;
}
// The first ten numbers that "Zufall" draws in a new window; secondPressStock holds the next ten.
// Both hold only as long as each new window starts the same number sequence from its beginning.
const QStringList firstPressStock{"5", "24", "4", "43", "3", "15", "46", "19", "39", "17"};
const QStringList secondPressStock{"35", "43", "36", "16", "9", "17", "24", "13", "42", "14"};
const QStringList kindNumbers{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Where a control stands in the window's client area.
QRect placeInWindow(const QWidget *control)
{
    // Mapped through to the top-level window, so the result doesn't depend on how deeply the
    // control is nested. It would shift if the window's content were scrolled.
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

} // namespace

// Qt Test calls init and cleanup around each data row as well as each plain test, so every row
// starts with a new window: the start-up stock, an empty solution table and a random sequence that
// hasn't been drawn from.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpState();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void controlsDoNotOverlap();
    void labelEndsBeforeCountField();
    void controlsTakeOnlyTheWindowsFont();
    void resizingOnlyBringsScrollBars();
    void tabOrder_data();
    void tabOrder();
    void controlTabLeavesTables_data();
    void controlTabLeavesTables();
    void currentCellShowsWhetherItsTableHasTheFocus();
    void solveShowsTheStartUpChain();
    void randomPresses_data();
    void randomPresses();
    void errorBox_data();
    void errorBox();
    void keysPressOnlyTheFocusedButton_data();
    void keysPressOnlyTheFocusedButton();
    void altKeysPressTheButtons_data();
    void altKeysPressTheButtons();

private:
    // Looks the control up by its object name, which the data tables use as well. It is null for
    // an unknown name, and most callers use the result unchecked, so a renamed control needs its
    // rows changed too.
    QWidget *control(const QString &name) const { return form->findChild<QWidget *>(name); }

    std::unique_ptr<TForm1> form;
};

void MainWindowTest::init()
{
    // A failure here makes Qt Test skip the test function, so the tests can use form without
    // checking it.
    QVERIFY(showNewForm(form));
}

void MainWindowTest::cleanup()
{
    // Destroys the window before the next init builds another, so neither focus nor table contents
    // carry over.
    form.reset();
}

void MainWindowTest::startUpState()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    // The frame includes the title bar and borders of the window system, unlike the client
    // coordinates that placeInWindow gives.
    QCOMPARE(form->frameGeometry(), QRect(192, 114, 870, 640));
    QCOMPARE(form->Label1->text(), QStringLiteral("Anzahl verschiedener Wimpel:"));
    QCOMPARE(form->Button1->text(), QStringLiteral("Lösung"));
    QCOMPARE(form->Button2->text(), QStringLiteral("Zufall"));

    // Row 0 holds the kind numbers as headings, row 1 the counts.
    QCOMPARE(rowTexts(*form->SG_Wimpelsorten, 0, 10), kindNumbers);
    QCOMPARE(rowTexts(*form->SG_Wimpelsorten, 1, 10), startUpStockTexts());
    QCOMPARE(form->SpE_Anzahl->text(), QStringLiteral("10"));

    QCOMPARE(form->SG_Loesung->colCount(), 100);
    for (int col = 0; col < 100; ++col)
        QCOMPARE(form->SG_Loesung->colWidth(col), 30);
    // The joined text is empty only if each of the 100 cells is, so one comparison covers the
    // whole row.
    QCOMPARE(rowTexts(*form->SG_Loesung, 0, 100).join(QString()), QString());
    QCOMPARE(rowTexts(*form->SG_Loesung, 1, 100).join(QString()), QString());

    QCOMPARE(QApplication::focusWidget(), form->SG_Wimpelsorten);
    // The first count cell: column 0 in row 1, just below the headings.
    QCOMPARE(form->SG_Wimpelsorten->col(), 0);
    QCOMPARE(form->SG_Wimpelsorten->row(), 1);
}

void MainWindowTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    // The label sizes itself to its text; its place is its top-left corner and its height.
    QTest::newRow("Label1") << "Label1" << QRect(88, 40, 0, 13);
    // Left, top, width and height in client pixels. A width of 0, as in the row above, tells the
    // test not to compare the width.
    QTest::newRow("SG_Wimpelsorten") << "SG_Wimpelsorten" << QRect(88, 64, 654, 54);
    QTest::newRow("SpE_Anzahl") << "SpE_Anzahl" << QRect(240, 35, 121, 22);
    QTest::newRow("Button1") << "Button1" << QRect(224, 136, 75, 25);
    QTest::newRow("SG_Loesung") << "SG_Loesung" << QRect(88, 184, 654, 73);
    QTest::newRow("Button2") << "Button2" << QRect(752, 64, 81, 49);
}

void MainWindowTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);

    const QWidget *widget = control(name);
    QVERIFY(widget);
    QRect actual = placeInWindow(widget);
    // Setting the width moves only the right edge, so left, top and height of the label are still
    // compared.
    if (place.width() == 0)
        actual.setWidth(0);
    QCOMPARE(actual, place);
}

void MainWindowTest::controlsDoNotOverlap()
{
    const QList<QWidget *> controls{form->SG_Wimpelsorten, form->Label1,     form->SpE_Anzahl,
                                    form->Button1,         form->SG_Loesung, form->Button2};
    // Starting j behind i takes each pair once and no control with itself: 15 pairs for six
    // controls. Rectangles that merely touch don't intersect. The label (y 40 to 52) and the count
    // field (y 35 to 56) share their height, so only the label's width keeps these two apart.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!placeInWindow(controls[i]).intersects(placeInWindow(controls[j])),
                     qPrintable(controls[i]->objectName() + " and " + controls[j]->objectName()));
}

void MainWindowTest::labelEndsBeforeCountField()
{
    // QFontInfo reports the font really used, not the one asked for. With a substitute font the
    // width measured below would say nothing about the intended one.
    QCOMPARE(QFontInfo(form->Label1->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(form->Label1->font()).pixelSize(), 11);
    // The text begins at x = 88 and the count field at x = 240, which leaves it 152 pixels. The
    // advance gives the end behind the last pixel, so 240 itself is still allowed; right() below
    // is the last pixel column and must stay under 240.
    const int textEnd = form->Label1->x() + form->Label1->fontMetrics().horizontalAdvance(form->Label1->text());
    QVERIFY2(textEnd <= 240, qPrintable(QString::number(textEnd)));
    QVERIFY(placeInWindow(form->Label1).right() < 240);
}

// The window lends its font to the application only while it builds the count field: the
// dialogs and menus keep the platform's.
void MainWindowTest::controlsTakeOnlyTheWindowsFont()
{
    // If the two fonts were equal, the loop below would also pass for a control that had taken the
    // application's font.
    QVERIFY(QApplication::font() != form->font());
    for (const QWidget *control : std::initializer_list<const QWidget *>{
             form->SG_Wimpelsorten, form->Label1, form->SpE_Anzahl, form->Button1, form->SG_Loesung, form->Button2})
        QCOMPARE(control->font(), form->font());
}

void MainWindowTest::resizingOnlyBringsScrollBars()
{
    const QRect stockPlace = placeInWindow(form->SG_Wimpelsorten);
    const QRect buttonPlace = placeInWindow(form->Button2);

    // Smaller than the content in both directions: Button2 reaches to x = 833 and the solution
    // table to y = 257. The scroll bars may follow the resize only after some events, hence the
    // waiting checks.
    form->resize(400, 200);
    QTRY_VERIFY(form->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(form->verticalScrollBar()->isVisible());
    QCOMPARE(placeInWindow(form->SG_Wimpelsorten), stockPlace);

    // Larger than the content both ways, so both bars must go again, and the controls must neither
    // move nor stretch with the window.
    form->resize(1200, 900);
    QTRY_VERIFY(!form->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(!form->verticalScrollBar()->isVisible());
    QCOMPARE(placeInWindow(form->SG_Wimpelsorten), stockPlace);
    QCOMPARE(placeInWindow(form->Button2), buttonPlace);
}

void MainWindowTest::tabOrder_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("reached");

    // Each walk starts just past the stock table in its direction and so reaches that table last.
    // It couldn't start there, since Tab doesn't leave the stock table.
    QTest::newRow("Tab") << "SpE_Anzahl" << int(Qt::Key_Tab)
                         << QStringList{"Button1", "SG_Loesung", "Button2", "SG_Wimpelsorten"};
    QTest::newRow("Shift+Tab") << "Button2" << int(Qt::Key_Backtab)
                               << QStringList{"SG_Loesung", "Button1", "SpE_Anzahl", "SG_Wimpelsorten"};
}

void MainWindowTest::tabOrder()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QStringList, reached);

    // Qt delivers Shift+Tab as the key Backtab with the Shift modifier still set, so the simulated
    // press has to carry both.
    const auto modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    control(start)->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (qsizetype step = 0; step < reached.size(); ++step) {
        // The focused widget is asked for anew at each step, because the key must go to the
        // control that the previous press reached.
        QTest::keyClick(focusedWidget(), Qt::Key(key), modifiers);
        order << focusedWidget()->objectName();
    }
    QCOMPARE(order, reached);

    // Inside the stock table the key moves between its cells, round and round.
    for (int step = 0; step < 25; ++step)
        QTest::keyClick(focusedWidget(), Qt::Key(key), modifiers);
    QCOMPARE(QApplication::focusWidget(), form->SG_Wimpelsorten);
}

void MainWindowTest::controlTabLeavesTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("editorOpen");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("reached");
    QTest::newRow("stock table, forward") << "SG_Wimpelsorten" << false << false << "SpE_Anzahl";
    // These neighbours must agree with the order in tabOrder: Button2 stands before the stock
    // table and SpE_Anzahl behind it.
    QTest::newRow("stock table, backward") << "SG_Wimpelsorten" << false << true << "Button2";
    QTest::newRow("stock editor, forward") << "SG_Wimpelsorten" << true << false << "SpE_Anzahl";
    QTest::newRow("stock editor, backward") << "SG_Wimpelsorten" << true << true << "Button2";
    QTest::newRow("solution table, forward") << "SG_Loesung" << false << false << "Button2";
    QTest::newRow("solution table, backward") << "SG_Loesung" << false << true << "Button1";
}

// Ctrl+Tab and Ctrl+Shift+Tab reach the next and previous control in the tab order, where
// Tab alone stays in the stock table; a typed count stays in its cell.
void MainWindowTest::controlTabLeavesTables()
{
    QFETCH(QString, table);
    QFETCH(bool, editorOpen);
    QFETCH(bool, backwards);
    QFETCH(QString, reached);

    auto *grid = form->findChild<TStringGrid *>(table);
    grid->setFocus(Qt::TabFocusReason);
    QWidget *target = grid;
    if (editorOpen) {
        // Typing a digit on the current cell opens its editor with that digit as the text.
        QTest::keyClick(grid, Qt::Key_7);
        QVERIFY(grid->cellEditor());
        // With an open editor the key press goes to the editor, so the way out of the table has to
        // work from there too.
        target = grid->cellEditor();
    }
    const Qt::Key key = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
    const auto modifiers = backwards ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    QTest::keyClick(target, key, modifiers);
    QCOMPARE(QApplication::focusWidget()->objectName(), reached);
    // Leaving must close the editor and store its text: the 7 has to be found in column 0, row 1.
    QVERIFY(!grid->cellEditor());
    if (editorOpen)
        QCOMPARE(grid->cell(0, 1), "7");
}

// The current cell of the focused table has the full highlight and a frame; without the focus
// it shows only a pale tint.
void MainWindowTest::currentCellShowsWhetherItsTableHasTheFocus()
{
    TStringGrid *grid = form->SG_Wimpelsorten;
    // The model has no heading row, so its row 0 is row 1 of the grid: this is the first count
    // cell, the current one at start-up.
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    // One sample near the right edge for the cell's background, and below it one a single pixel in
    // from the left edge for the frame.
    const QPoint fill(cell.right() - 6, cell.center().y());
    const QPoint frame(cell.left() + 1, cell.center().y());
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);

    // The style shades its highlight by a step or two.
    const auto near = [](const QColor &a, const QColor &b) {
        // Sums the differences of the three channels: two steps in each give 6 and still count as
        // near, three in each give 9 and don't.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 8;
    };
    QVERIFY(grid->hasFocus());
    QImage focused = grid->viewport()->grab().toImage();
    QVERIFY2(near(focused.pixelColor(fill), highlight), qPrintable(focused.pixelColor(fill).name()));
    QCOMPARE(focused.pixelColor(frame), grid->palette().color(QPalette::Active, QPalette::WindowText));

    // The focus moves within the same window, so the difference in the picture comes from the
    // table's focus alone.
    form->SpE_Anzahl->setFocus();
    QImage unfocused = grid->viewport()->grab().toImage();
    const QColor tint = unfocused.pixelColor(fill);
    QVERIFY2(!near(tint, highlight), qPrintable(tint.name()));
    // Without this check a cell with no mark at all could pass, as a light base colour is also
    // unlike the highlight and lighter than it.
    QVERIFY2(tint != grid->palette().color(QPalette::Base), qPrintable(tint.name()));
    QVERIFY(tint.lightness() > highlight.lightness());
}

void MainWindowTest::solveShowsTheStartUpChain()
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    const std::vector<std::int32_t> chain = wimpel::startUpChain();
    QStringList positions;
    QStringList kinds;
    // Columns count from 0 but the chain's positions from 1, so column 0 shows position 1 above
    // the first kind.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        positions << QString::number(i + 1);
        kinds << QString::number(chain[i]);
    }
    // The length of the start-up chain; the table shrinks or grows from its 100 columns to one
    // column per pennant.
    QCOMPARE(form->SG_Loesung->colCount(), 172);
    QCOMPARE(rowTexts(*form->SG_Loesung, 0, 172), positions);
    QCOMPARE(rowTexts(*form->SG_Loesung, 1, 172), kinds);
}

void MainWindowTest::randomPresses_data()
{
    QTest::addColumn<QStringList>("countTexts"); // the count field's text at each press
    QTest::addColumn<QStringList>("counts");     // row 1 after the last press

    QTest::newRow("first press") << QStringList{"10"} << firstPressStock;
    QTest::newRow("second press") << QStringList{"10", "10"} << secondPressStock;
    QTest::newRow("third press") << QStringList{"10", "10", "10"}
                                 << QStringList{"25", "8", "44", "15", "39", "49", "25", "45", "42", "2"};
    // Three kinds take three numbers, and the cells of the other seven are emptied.
    QTest::newRow("three kinds") << QStringList{"3"} << QStringList{"5", "24", "4", "", "", "", "", "", "", ""};
    // The second press goes on where the first stopped: 5, 24 and 4 are used up, so it begins with
    // 43 and runs three numbers into the second ten, to 35, 43 and 36.
    QTest::newRow("three kinds, then ten")
        << QStringList{"3", "10"} << QStringList{"43", "3", "15", "46", "19", "39", "17", "35", "43", "36"};
    // The press with 0 must not use up a number either: the press after it still gets the first
    // ten. The next two rows check the same for a negative count and for a text.
    QTest::newRow("zero draws nothing") << QStringList{"0", "10"} << firstPressStock;
    QTest::newRow("negative draws nothing") << QStringList{"-4", "10"} << firstPressStock;
    QTest::newRow("no integer draws nothing") << QStringList{"abc", "10"} << firstPressStock;
    QTest::newRow("1000 draws ten") << QStringList{"1000"} << firstPressStock;
    // A count above ten is cut to ten before drawing. Had an eleventh number been drawn, the next
    // press would begin with 43 instead of 35.
    QTest::newRow("eleven draws ten") << QStringList{"11", "10"} << secondPressStock;
}

void MainWindowTest::randomPresses()
{
    QFETCH(QStringList, countTexts);
    QFETCH(QStringList, counts);

    // Solves first, so that there is a chain of 172 columns which the random presses could
    // disturb; the last two checks show that it stayed.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QStringList shownChain = rowTexts(*form->SG_Loesung, 1, 172);

    for (const QString &text : countTexts) {
        form->SpE_Anzahl->setText(text);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
    }
    QCOMPARE(rowTexts(*form->SG_Wimpelsorten, 0, 10), kindNumbers);
    QCOMPARE(rowTexts(*form->SG_Wimpelsorten, 1, 10), counts);
    QCOMPARE(form->SG_Loesung->colCount(), 172);
    QCOMPARE(rowTexts(*form->SG_Loesung, 1, 172), shownChain);
}

void MainWindowTest::errorBox_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("stock");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("text");

    QTest::newRow("x") << QStringList{"x", "2"} << "10" << "'x' is not a valid integer value.";
    // The percent sign and the s must come out unchanged, which shows that the cell's text isn't
    // taken as a format.
    QTest::newRow("format in the cell") << QStringList{"3", "100%s"} << "10" << "'100%s' is not a valid integer value.";
    // 251 + 250 = 501, one more than the limit.
    QTest::newRow("too many pennants") << QStringList{"251", "250"} << "2"
                                       << "Zu viele Wimpel: eine Kette hat höchstens 500 Plätze.";
    // clang-format on
}

void MainWindowTest::errorBox()
{
    QFETCH(QStringList, stock);
    QFETCH(QString, count);
    QFETCH(QString, text);

    // Cells beyond the listed ones are emptied; otherwise the start-up counts would remain there
    // and add to the total.
    for (int col = 0; col < 10; ++col)
        form->SG_Wimpelsorten->setCell(col, 1, col < stock.size() ? stock[col].toStdString() : std::string());
    form->SpE_Anzahl->setText(count);

    const SeenBox box = answerBox([this] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    QVERIFY(box.shown);
    QCOMPARE(box.text, text);
    // The box carries the application's name, which by Qt's default is that of the executable,
    // here the test program.
    QCOMPARE(box.title, QStringLiteral("main_window_test"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // Still the 100 columns from start-up: a failed press leaves the solution table as it was.
    QCOMPARE(form->SG_Loesung->colCount(), 100);
    QVERIFY(form->isVisible());
}

void MainWindowTest::keysPressOnlyTheFocusedButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed"); // empty: no button

    QTest::newRow("Return on Lösung") << "Button1" << int(Qt::Key_Return) << "Button1";
    QTest::newRow("Enter on Lösung") << "Button1" << int(Qt::Key_Enter) << "Button1";
    QTest::newRow("Space on Lösung") << "Button1" << int(Qt::Key_Space) << "Button1";
    QTest::newRow("Return on Zufall") << "Button2" << int(Qt::Key_Return) << "Button2";
    QTest::newRow("Space on Zufall") << "Button2" << int(Qt::Key_Space) << "Button2";
    // From here on the rows expect no press: these keys must not reach a button that lacks the
    // focus or that Esc would trigger.
    QTest::newRow("Esc on Lösung") << "Button1" << int(Qt::Key_Escape) << "";
    QTest::newRow("Return in the count field") << "SpE_Anzahl" << int(Qt::Key_Return) << "";
    QTest::newRow("Esc in the count field") << "SpE_Anzahl" << int(Qt::Key_Escape) << "";
    QTest::newRow("Return in the solution table") << "SG_Loesung" << int(Qt::Key_Return) << "";
}

void MainWindowTest::keysPressOnlyTheFocusedButton()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, pressed);

    // A default button could be pressed by Return from another control, which the rows with an
    // empty third column rule out.
    QVERIFY(!form->Button1->isDefault());
    QVERIFY(!form->Button2->isDefault());
    QSignalSpy solveClicks(form->Button1, &QPushButton::clicked);
    QSignalSpy randomClicks(form->Button2, &QPushButton::clicked);

    control(focused)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control(focused), Qt::Key(key));
    // Both buttons are counted, so a press of the wrong one, a double press and an unexpected
    // press each fail.
    QCOMPARE(solveClicks.count(), pressed == "Button1" ? 1 : 0);
    QCOMPARE(randomClicks.count(), pressed == "Button2" ? 1 : 0);
}

void MainWindowTest::altKeysPressTheButtons_data()
{
    QTest::addColumn<QString>("focused"); // "editor": the stock table's open cell editor
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");

    // Two rows for each place of the focus, ten in all. With Button2 focused, Alt+L must still
    // press Button1, so the key has to win over the focused button.
    for (const char *focus : {"SG_Wimpelsorten", "editor", "SpE_Anzahl", "SG_Loesung", "Button2"}) {
        QTest::addRow("Alt+L in %s", focus) << focus << int(Qt::Key_L) << "Button1";
        QTest::addRow("Alt+Z in %s", focus) << focus << int(Qt::Key_Z) << "Button2";
    }
}

// Window-wide keys press the buttons, whose captions hold no mnemonic; the tooltips and the
// descriptions for screen readers name the keys instead.
void MainWindowTest::altKeysPressTheButtons()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, pressed);

    QSignalSpy solveClicks(form->Button1, &QPushButton::clicked);
    QSignalSpy randomClicks(form->Button2, &QPushButton::clicked);
    QVERIFY(focusOn(*form, focused));
    // Sent to whatever has the focus, because the open cell editor has no name by which control()
    // could find it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(solveClicks.count(), pressed == "Button1" ? 1 : 0);
    QCOMPARE(randomClicks.count(), pressed == "Button2" ? 1 : 0);

    // The cast holds because the data rows name only Button1 and Button2 here.
    auto *button = static_cast<QPushButton *>(control(pressed));
    // Builds the key's name as the platform writes it, so the tooltip is compared with the local
    // spelling and not with a fixed "Alt+L".
    const QString keyName = QKeySequence(Qt::ALT | Qt::Key(key)).toString(QKeySequence::NativeText);
    // An exact comparison, so an ampersand added to the caption for a mnemonic would fail here.
    QCOMPARE(button->text(), pressed == "Button1" ? QStringLiteral("Lösung") : QStringLiteral("Zufall"));
    QVERIFY2(button->toolTip().contains(keyName), qPrintable(button->toolTip()));
    QVERIFY2(button->accessibleDescription().contains(keyName), qPrintable(button->accessibleDescription()));
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
