// Qt's model checker on the model behind a string grid, for the window tests.
#pragma once

#include "widgets/string_grid.h"

#include <QAbstractItemModelTester>

// Fatal at the first breach of the model contract, for as long as the grid lives.
inline void checkModel(wimpel::TStringGrid &grid)
{
    new QAbstractItemModelTester(grid.model(), QAbstractItemModelTester::FailureReportingMode::Fatal, &grid);
}
