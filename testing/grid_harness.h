// A string grid shaped as the main window shapes its stock or solution table, shown in a
// window of its own, and the keys and places by which the grid tests reach its cells.
#pragma once

#include "testing/model_check.h"
#include "testing/state_waits.h"
#include "widgets/string_grid.h"
#include "widgets/table_shapes.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>

namespace wimpel {

// A grid with a line edit beside it that takes the focus whenever the grid lets it go.
struct Harness {
    QWidget window;
    TStringGrid *grid = new TStringGrid(&window);
    QLineEdit *other = new QLineEdit(&window);
    Harness() { checkModel(*grid); }
};

// Ten columns of 64 pixels, editable, the kind numbers in the header row and "12" in row 1.
inline std::unique_ptr<Harness> stockTable()
{
    auto harness = std::make_unique<Harness>();
    TStringGrid *grid = harness->grid;
    shapeAsStockTable(*grid);
    for (int col = 0; col < 10; ++col) {
        grid->setCell(col, 0, std::to_string(col + 1));
        grid->setCell(col, 1, "12");
    }
    grid->setGeometry(0, 0, 654, 54);
    harness->other->move(0, 80);
    return harness;
}

// A hundred read-only columns of 30 pixels: positions in the header row, kinds 1 to 9 in
// turn in row 1.
inline std::unique_ptr<Harness> solutionTable()
{
    auto harness = std::make_unique<Harness>();
    TStringGrid *grid = harness->grid;
    shapeAsSolutionTable(*grid);
    for (int col = 0; col < 100; ++col) {
        grid->setCell(col, 0, std::to_string(col + 1));
        grid->setCell(col, 1, std::to_string(col % 9 + 1));
    }
    grid->setGeometry(0, 0, 654, 73);
    harness->other->move(0, 80);
    return harness;
}

[[nodiscard]] inline bool showFocused(Harness &harness)
{
    harness.window.resize(700, 120);
    harness.window.show();
    return focused(*harness.grid);
}

// Keys go where the keyboard would send them: to the grid or to its open editor, once a
// widget has the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
{
    QWidget *target = focusedWidget();
    QVERIFY2(target, "no widget has the keyboard focus");
    if (text.isEmpty())
        QTest::keyClick(target, key, modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
}

inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QPoint cellCentre(const TStringGrid &grid, int col)
{
    return grid.visualRect(grid.model()->index(0, col)).center();
}

inline QPoint headerCentre(const TStringGrid &grid, int col)
{
    const QHeaderView *header = grid.horizontalHeader();
    return {header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2};
}

} // namespace wimpel
