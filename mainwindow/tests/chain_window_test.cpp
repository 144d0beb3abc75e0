// The band under the solution table: the outcome of each command as the picture, the line,
// the solution table and the chain's entries show it, the chain faded while it belongs to
// another stock, the kinds out of use muted, the picture growing with the window, the picture
// mirroring the solution table's current cell, and a click on it.
#include "actions/window_actions.h"
#include "mainwindow/chain_band.h"
#include "mainwindow/tests/shown_form.h"
#include "testing/answer_box.h"
#include "testing/grid_harness.h"
#include "testing/row_texts.h"
#include "testing/start_up_stock.h"
#include "testing/state_waits.h"
#include "widgets/chain_picture.h"
#include "widgets/kind_tint.h"
#include "widgets/spin_edit.h"
#include "widgets/status_line.h"
#include "widgets/string_grid.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace wimpel;

Q_DECLARE_METATYPE(QList<int>)

namespace {

enum class Shown { NewChain, Empty, LastChainFaded };

enum class Change { TypeSeven, TypeOne, Paste, Delete, Zufall, CountNine, CountTen, Undo };

QList<int> startUpKinds()
{
    const std::vector<std::int32_t> chain = startUpChain();
    return QList<int>(chain.begin(), chain.end());
}

// A kind cell's background as the window shows it, left of its text.
QColor shownCellColour(TStringGrid &table, int col)
{
    const QImage image = table.grab().toImage();
    return image.pixelColor(table.viewport()->mapTo(&table, cellCentre(table, col) + QPoint(-10, 0)));
}

const QString startText = QStringLiteral("Anzahlen eintragen oder „Zufall“ drücken, dann „Lösung“.");
const QString startChainText = QStringLiteral("Kette aus 172 Wimpeln, 10 Sorten.");

} // namespace

Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(QList<Change>)
Q_DECLARE_METATYPE(QList<bool>)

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
    void staleMarking_data();
    void staleMarking();
    void kindsOutOfUseAreMutedAndPlayNoPart();
    void copyReadsTheChainNotTheTable();
    void longReasonTakesASecondLine();
    void pictureGrowsWithTheWindow_data();
    void pictureGrowsWithTheWindow();
    void resizedWindowKeepsItsSize_data();
    void resizedWindowKeepsItsSize();
    void pictureMirrorsTheCurrentCell();
    void clickOnAPennantMovesTheCurrentCell_data();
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

    const QString stale = QStringLiteral(" Die Kette gehört zum vorigen Bestand.");
    // clang-format off
    QTest::newRow("chain found")
        << QStringList{"3", "2", "1"} << "3" << "Lösung" << false << "Kette aus 6 Wimpeln, 3 Sorten."
        << Shown::NewChain << QList<int>{1, 2, 1, 2, 1, 3};
    QTest::newRow("chain shortened by a negative count")
        << QStringList{"-1", "2", "2"} << "3" << "Lösung" << false
        << "Kette aus 3 Wimpeln, 2 Sorten. Sorte 1 hat -1 Wimpel; die Kette hat darum nur 3 Plätze."
        << Shown::NewChain << QList<int>{2, 3, 2};
    QTest::newRow("count field above 10")
        << QStringList{"2", "1"} << "2250" << "Lösung" << false << "Kette aus 3 Wimpeln, 2 Sorten. Anzahl 2250 zählt als 10."
        << Shown::NewChain << QList<int>{1, 2, 1};
    QTest::newRow("empty chain, no kind in use")
        << QStringList{"3", "2"} << "0" << "Lösung" << false << "Leere Kette: keine Sorte gewählt."
        << Shown::Empty << QList<int>{};
    QTest::newRow("empty chain, count field below 0")
        << QStringList{"3", "2"} << "-3" << "Lösung" << false
        << "Leere Kette: keine Sorte gewählt. Anzahl -3 zählt als 0: keine Sorte in Gebrauch."
        << Shown::Empty << QList<int>{};
    QTest::newRow("empty chain, counts adding up to 0")
        << QStringList{"2", "-2", "5"} << "2" << "Lösung" << false
        << "Leere Kette: Sorten 1 und 2 haben zusammen 0 Wimpel. Sorte 2 hat -2 Wimpel; die Kette ist darum leer."
        << Shown::Empty << QList<int>{};
    QTest::newRow("no chain, one kind too many")
        << QStringList{"40", "20", "10"} << "3" << "Lösung" << false
        << "Keine Kette: Sorte 1 hat 40 Wimpel, die übrigen zusammen nur 30; Sorte 1 dürfte höchstens 31 haben." + stale
        << Shown::LastChainFaded << QList<int>{};
    QTest::newRow("no chain, a negative count")
        << QStringList{"3", "-5"} << "2" << "Lösung" << false
        << "Keine Kette: Sorte 2 hat eine negative Anzahl (-5); zusammen sind das -2 Wimpel." + stale
        << Shown::LastChainFaded << QList<int>{};
    QTest::newRow("too many pennants")
        << QStringList{"251", "250"} << "2" << "Lösung" << true
        << "Zu viele Wimpel: 501, eine Kette hat höchstens 500 Plätze." + stale << Shown::LastChainFaded << QList<int>{};
    QTest::newRow("no integer")
        << QStringList{"x"} << "10" << "Lösung" << true << startChainText + stale << Shown::LastChainFaded << QList<int>{};
    QTest::newRow("Zufall")
        << QStringList{} << "3" << "Zufall" << false << "Neuer Zufallsbestand: 3 Sorten, 33 Wimpel." + stale
        << Shown::LastChainFaded << QList<int>{};
    // clang-format on
}

