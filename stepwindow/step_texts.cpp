// The step window's texts, grouped the German way.
#include "stepwindow/step_texts.h"

#include <QLocale>

namespace wimpel {

// The locale is fixed, so the grouping does not follow the system's settings: 1234567 gives
// "1.234.567".
QString groupedNumber(std::int64_t number)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(static_cast<qlonglong>(number));
}

QString totalText(const QString &search, const RunResult &result)
{
    QString count;
    switch (result.status) {
    case RunStatus::Complete:
        count =
            groupedNumber(result.calls) + (result.calls == 1 ? QStringLiteral(" Aufruf") : QStringLiteral(" Aufrufe"));
        break;
    case RunStatus::OverBudget:
        count = QStringLiteral("mehr als %1 Aufrufe").arg(groupedNumber(result.budget));
        break;
    case RunStatus::Cancelled:
        // Both values go into one arg call. The plural here is "Aufrufen", since "nach" takes the
        // dative, so the word is chosen apart from the one for a complete count.
        count = QStringLiteral("abgebrochen nach %1 %2")
                    .arg(groupedNumber(result.calls),
                         result.calls == 1 ? QStringLiteral("Aufruf") : QStringLiteral("Aufrufen"));
        break;
    }
    return search + QStringLiteral(": ") + count;
}

QString countersText(const TraceCounters &counters, std::int64_t step)
{
    QString text = QStringLiteral("Schritt %1 · Aufrufe %2 · Sackgassen %3 · Rücknahmen %4 · Schnitte %5")
                       .arg(groupedNumber(step), groupedNumber(counters.calls), groupedNumber(counters.deadEnds),
                            groupedNumber(counters.takeBacks), groupedNumber(counters.cuts));
    // The test is whether a value is present, not whether it is above 0: a saving of 0 calls still
    // reads "gespart 0".
    if (counters.plainCallsSaved)
        text += QStringLiteral(" · gespart %1").arg(groupedNumber(*counters.plainCallsSaved));
    return text;
}

// Bestand is read from index 1, as kinds are numbered from 1. With no kind in use the text is
// empty.
QString stockText(const StockModel &stock)
{
    QStringList counts;
    for (int kind = 1; kind <= stock.kindsInUse(); ++kind)
        counts << QString::number(stock.Bestand[kind]);
    return counts.join(QLatin1Char(' '));
}

// The order of these lines is tied to pseudocodeLine, which returns their positions counted from
// 0, and the code list in the step window sizes itself for eight rows. A line added or moved here
// needs both to follow.
QStringList pseudocodeLines()
{
    return {
        QStringLiteral("Suche(Platz):"),
        QStringLiteral("  kein Wimpel mehr übrig? Kette fertig"),
        QStringLiteral("  für jede Sorte s von 1 bis Anzahl:"),
        QStringLiteral("    kein Wimpel von s übrig? weiter"),
        QStringLiteral("    s hängt links daneben? weiter"),
        QStringLiteral("    Vorausschau: Rest nicht zu füllen? weiter"),
        QStringLiteral("    s an Platz hängen, 1 aus dem Bestand; Suche(Platz + 1)"),
        QStringLiteral("  zurück: der Aufrufer nimmt seinen Wimpel zurück"),
    };
}

// Rows 0 and 2, the head and the loop, belong to no step kind. Placed gives 6, the seventh line;
// Return and DeadEnd share the last one.
int pseudocodeLine(StepKind kind)
{
    switch (kind) {
    case StepKind::Complete:
        return 1;
    case StepKind::NoneLeft:
        return 3;
    case StepKind::EqualLeft:
        return 4;
    case StepKind::Cut:
        return 5;
    case StepKind::Placed:
        return 6;
    case StepKind::Return:
    case StepKind::DeadEnd:
        return 7;
    }
    return 0;
}

} // namespace wimpel
