// The kinds' names and colours in use: the one place from which the window's picture, tables,
// files and pages take them, and which tells them of a change.
#pragma once

#include "widgets/kind_style.h"

#include <QObject>

namespace wimpel {

class CurrentKindStyle : public QObject {
    Q_OBJECT

public:
    explicit CurrentKindStyle(QObject *parent = nullptr);

    const KindStyle &style() const;
    // Emits changed when the style differs from the one in use.
    void setStyle(const KindStyle &style);

signals:
    void changed(const wimpel::KindStyle &style);

private:
    KindStyle current = KindStyle::standard();
};

} // namespace wimpel
