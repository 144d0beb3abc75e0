// The chain picture as a screen reader meets it: an image named after the chain, its
// description giving the first kinds, its size and place those of the picture on screen.
#pragma once

#include <QAccessibleImageInterface>
#include <QAccessibleWidget>

namespace wimpel {

class ChainPicture;

class AccessibleChainPicture : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessibleChainPicture(ChainPicture *picture);

    void *interface_cast(QAccessible::InterfaceType t) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;
};

} // namespace wimpel
