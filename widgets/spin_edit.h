// A spin edit: a line edit that holds any text, with two step buttons inside its right edge.
// Its value is the text as an integer, 0 for a text that is no integer; no limits apply.
#pragma once

#include "arrangement/table.h"

#include <QLineEdit>

#include <functional>

class QToolButton;

namespace wimpel {

class TSpinEdit : public QLineEdit, public CountField {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    std::string fieldText() const override;
    std::int32_t value() const;
    void setValue(std::int32_t value);

    // What a refused key sounds: the application's beep, or what a test listens with.
    void setBell(std::function<void()> ring);

    // The step buttons, for tests that press them.
    QToolButton *upButton() const;
    QToolButton *downButton() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *addStepButton(Qt::ArrowType arrow, int delta);
    // Sets the text to the value plus delta, held at the ends of the 32-bit range.
    void step(int delta);
    void placeButtons();
    // Tells screen readers of a new value: a stock spin box does, where the line edit only
    // tells of its text.
    void announceValue();

    QToolButton *up;
    QToolButton *down;
    std::function<void()> bell;
    std::int32_t announcedValue = 0;
};

} // namespace wimpel
