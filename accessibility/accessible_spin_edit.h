// The count field as a screen reader meets it: a spin box with its name, its value and its
// whole text.
#pragma once

#include "accessibility/line_edit_text.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace wimpel {

class TSpinEdit;

class AccessibleSpinEdit : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSpinEdit(TSpinEdit *field);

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

    LineEditText lineText;
};

} // namespace wimpel
