// The window's actions with their keys, which its context menus share, and the one scope in
// which those keys work.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>
#include <utility>

class QAction;
class QKeyEvent;
class QWidget;

namespace wimpel {

// Where the focus may be for an action's key to work.
enum class KeyScope {
    // Anywhere in the window but inside an open cell editor, which keeps its own keys.
    OutsideCellEditor,
    // Nor in the count field, which keeps its own undo as the cell editor does.
    OutsideTextFields,
    // Nowhere: the key is one that the focused widget handles itself; the menus show it.
    WidgetsOwn,
};

class WindowActions : public QObject {
    Q_OBJECT

public:
    // The keys work while the focus is in window, the main window.
    explicit WindowActions(QWidget *window);

    // The entries of the solution table's and the picture's menu.
    QAction *copyChain;
    QAction *saveImage;
    QAction *saveText;
    QAction *print;
    QAction *printTemplate;
    QList<QAction *> chainEntries() const;

    // Opens the step-by-step window; an entry of both tables' menus, its key working anywhere
    // but in a cell editor.
    QAction *stepByStep;

    // The entries of the stock table's menu: its history, whose keys work wherever the
    // focus is but in a text field, and its clipboard commands, whose keys the stock table
    // handles itself.
    QAction *undo;
    QAction *redo;
    QAction *cut;
    QAction *copy;
    QAction *paste;
    QAction *clear;
    // Opens "Sorten benennen", the kinds' names and colours.
    QAction *nameKinds;
    QList<QAction *> stockEntries() const;

    // A new action of the window whose keys, if any, work within scope: the key's own, then
    // those of alsoKeys that it lacks, the first of all of them shown in menus.
    QAction *add(const QString &text, KeyScope scope, QKeySequence::StandardKey key = QKeySequence::UnknownKey,
                 const QList<QKeySequence> &alsoKeys = {});

    // A context menu of these entries on widget, opened by the mouse, the menu key or
    // Shift+F10; nullptr stands for a separator. beforeShowing, if given, runs each time
    // before the menu shows, to bring its entries up to date.
    void attachMenu(QWidget *widget, const QList<QAction *> &entries, std::function<void()> beforeShowing = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool reaches(KeyScope scope, const QWidget *focus) const;
    // Whether the key of a shortcut request belongs to an action that must not see it here.
    bool keptFromActions(const QKeyEvent *event) const;

    QWidget *window;
    QList<std::pair<QAction *, KeyScope>> scopes;
};

} // namespace wimpel
