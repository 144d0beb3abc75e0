// What the user calls each kind and which colour its fabric has: the names and colours that
// the picture, the saved files, the printed template and the legend show.
#pragma once

#include "arrangement/status_texts.h"
#include "arrangement/stock_model.h"

#include <QColor>
#include <QString>

#include <array>

namespace wimpel {

class KindStyle {
public:
    // "Sorte k" in the kind's table tint, for every kind.
    static KindStyle standard();
    // "Sorte k", as the status line's texts call a kind the user has not named.
    static QString standardName(int kind);

    // The longest name a kind takes: a table header's tooltip, not a paragraph.
    static constexpr qsizetype longestName = 100;

    // Kind 1 to 10; any other number gets "Sorte k" and a grey.
    QString name(int kind) const;
    QColor colour(int kind) const;
    // What the tables show for the kind: its colour, lightened where black text would not
    // be readable on it (kind_tint.h).
    QColor tableTint(int kind) const;
    // The names for the status line's texts, in UTF-8.
    KindNames textNames() const;
    void setName(int kind, const QString &name);
    void setColour(int kind, const QColor &colour);

    friend bool operator==(const KindStyle &, const KindStyle &) = default;

private:
    std::array<QString, KindCount> names;
    std::array<QColor, KindCount> colours;
};

} // namespace wimpel