// Each command follows a solve of the start-up stock, whose chain is the one shown before.
// The table shows what the stored command writes, faded with the picture; the chain's
// entries follow the chain, not the table's texts.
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
    QTRY_COMPARE(form->statusLine->text(), text);

    TStringGrid *table = form->SG_Loesung;
    QList<int> drawn = chain;
    QStringList kinds;
    switch (shown) {
    case Shown::NewChain:
        for (const int kind : chain)
            kinds << QString::number(kind);
        break;
    case Shown::Empty:
        kinds << QString::number(startUpKinds().front()); // column 0 keeps its text
        break;
    case Shown::LastChainFaded:
        drawn = startUpKinds();
        for (const int kind : drawn)
            kinds << QString::number(kind);
        break;
    }
    QCOMPARE(form->picture->chain(), drawn);
    QCOMPARE(form->picture->isFaded(), shown == Shown::LastChainFaded);
    QCOMPARE(rowTexts(*table, 1, table->colCount()), kinds);
    QCOMPARE(table->fadedFrom() == 0, shown == Shown::LastChainFaded);
    // Each kind cell in its kind's tint, as the window shows it, faded with a faded chain; the
    // current cell, column 0, shows the marking instead.
    if (shown != Shown::Empty) {
        for (int col = 1; col < std::min<int>(10, static_cast<int>(drawn.size())); ++col) {
            const QColor cell = shownCellColour(*table, col);
            QVERIFY2((cell == kindTint(drawn[col]).value()) == (shown == Shown::NewChain),
                     qPrintable(QStringLiteral("column %1: %2").arg(col).arg(cell.name())));
        }
    }
    const bool pennants = !drawn.isEmpty();
    // The five entries of the chain itself; the step window opens on any stock.
    const WindowActions &actions = *form->actions;
    for (QAction *entry :
         {actions.copyChain, actions.saveImage, actions.saveText, actions.print, actions.printTemplate})
        QVERIFY2(entry->isEnabled() == pennants, qPrintable(entry->text()));
}

void ChainWindowTest::staleMarking_data()
{
    QTest::addColumn<QList<Change>>("changes");
    QTest::addColumn<QList<bool>>("stale"); // after each change

    QTest::newRow("type in a cell, then the count it had")
        << QList<Change>{Change::TypeSeven, Change::TypeOne} << QList<bool>{true, false};
    QTest::newRow("paste") << QList<Change>{Change::Paste} << QList<bool>{true};
    QTest::newRow("Delete") << QList<Change>{Change::Delete} << QList<bool>{true};
    QTest::newRow("Zufall, then undo") << QList<Change>{Change::Zufall, Change::Undo} << QList<bool>{true, false};
    QTest::newRow("count field, and back")
        << QList<Change>{Change::CountNine, Change::CountTen} << QList<bool>{true, false};
    QTest::newRow("undo back to the solved stock")
        << QList<Change>{Change::TypeSeven, Change::Paste, Change::Undo, Change::Undo}
        << QList<bool>{true, true, true, false};
}

