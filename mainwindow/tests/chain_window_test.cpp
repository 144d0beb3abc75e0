// The band under the solution table: the picture and what the status line says after each
// command, the picture growing with the window, the picture mirroring the solution table's
// current cell, and a click on it.
#include "mainwindow/chain_band.h"
#include "mainwindow/tests/shown_form.h"
#include "testing/answer_box.h"
#include "testing/grid_harness.h"
#include "testing/start_up_stock.h"
#include "testing/state_waits.h"
#include "widgets/chain_picture.h"
#include "widgets/spin_edit.h"
#include "widgets/status_line.h"
#include "widgets/string_grid.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace wimpel;

Q_DECLARE_METATYPE(QList<int>)

namespace {

enum class Shown { NewChain, Empty, LastChainFaded, Unchanged };

QList<int> startUpKinds()
{
    const std::vector<std::int32_t> chain = startUpChain();
    return QList<int>(chain.begin(), chain.end());
}

const QString startText = QStringLiteral("Anzahlen eintragen oder „Zufall“ drücken, dann „Lösung“.");
const QString startChainText = QStringLiteral("Kette aus 172 Wimpeln, 10 Sorten.");

} // namespace

Q_DECLARE_METATYPE(Shown)

class ChainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startSaysWhatToDo();
    void bandLeavesTheScrollBarsAsTheyWere_data();
    void bandLeavesTheScrollBarsAsTheyWere();
    void afterCommand_data();
    void afterCommand();
    void longReasonTakesASecondLine();
    void pictureGrowsWithTheWindow_data();
    void pictureGrowsWithTheWindow();
    void resizedWindowKeepsItsSize_data();
    void resizedWindowKeepsItsSize();
    void pictureMirrorsTheCurrentCell();
    void clickOnAPennantMovesTheCurrentCell();
    void pictureIsANamedImageOutsideTheTabOrder();

private:
    std::unique_ptr<TForm1> form;
};

void ChainWindowTest::init()
{
    QVERIFY(showNewForm(form));
}

void ChainWindowTest::cleanup()
{
    form.reset();
}

void ChainWindowTest::startSaysWhatToDo()
{
    QCOMPARE(form->statusLine->text(), startText);
}

void ChainWindowTest::bandLeavesTheScrollBarsAsTheyWere_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");

    // The stored outer size under a title bar of 30 pixels and a border of 4.
    QTest::newRow("stored size") << QSize(862, 602) << false << false;
    QTest::newRow("the six controls' extent") << QSize(833, 257) << false << false;
    QTest::newRow("a pixel narrower") << QSize(832, 300) << true << false;
    QTest::newRow("a pixel lower") << QSize(900, 256) << false << true;
}

// The picture and the line take the room that the client area has; they never ask for more.
void ChainWindowTest::bandLeavesTheScrollBarsAsTheyWere()
{
    QFETCH(QSize, client);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);

    form->resize(client);
    QTRY_COMPARE(form->horizontalScrollBar()->isVisible(), horizontal);
    QTRY_COMPARE(form->verticalScrollBar()->isVisible(), vertical);
    const QRect line = form->statusLine->geometry();
    QVERIFY2(line.top() > form->SG_Loesung->geometry().bottom(), qPrintable(QString::number(line.top())));
    if (client.height() >= 600) {
        QCOMPARE(line.left(), 88);
        QCOMPARE(line.width(), 654);
        QVERIFY(line.bottom() <= 590);
    }
}

