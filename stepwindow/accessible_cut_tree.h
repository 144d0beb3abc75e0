// The tree of cuts to screen readers: a tree whose children are its cuts, each named with its
// place, kind and the plain calls it saves; the cut that the plain search is in has the focus.
#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace wimpel {

class CutTree;

class AccessibleCutTree : public QAccessibleWidget {
public:
    explicit AccessibleCutTree(CutTree *tree);
    ~AccessibleCutTree() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

    // The factory that gives a CutTree this interface; installed once the step window is made.
    static void install();

private:
    CutTree *tree() const;
    void dropChildren() const;

    mutable QList<QAccessible::Id> children; // made when first asked for, one per cut
};

} // namespace wimpel
