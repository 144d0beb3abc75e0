// One search's side of the step window: its partial chain as pennants, the counts left as
// bars, the call stack, its total and its counters.
#pragma once

#include "searchtrace/trace_state.h"
#include "widgets/kind_style.h"

#include <QGroupBox>

class QLabel;
class QListWidget;

namespace wimpel {

class ChainPicture;
class CountBars;

class SearchPane : public QGroupBox {
    Q_OBJECT

public:
    SearchPane(const QString &title, QWidget *parent = nullptr);

    // The state after step `step` of a stock of `kinds` kinds whose largest count is `full`.
    void showState(const TraceState &state, std::int64_t step, int kinds, std::int32_t full);
    void setTotal(const QString &text);
    // The kinds' colours, for the pennants and the bars.
    void setKindStyle(const KindStyle &style);

    ChainPicture *chain;
    CountBars *bars;
    QListWidget *stack;
    QLabel *total;
    QLabel *counters;

private:
    QList<int> shownChain;
};

} // namespace wimpel
