// The small stocks that "Beispiele" offers, whose whole plain search can be watched, and the
// stock the main window opens with.
#pragma once

#include "arrangement/stock_model.h"

#include <QList>
#include <QString>

namespace wimpel {

struct ExampleStock {
    QString name;
    StockModel stock;
};

QList<ExampleStock> exampleStocks();

} // namespace wimpel