// After a solve of the start-up stock, the chain is faded exactly while today's texts read
// as another stock: compared, not flagged, so going back makes it the answer again.
void ChainWindowTest::staleMarking()
{
    QFETCH(QList<Change>, changes);
    QFETCH(QList<bool>, stale);

    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(!form->picture->isFaded());
    TStringGrid *stock = form->SG_Wimpelsorten;
    for (qsizetype index = 0; index < changes.size(); ++index) {
        stock->setFocus();
        stock->setCol(0);
        switch (changes[index]) {
        case Change::TypeSeven:
        case Change::TypeOne:
            // Faded while the editor is still open: every keystroke reaches the cell.
            press(changes[index] == Change::TypeSeven ? Qt::Key_7 : Qt::Key_1, Qt::NoModifier,
                  changes[index] == Change::TypeSeven ? "7" : "1");
            QTRY_COMPARE(form->picture->isFaded(), stale[index]);
            press(Qt::Key_Return);
            break;
        case Change::Paste:
            QGuiApplication::clipboard()->setText("5\t6");
            press(Qt::Key_V, Qt::ControlModifier);
            break;
        case Change::Delete:
            stock->setCol(3);
            press(Qt::Key_Delete);
            break;
        case Change::Zufall:
            QTest::mouseClick(form->Button2, Qt::LeftButton);
            break;
        case Change::CountNine:
        case Change::CountTen:
            form->SpE_Anzahl->setText(changes[index] == Change::CountNine ? "9" : "10");
            break;
        case Change::Undo:
            form->actions->undo->trigger();
            break;
        }
        const QByteArray where = "change " + QByteArray::number(index + 1);
        QTRY_VERIFY2(form->picture->isFaded() == stale[index], where);
        QVERIFY2((form->SG_Loesung->fadedFrom() == 0) == stale[index], where);
        // A screen reader hears what the fading shows.
        QCOMPARE(QAccessible::queryAccessibleInterface(form->SG_Loesung)->text(QAccessible::Description),
                 stale[index] ? QStringLiteral("vorige Kette") : QString());
        // The kind cells fade as the picture does.
        const QColor cell = shownCellColour(*form->SG_Loesung, 2);
        QVERIFY2((cell != kindTint(startUpKinds()[2]).value()) == stale[index], where + ": " + cell.name().toUtf8());
        QVERIFY2(form->statusLine->text().endsWith(QStringLiteral(" Die Kette gehört zum vorigen Bestand."))
                     == stale[index],
                 where + ": " + form->statusLine->text().toUtf8());
        for (QAction *entry : form->actions->chainEntries())
            if (entry)
                QVERIFY2(entry->isEnabled(), where + ": " + entry->text().toUtf8());
    }
}

// A change to a kind not in use leaves the chain the answer; those kinds' columns are muted,
// their header tint as the picture fades it.
void ChainWindowTest::kindsOutOfUseAreMutedAndPlayNoPart()
{
    TStringGrid *stock = form->SG_Wimpelsorten;
    const auto headerColour = [stock](int col) {
        const QHeaderView *header = stock->horizontalHeader();
        return stock->grab().toImage().pixelColor(header->mapTo(stock, headerCentre(*stock, col) + QPoint(-20, 0)));
    };
    QCOMPARE(stock->fadedFrom(), 10);
    const QColor inUse = headerColour(5);
    form->SpE_Anzahl->setText("3");
    QCOMPARE(stock->fadedFrom(), 3);
    const QColor muted = headerColour(5);
    QVERIFY2(muted.lightness() > inUse.lightness() + 20, qPrintable(inUse.name() + " " + muted.name()));

    stock->setCell(2, 1, "1");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->picture->chain(), QList<int>({1, 2, 3, 2}));
    stock->setCell(5, 1, "7");
    // A count out of use that is no integer still stops the reading, as it stops "Lösung".
    stock->setCell(9, 1, "x");
    QTRY_VERIFY(form->picture->isFaded());
    stock->setCell(9, 1, "");
    QTRY_VERIFY(!form->picture->isFaded());
    // The line says at once what a count field outside 0 to 10 counts as, after whatever it says.
    const QString said = form->statusLine->text();
    form->SpE_Anzahl->setText("2250");
    QCOMPARE(stock->fadedFrom(), 10);
    QCOMPARE(form->statusLine->text(), said + " Anzahl 2250 zählt als 10. Die Kette gehört zum vorigen Bestand.");
    form->SpE_Anzahl->setText("-1");
    QCOMPARE(stock->fadedFrom(), 0);
    QCOMPARE(form->statusLine->text(),
             said
                 + " Anzahl -1 zählt als 0: keine Sorte in Gebrauch. "
                   "Die Kette gehört zum vorigen Bestand.");
    form->SpE_Anzahl->setText("3");
    QCOMPARE(form->statusLine->text(), said);
}

