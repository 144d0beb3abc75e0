// Each cut is an interface of its own without an object, which the tree's interface makes,
// registers and deletes again when the cuts change or the tree goes.
#include "stepwindow/accessible_cut_tree.h"

#include "stepwindow/cut_tree.h"

#include <QPointer>

namespace wimpel {

namespace {

// Shows a CutTree to screen readers as a tree with one item per cut. The factory hands Qt an
// AccessibleCutTree for the widget; its child() makes the items on first demand and registers them
// with Qt, keeping just their ids. An item stores only an index and asks the widget for label,
// place and focus at each call, so it follows new cuts as long as their number stays the same.
class AccessibleCut : public QAccessibleInterface {
public:
    AccessibleCut(CutTree *tree, int index) : tree(tree), index(index) {}

    // The QPointer turns null when the widget dies, and an index can outlast a shorter list of
    // cuts. text(), rect() and state() ask here first, because cutLabel() reads the cuts without a
    // bounds check.
    bool isValid() const override { return tree && index < tree->cutCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return tree ? QAccessible::queryAccessibleInterface(tree)->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(tree); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override
    {
        return isValid() && type == QAccessible::Name ? tree->cutLabel(index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = tree->cutRect(index);
        return {tree->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = isValid() && tree->plainCutMarked() == index;
        return state;
    }

private:
    QPointer<CutTree> tree;
    int index;
};

QAccessibleInterface *cutTreeInterface(const QString &className, QObject *object)
{
    // The exact name match is what makes the static_cast valid; null lets Qt go on to other
    // factories.
    if (className == QLatin1StringView(CutTree::staticMetaObject.className()))
        return new AccessibleCutTree(static_cast<CutTree *>(object));
    return nullptr;
}

} // namespace

AccessibleCutTree::AccessibleCutTree(CutTree *tree) : QAccessibleWidget(tree, QAccessible::Tree)
{
}

AccessibleCutTree::~AccessibleCutTree()
{
    dropChildren();
}

CutTree *AccessibleCutTree::tree() const
{
    return static_cast<CutTree *>(widget());
}

void AccessibleCutTree::dropChildren() const
{
    for (QAccessible::Id id : children)
        QAccessible::deleteAccessibleInterface(id);
    children.clear();
}

int AccessibleCutTree::childCount() const
{
    return tree()->cutCount();
}

QAccessibleInterface *AccessibleCutTree::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A differing number of cuts marks the ids as out of date: with 3 held and 5 cuts now, the 3
    // items are deleted and 5 made anew, so pointers to the old ones must not be kept.
    if (children.size() != childCount()) {
        dropChildren();
        for (int cut = 0; cut < childCount(); ++cut)
            children << QAccessible::registerAccessibleInterface(new AccessibleCut(tree(), cut));
    }
    return QAccessible::accessibleInterface(children[index]);
}

int AccessibleCutTree::indexOfChild(const QAccessibleInterface *child) const
{
    // Looks only through items already made, so before the first child() call the answer is -1.
    for (int index = 0; index < children.size(); ++index)
        if (QAccessible::accessibleInterface(children[index]) == child)
            return index;
    return -1;
}

QAccessibleInterface *AccessibleCutTree::focusChild() const
{
    // The mark is -1 while the plain search is on the path, and child() turns that into null.
    return child(tree()->plainCutMarked());
}

void AccessibleCutTree::install()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(cutTreeInterface);
}

} // namespace wimpel
