// The count field's accessible interface.
#include "accessibility/accessible_spin_edit.h"

#include "widgets/spin_edit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wimpel {

AccessibleSpinEdit::AccessibleSpinEdit(TSpinEdit *field)
    : QAccessibleWidget(field, QAccessible::SpinBox), lineText(field)
{
}

TSpinEdit *AccessibleSpinEdit::field() const
{
    return static_cast<TSpinEdit *>(widget());
}

QString AccessibleSpinEdit::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
}

QAccessible::State AccessibleSpinEdit::state() const
{
    return withEditableText(QAccessibleWidget::state());
}

void *AccessibleSpinEdit::interface_cast(QAccessible::InterfaceType t)
{
    if (void *text = textInterfaceOf(&lineText, t))
        return text;
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant AccessibleSpinEdit::currentValue() const
{
    return field()->value();
}

// The bridge hands on any double; one outside the 32-bit range is held at its end, as the
// step buttons hold the value, and one that is no number leaves the value alone.
void AccessibleSpinEdit::setCurrentValue(const QVariant &value)
{
    const double asked = value.toDouble();
    if (std::isnan(asked))
        return;
    const double held = std::clamp(std::round(asked), double(std::numeric_limits<std::int32_t>::min()),
                                   double(std::numeric_limits<std::int32_t>::max()));
    field()->setValue(static_cast<std::int32_t>(held));
}

// The field itself has no limits; its steps stop at the ends of the 32-bit range.
QVariant AccessibleSpinEdit::maximumValue() const
{
    return std::numeric_limits<std::int32_t>::max();
}

QVariant AccessibleSpinEdit::minimumValue() const
{
    return std::numeric_limits<std::int32_t>::min();
}

QVariant AccessibleSpinEdit::minimumStepSize() const
{
    return 1;
}

} // namespace wimpel
