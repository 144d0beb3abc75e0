// The remaining count of each kind as a row of bars in the kinds' colours.
#pragma once

#include "arrangement/stock_model.h"
#include "widgets/kind_style.h"

#include <QWidget>

namespace wimpel {

class CountBars : public QWidget {
    Q_OBJECT

public:
    explicit CountBars(QWidget *parent = nullptr);

    // The counts of kinds 1 to `kinds`, each bar's full height standing for `full` pennants.
    void setCounts(const KindCounts &counts, int kinds, std::int32_t full);
    // The bars are filled as the kinds' pennants are: no text stands on them.
    void setKindStyle(const KindStyle &style);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KindStyle style = KindStyle::standard();
    KindCounts counts;
    int kinds = 0;
    std::int32_t full = 1;
};

} // namespace wimpel