void ChainWindowTest::afterCommand_data()
{
    QTest::addColumn<QStringList>("stock"); // row 1 of the stock table before the press
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QList<int>>("chain"); // for a new chain

    // clang-format off
    QTest::newRow("chain found")
        << QStringList{"3", "2", "1"} << "3" << "Lösung" << false << "Kette aus 6 Wimpeln, 3 Sorten."
        << Shown::NewChain << QList<int>{1, 2, 1, 2, 1, 3};
    QTest::newRow("empty chain, no kind in use")
        << QStringList{"3", "2"} << "0" << "Lösung" << false << "Leere Kette: keine Sorte gewählt."
        << Shown::Empty << QList<int>{};
    QTest::newRow("empty chain, counts adding up to 0")
        << QStringList{"2", "-2", "5"} << "2" << "Lösung" << false
        << "Leere Kette: Sorten 1 und 2 haben zusammen 0 Wimpel." << Shown::Empty << QList<int>{};
    QTest::newRow("no chain, one kind too many")
        << QStringList{"40", "20", "10"} << "3" << "Lösung" << false
        << "Keine Kette: Sorte 1 hat 40 Wimpel, die übrigen zusammen nur 30; Sorte 1 dürfte höchstens 31 haben."
        << Shown::LastChainFaded << QList<int>{};
    QTest::newRow("no chain, a negative count")
        << QStringList{"3", "-5"} << "2" << "Lösung" << false
        << "Keine Kette: Sorte 2 hat eine negative Anzahl (-5); zusammen sind das -2 Wimpel."
        << Shown::LastChainFaded << QList<int>{};
    QTest::newRow("too many pennants")
        << QStringList{"251", "250"} << "2" << "Lösung" << true
        << "Zu viele Wimpel: 501, eine Kette hat höchstens 500 Plätze." << Shown::Unchanged << QList<int>{};
    QTest::newRow("no integer")
        << QStringList{"x"} << "10" << "Lösung" << true << startChainText << Shown::Unchanged << QList<int>{};
    QTest::newRow("Zufall")
        << QStringList{} << "3" << "Zufall" << false << "Neuer Zufallsbestand: 3 Sorten, 33 Wimpel."
        << Shown::Unchanged << QList<int>{};
    // clang-format on
}

// Each command follows a solve of the start-up stock, whose chain is the one shown before.
void ChainWindowTest::afterCommand()
{
    QFETCH(QStringList, stock);
    QFETCH(QString, count);
    QFETCH(QString, button);
    QFETCH(bool, box);
    QFETCH(QString, text);
    QFETCH(Shown, shown);
    QFETCH(QList<int>, chain);

    QVERIFY(form->picture->chain().isEmpty());
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->statusLine->text(), startChainText);
    QCOMPARE(form->picture->chain(), startUpKinds());

    for (int col = 0; col < 10; ++col)
        form->SG_Wimpelsorten->setCell(col, 1, col < stock.size() ? stock[col].toStdString() : std::string());
    form->SpE_Anzahl->setText(count);
    QPushButton *pressed = button == "Lösung" ? form->Button1 : form->Button2;
    const SeenBox seen = answerBox([pressed] { QTest::mouseClick(pressed, Qt::LeftButton); });
    QCOMPARE(seen.shown, box);
    QCOMPARE(form->statusLine->text(), text);
    switch (shown) {
    case Shown::NewChain:
    case Shown::Empty:
        QCOMPARE(form->picture->chain(), chain);
        QVERIFY(!form->picture->isFaded());
        break;
    case Shown::LastChainFaded:
        QCOMPARE(form->picture->chain(), startUpKinds());
        QVERIFY(form->picture->isFaded());
        break;
    case Shown::Unchanged:
        QCOMPARE(form->picture->chain(), startUpKinds());
        QVERIFY(!form->picture->isFaded());
        break;
    }
}

// The reason stays readable whole: the line grows, the picture gives way, and the line
// still ends where a client area under any usual frame ends.
void ChainWindowTest::longReasonTakesASecondLine()
{
    const int oneLine = form->statusLine->height();
    const int pictureHeight = form->picture->height();
    for (int col = 0; col < 9; ++col)
        form->SG_Wimpelsorten->setCell(col, 1, std::to_string(-11 - col));
    form->SG_Wimpelsorten->setCell(9, 1, "0");
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    StatusLine *line = form->statusLine;
    QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) > line->width(), qPrintable(line->text()));
    QVERIFY(line->height() > oneLine);
    QVERIFY(line->height() >= line->heightForWidth(line->width()));
    QCOMPARE(form->picture->height(), pictureHeight - (line->height() - oneLine));
    QVERIFY(form->picture->geometry().bottom() < line->geometry().top());
    QVERIFY(line->geometry().bottom() <= 590);
}

void ChainWindowTest::pictureGrowsWithTheWindow_data()
{
    QTest::addColumn<QStringList>("stock");
    QTest::addColumn<QString>("count");
    QTest::addColumn<double>("grownWidth"); // of a pennant at the least; 0: larger than before

    QTest::newRow("the start-up chain") << QStringList{} << "10" << 0.0;
    QTest::newRow("a short chain") << QStringList{"3", "2", "1"} << "3" << 2 * largestPennantWidth * 0.98;
}