// A stale chain is still the chain: the clipboard gets it whole, as Ctrl+A, Ctrl+C in the
// table copied it while it was the answer. After the empty chain there is none to copy.
void ChainWindowTest::copyReadsTheChainNotTheTable()
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    form->SG_Wimpelsorten->setCell(0, 1, "5");
    QTRY_VERIFY(form->picture->isFaded());
    QGuiApplication::clipboard()->setText("before");
    form->actions->copyChain->trigger();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].split(u'\t').size(), 172);
    QStringList kinds;
    for (const int kind : startUpKinds())
        kinds << QString::number(kind);
    QCOMPARE(rows[1], kinds.join(u'\t'));

    form->SpE_Anzahl->setText("0");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(rowTexts(*form->SG_Loesung, 1, form->SG_Loesung->colCount()), QStringList{"1"});
    QVERIFY(!form->actions->copyChain->isEnabled());
    QVERIFY(!form->actions->saveText->isEnabled());
    QVERIFY(form->picture->chain().isEmpty());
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
    const QSize client = form->viewport()->size();
    const ChainBand band = chainBand(client, form->statusLine->heightForWidth(chainBandWidthIn(client)));
    QCOMPARE(picture->geometry(), band.picture);
    QCOMPARE(form->statusLine->geometry(), band.statusLine);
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

void ChainWindowTest::clickOnAPennantMovesTheCurrentCell_data()
{
    QTest::addColumn<int>("from"); // the current column before the click
    QTest::addColumn<int>("pennant");
    QTest::newRow("a pennant out of the table's sight") << 0 << 150;
    QTest::newRow("the first pennant, from far right") << 171 << 0;
}

// The table scrolls to the column, and the focus stays where it was: the picture takes none.
void ChainWindowTest::clickOnAPennantMovesTheCurrentCell()
{
    QFETCH(int, from);
    QFETCH(int, pennant);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QWidget *focused = QApplication::focusWidget();
    TStringGrid *table = form->SG_Loesung;
    table->setCol(from);
    const QRectF place = form->picture->layout().pennants[pennant];
    QVERIFY(!table->viewport()->rect().contains(table->visualRect(table->model()->index(0, pennant))));

    QTest::mouseClick(form->picture, Qt::LeftButton, Qt::NoModifier, place.center().toPoint());
    QCOMPARE(table->col(), pennant);
    QCOMPARE(form->picture->currentPennant(), pennant);
    QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(0, pennant))));
    QCOMPARE(QApplication::focusWidget(), focused);
}

void ChainWindowTest::pictureIsANamedImageOutsideTheTabOrder()
{
    QCOMPARE(form->picture->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form->statusLine->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(form->picture);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), QStringLiteral("Wimpelkette, leer"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(image->text(QAccessible::Name), QStringLiteral("Wimpelkette, 172 Wimpel"));
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(form->statusLine);
    QCOMPARE(line->role(), QAccessible::StaticText);
    QCOMPARE(line->text(QAccessible::Name), startChainText);
}

QTEST_MAIN(ChainWindowTest)
#include "chain_window_test.moc"
