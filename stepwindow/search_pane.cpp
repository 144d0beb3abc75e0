// The pane rewrites only the lines of the call stack that changed, so a step costs little
// even with 500 open calls.
#include "stepwindow/search_pane.h"

#include "stepwindow/count_bars.h"
#include "stepwindow/step_texts.h"
#include "widgets/chain_picture.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace wimpel {

SearchPane::SearchPane(const QString &title, QWidget *parent)
    : QGroupBox(title, parent), chain(new ChainPicture(this)), bars(new CountBars(this)), stack(new QListWidget(this)),
      total(new QLabel(this)), counters(new QLabel(this))
{
    chain->setMinimumHeight(70);
    // Both panes' pictures are images named by their chains; the search's name tells them apart.
    chain->setNamePrefix(title);
    stack->setAccessibleName(title + QStringLiteral(": Aufrufe"));
    stack->setToolTip(QStringLiteral("Eine Zeile je offenem Aufruf, mit der Sorte, die er gerade probiert"));
    stack->setMaximumHeight(110);
    // The total and the counters have no accessible name: a screen reader reads a label's
    // name, which is then its text.
    counters->setWordWrap(true);
    bars->setAccessibleDescription(QStringLiteral("Übrige Wimpel je Sorte"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chain, 2);
    layout->addWidget(bars, 1);
    layout->addWidget(stack, 1);
    layout->addWidget(total);
    layout->addWidget(counters);
}

void SearchPane::showState(const TraceState &state, std::int64_t step, int kinds, std::int32_t full)
{
    QList<int> kindsShown;
    kindsShown.reserve(state.chainLength);
    for (int position = 1; position <= state.chainLength; ++position)
        kindsShown << state.chain[position];
    if (kindsShown != shownChain) {
        shownChain = kindsShown;
        chain->setChain(kindsShown);
    }
    chain->setCurrentPennant(state.chainLength - 1);
    bars->setCounts(state.remaining, kinds, full);

    const int depth = state.depth;
    while (stack->count() > depth)
        delete stack->takeItem(stack->count() - 1);
    for (int call = 1; call <= depth; ++call) {
        const int kind = state.trying[call];
        const QString line = kind == 0 ? QStringLiteral("Platz %1: noch keine Sorte").arg(call)
                                       : QStringLiteral("Platz %1: probiert Sorte %2").arg(call).arg(kind);
        if (call > stack->count())
            stack->addItem(line);
        else if (stack->item(call - 1)->text() != line)
            stack->item(call - 1)->setText(line);
    }
    if (depth > 0)
        stack->scrollToItem(stack->item(depth - 1));
    counters->setText(countersText(state.counters, step));
}

void SearchPane::setKindStyle(const KindStyle &style)
{
    chain->setKindStyle(style);
    bars->setKindStyle(style);
}

void SearchPane::setTotal(const QString &text)
{
    total->setText(text);
}

} // namespace wimpel
