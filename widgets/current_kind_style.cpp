// The kinds' names and colours in use.
#include "widgets/current_kind_style.h"

namespace wimpel {

CurrentKindStyle::CurrentKindStyle(QObject *parent) : QObject(parent)
{
}

const KindStyle &CurrentKindStyle::style() const
{
    return current;
}

void CurrentKindStyle::setStyle(const KindStyle &style)
{
    if (style == current)
        return;
    current = style;
    emit changed(current);
}

} // namespace wimpel
