// A spin edit: a line edit that holds any text, with two step buttons inside its right edge.
// Its value is the text as an integer, 0 for a text that is no integer; no limits apply.
#pragma once

#include "table.h"

#include <QLineEdit>

class QToolButton;

class TSpinEdit : public QLineEdit, public wimpel::CountField {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    std::string fieldText() const override;
    std::int32_t value() const;
    void setValue(std::int32_t value);

    // The step buttons, for tests that press them.
    QToolButton *upButton() const;
    QToolButton *downButton() const;
};
