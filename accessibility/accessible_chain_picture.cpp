// The chain picture's accessible image.
#include "accessibility/accessible_chain_picture.h"

#include "widgets/chain_picture.h"

namespace wimpel {

AccessibleChainPicture::AccessibleChainPicture(ChainPicture *picture) : QAccessibleWidget(picture, QAccessible::Graphic)
{
}

void *AccessibleChainPicture::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString AccessibleChainPicture::imageDescription() const
{
    return text(QAccessible::Description);
}

QSize AccessibleChainPicture::imageSize() const
{
    return widget()->size();
}

// In screen coordinates, as the rectangle of every accessible object.
QPoint AccessibleChainPicture::imagePosition() const
{
    return rect().topLeft();
}

} // namespace wimpel