// A window made larger than its stored size gives the band the room: the pennants grow, up
// to twice their size, the line stays below them, and no stored control moves.
void ChainWindowTest::pictureGrowsWithTheWindow()
{
    QFETCH(QStringList, stock);
    QFETCH(QString, count);
    QFETCH(double, grownWidth);

    if (!stock.isEmpty()) {
        stock.resize(10);
        for (int col = 0; col < 10; ++col)
            form->SG_Wimpelsorten->setCellText(col, 1, stock[col]);
    }
    form->SpE_Anzahl->setText(count);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    const QStringList names{"Label1", "SG_Wimpelsorten", "SpE_Anzahl", "Button1", "SG_Loesung", "Button2"};
    const auto places = [this, &names] {
        QList<QRect> rects;
        for (const QString &name : names)
            rects << form->findChild<QWidget *>(name)->geometry();
        return rects;
    };
    const QList<QRect> stored = places();
    const double storedWidth = form->picture->layout().pennants.front().width();

    form->resize(1500, 950);
    QTRY_COMPARE(form->size(), QSize(1500, 950));
    const ChainPicture *picture = form->picture;
    QTRY_VERIFY(picture->layout().pennants.front().width() > storedWidth);
    // Twice as large at most, which a band of 1284 by 613 nearly reaches.
    QVERIFY(picture->layout().pennants.front().width() >= grownWidth);
    QVERIFY(picture->layout().pennants.front().width() <= 2 * largestPennantWidth);
    QCOMPARE(places(), stored);
    QVERIFY(picture->geometry().top() > form->SG_Loesung->geometry().bottom());
    QVERIFY(picture->geometry().bottom() < form->statusLine->geometry().top());
    QVERIFY(form->statusLine->geometry().bottom() > 590);
    QVERIFY(form->viewport()->rect().contains(form->statusLine->geometry()));
    for (const QRectF &pennant : picture->layout().pennants)
        QVERIFY(QRectF(picture->rect()).contains(pennant));
    QTRY_VERIFY(!form->horizontalScrollBar()->isVisible() && !form->verticalScrollBar()->isVisible());
}

void ChainWindowTest::resizedWindowKeepsItsSize_data()
{
    QTest::addColumn<bool>("minimised"); // else hidden and shown again
    QTest::newRow("minimised and restored") << true;
    QTest::newRow("hidden and shown") << false;
}

void ChainWindowTest::resizedWindowKeepsItsSize()
{
    QFETCH(bool, minimised);
    const QSize resized(1000, 720);
    form->resize(resized);
    QTRY_COMPARE(form->size(), resized);
    if (minimised) {
        form->showMinimized();
        QTRY_VERIFY(form->isMinimized());
        form->showNormal();
    } else {
        form->hide();
        form->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_COMPARE(form->size(), resized);
    QCOMPARE(form->picture->width(), chainBandWidthIn(form->viewport()->size()));
}

void ChainWindowTest::pictureMirrorsTheCurrentCell()
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    TStringGrid *table = form->SG_Loesung;
    QCOMPARE(form->picture->currentPennant(), table->col());
    QVERIFY(focused(*table));
    press(Qt::Key_End);
    QCOMPARE(table->col(), 171);
    QCOMPARE(form->picture->currentPennant(), 171);
    press(Qt::Key_Left);
    QCOMPARE(form->picture->currentPennant(), 170);
}

// The table scrolls to the column, and the focus stays where it was: the picture takes none.
void ChainWindowTest::clickOnAPennantMovesTheCurrentCell()
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QWidget *focused = QApplication::focusWidget();
    TStringGrid *table = form->SG_Loesung;
    const QRectF pennant = form->picture->layout().pennants[150];
    QVERIFY(!table->viewport()->rect().contains(table->visualRect(table->model()->index(0, 150))));

    QTest::mouseClick(form->picture, Qt::LeftButton, Qt::NoModifier, pennant.center().toPoint());
    QCOMPARE(table->col(), 150);
    QCOMPARE(form->picture->currentPennant(), 150);
    QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(0, 150))));
    QCOMPARE(QApplication::focusWidget(), focused);
}

void ChainWindowTest::pictureIsANamedImageOutsideTheTabOrder()
{
    QCOMPARE(form->picture->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form->statusLine->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(form->picture);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), QStringLiteral("Wimpelkette, 172 Wimpel"));
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(form->statusLine);
    QCOMPARE(line->role(), QAccessible::StaticText);
    QCOMPARE(line->text(QAccessible::Name), startChainText);
}

QTEST_MAIN(ChainWindowTest)
#include "chain_window_test.moc"
