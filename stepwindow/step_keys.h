// The step window's keys: plain keys (Right, Left, Space, Home, End, letters) that work
// wherever the focused widget does not use them itself, and their Ctrl variants, which work
// everywhere in the window.
#pragma once

#include <QKeySequence>
#include <QList>

#include <QObject>
#include <utility>

class QAction;
class QWidget;

namespace wimpel {

class StepKeys : public QObject {
    Q_OBJECT

public:
    explicit StepKeys(QWidget *window);

    // An action of the window on key and on Ctrl+key.
    QAction *add(const QString &text, Qt::Key key);
    // A text field that takes Ctrl with the moving keys itself: there the Ctrl variants still
    // reach the actions.
    void keepCtrlKeysFrom(QWidget *field);
    // Each button's mnemonic presses it at once, not after Qt's animated click of 100 ms: a
    // key typed next, such as N after Alt+U, then acts on the search the mnemonic chose, and
    // a mnemonic pressed twice quickly presses twice.
    void pressMnemonicsAtOnce();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    QList<std::pair<int, QAction *>> keys;
};

// Whether the widget handles the plain key itself: text fields all keys, the slider and lists
// their moving keys, a button or box Space.
bool widgetUsesKey(const QWidget *focus, int key);

} // namespace wimpel
