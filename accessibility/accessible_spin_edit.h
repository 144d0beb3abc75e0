// The count field as a screen reader meets it: a spin box named by its label, with its value
// and its whole text.
#pragma once

#include "accessibility/line_edit_text.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace wimpel {

class TSpinEdit;

class AccessibleSpinEdit : public QAccessibleWidget, public LineEditText, public QAccessibleValueInterface {
public:
    explicit AccessibleSpinEdit(TSpinEdit *field);

    // Without it text(t) would hide the text interface's text(start, end).
    using LineEditText::text;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TSpinEdit *field() const;
};

} // namespace wimpel
