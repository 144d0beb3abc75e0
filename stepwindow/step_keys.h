// The step window's keys: plain keys (Right, Left, Space, Home, End, letters) that work
// wherever the focused widget does not use them itself, and their Ctrl variants, which work
// everywhere in the window.
#pragma once

#include <QKeySequence>
#include <QObject>

class QAction;
class QWidget;

namespace wimpel {

class StepKeys : public QObject {
    Q_OBJECT

public:
    explicit StepKeys(QWidget *window);

    // An action of the window on key and on Ctrl+key.
    QAction *add(const QString &text, Qt::Key key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
};

// Whether the widget handles the plain key itself: text fields all keys, the slider and lists
// their moving keys, a button or box Space.
bool widgetUsesKey(const QWidget *focus, int key);

} // namespace wimpel
