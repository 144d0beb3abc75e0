// The pruned search as a path of calls, one row per call, and under each call a triangle
// for each cut there, as wide as the plain calls it saves (on a log scale) and labelled with
// them. Drawn from the comparison's summaries: one row per call and per cut, never per plain call.
#pragma once

#include "searchtrace/comparison.h"
#include "widgets/kind_style.h"

#include <QList>
#include <QWidget>

namespace wimpel {

class CutTree : public QWidget {
    Q_OBJECT

public:
    explicit CutTree(QWidget *parent = nullptr);

    // The pruned path's calls with the kind each placed, and the cuts in the pruned order.
    void setTree(const QList<int> &pathKinds, int pathCalls, const std::vector<CutSubtree> &cuts);
    // Where each search is: the pruned search's running call, and the plain search's cut
    // subtree (-1 when it is on the path) or its call on the path.
    // The triangles' fill, as the kind's pennants have it: their labels stand beside them.
    void setKindStyle(const KindStyle &style);
    void setMarks(int prunedDepth, int plainCut, int plainDepth);
    int cutCount() const { return static_cast<int>(cuts.size()); }
    int plainCutMarked() const { return plainCut; }
    // The row's top edge of a cut, for clicks and tests.
    QRect cutRect(int cut) const;
    QString cutLabel(int cut) const;
    // Where the cut's label is drawn, the plain search's mark included: whole inside the tree,
    // which is as wide as its widest label.
    QRect labelRect(int cut) const;
    // The row of the pruned search's running call, or of the cut it just made, to keep in view.
    QRect prunedRect() const;
    QSize sizeHint() const override;

    // The tree as an SVG document, the rows as the widget draws them.
    QString svg() const;

signals:
    void cutClicked(int cut);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Row {
        int depth = 0;
        int cut = -1; // -1 for the call's own row
    };
    void relayout();
    int triangleWidth(int cut) const;
    QString shownLabel(int cut) const;
    int contentWidth = 0;

    KindStyle style = KindStyle::standard();
    QList<int> pathKinds;
    int pathCalls = 0;
    std::vector<CutSubtree> cuts;
    QList<Row> rows;
    QList<int> cutRows;
    int prunedDepth = 0;
    int plainCut = -1;
    int plainDepth = 0;
};

} // namespace wimpel
