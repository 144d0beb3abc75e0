// What a string grid's model tells its views: the columns of each batch of writes, the
// columns it inserts and removes, and which writes through the model it takes.
#include "testing/model_check.h"
#include "widgets/string_grid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using namespace wimpel;

namespace {

// First and last column of each signal heard, one after the other.
using Columns = QList<int>;

// Of dataChanged: the columns of its two corner cells.
Columns cellColumns(const QSignalSpy &spy)
{
    Columns columns;
    for (const QList<QVariant> &signal : spy)
        columns << signal.at(0).toModelIndex().column() << signal.at(1).toModelIndex().column();
    return columns;
}

// Of headerDataChanged and the column insertions and removals: their second and third argument.
Columns sections(const QSignalSpy &spy)
{
    Columns columns;
    for (const QList<QVariant> &signal : spy)
        columns << signal.at(1).toInt() << signal.at(2).toInt();
    return columns;
}

} // namespace

class StringGridModelTest : public QObject {
    Q_OBJECT

private slots:
    void announcesWrittenColumns_data();
    void announcesWrittenColumns();
    void insertsAndRemovesColumns_data();
    void insertsAndRemovesColumns();
    void writesThroughTheModel_data();
    void writesThroughTheModel();
    void cellsHaveNoChildren();
};

void StringGridModelTest::announcesWrittenColumns_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<Columns>("firstWrites");
    QTest::addColumn<Columns>("firstAnnounced");
    QTest::addColumn<Columns>("secondWrites");
    QTest::addColumn<Columns>("secondAnnounced");

    // Five columns shown: 0 is the first, 4 the last, 5 and above are beyond.
    for (const int row : {0, 1}) {
        const QByteArray name = row == 0 ? "header: " : "cells: ";
        QTest::newRow(name + "first, then last") << row << Columns{0} << Columns{0, 0} << Columns{4} << Columns{4, 4};
        QTest::newRow(name + "last, then beyond") << row << Columns{4} << Columns{4, 4} << Columns{5} << Columns{};
        QTest::newRow(name + "beyond, then first") << row << Columns{5} << Columns{} << Columns{0} << Columns{0, 0};
        QTest::newRow(name + "first among others, then last with beyond")
            << row << Columns{7, 2, 0, 3} << Columns{0, 4} << Columns{9, 4} << Columns{4, 4};
        QTest::newRow(name + "inside, twice") << row << Columns{3, 1} << Columns{1, 3} << Columns{2} << Columns{2, 2};
    }
}

// Each turn of the event loop announces the shown columns written since the last one, in
// one update, and the other row hears nothing.
void StringGridModelTest::announcesWrittenColumns()
{
    QFETCH(int, row);
    QFETCH(Columns, firstWrites);
    QFETCH(Columns, firstAnnounced);
    QFETCH(Columns, secondWrites);
    QFETCH(Columns, secondAnnounced);
    TStringGrid grid;
    checkModel(grid);
    grid.setColCount(5);
    QSignalSpy cells(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy header(grid.model(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy &written = row == 0 ? header : cells;
    const QSignalSpy &other = row == 0 ? cells : header;

    for (const auto &[writes, expected] : {std::pair{firstWrites, firstAnnounced}, {secondWrites, secondAnnounced}}) {
        for (const int col : writes) {
            // Appended rather than "x" + ...: GCC 12 at -O3 takes that insert at the front of
            // a temporary for an overlapping copy (a false -Wrestrict).
            grid.setCell(col, row, std::string("x").append(std::to_string(col)));
        }
        QVERIFY(written.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(row == 0 ? sections(written) : cellColumns(written), expected);
        QVERIFY(other.isEmpty());
        written.clear();
    }
}

void StringGridModelTest::insertsAndRemovesColumns_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Columns>("inserted");
    QTest::addColumn<Columns>("removed");
    QTest::addColumn<int>("shown");

    QTest::newRow("more") << 5 << 8 << Columns{5, 7} << Columns{} << 8;
    QTest::newRow("one more") << 5 << 6 << Columns{5, 5} << Columns{} << 6;
    QTest::newRow("fewer") << 8 << 3 << Columns{} << Columns{3, 7} << 3;
    QTest::newRow("one fewer") << 5 << 4 << Columns{} << Columns{4, 4} << 4;
    QTest::newRow("as many") << 5 << 5 << Columns{} << Columns{} << 5;
    QTest::newRow("none") << 3 << 0 << Columns{} << Columns{1, 2} << 1;
    QTest::newRow("none from one") << 1 << -5 << Columns{} << Columns{} << 1;
}

// Exactly the columns that come or go are announced, and the header has one section for
// each column shown.
void StringGridModelTest::insertsAndRemovesColumns()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Columns, inserted);
    QFETCH(Columns, removed);
    QFETCH(int, shown);
    TStringGrid grid;
    checkModel(grid);
    grid.setColCount(from);
    QSignalSpy insertions(grid.model(), &QAbstractItemModel::columnsInserted);
    QSignalSpy removals(grid.model(), &QAbstractItemModel::columnsRemoved);
    grid.setColCount(to);
    QCOMPARE(sections(insertions), inserted);
    QCOMPARE(sections(removals), removed);
    QCOMPARE(grid.colCount(), shown);
    QCOMPARE(grid.horizontalHeader()->count(), shown);
}

void StringGridModelTest::writesThroughTheModel_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("taken");

    QTest::newRow("edit role, editing") << true << int(Qt::EditRole) << true;
    QTest::newRow("edit role, read-only") << false << int(Qt::EditRole) << false;
    QTest::newRow("display role") << true << int(Qt::DisplayRole) << false;
    QTest::newRow("decoration role") << true << int(Qt::DecorationRole) << false;
    QTest::newRow("tool tip role") << true << int(Qt::ToolTipRole) << false;
}

// Only the editor's own role writes a cell, and only in a grid that edits.
void StringGridModelTest::writesThroughTheModel()
{
    QFETCH(bool, editing);
    QFETCH(int, role);
    QFETCH(bool, taken);
    TStringGrid grid;
    checkModel(grid);
    grid.setColCount(3);
    grid.setEditing(editing);
    grid.setCell(1, 1, "12");

    QCOMPARE(grid.model()->setData(grid.model()->index(0, 1), QStringLiteral("7"), role), taken);
    QCOMPARE(grid.cell(1, 1), taken ? "7" : "12");
    QCOMPARE(grid.cell(1, 0), "");
    QVERIFY(!grid.model()->setData(QModelIndex(), QStringLiteral("7"), role));
}

// A table's cells are leaves: no rows and no columns below them.
void StringGridModelTest::cellsHaveNoChildren()
{
    TStringGrid grid;
    checkModel(grid);
    grid.setColCount(3);
    const QModelIndex cell = grid.model()->index(0, 2);
    QCOMPARE(grid.model()->rowCount(cell), 0);
    QCOMPARE(grid.model()->columnCount(cell), 0);
    QVERIFY(!grid.model()->hasChildren(cell));
}

QTEST_MAIN(StringGridModelTest)
#include "string_grid_model_test.moc"
