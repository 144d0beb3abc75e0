// "Sorten benennen": a name and a colour for each of the ten kinds, "Standard" for the
// standard ones.
#pragma once

#include "widgets/kind_style.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace wimpel {

class KindStyleDialog : public QDialog {
    Q_OBJECT

public:
    explicit KindStyleDialog(const KindStyle &style, QWidget *parent = nullptr);

    // What the fields hold; an empty name stands for the kind's standard one.
    KindStyle style() const;

    QLineEdit *nameField(int kind) const;
    QPushButton *colourButton(int kind) const;
    QPushButton *standardButton() const;

private:
    void showStyle(const KindStyle &style);
    void showColour(int kind, const QColor &colour);
    void chooseColour(int kind);

    std::array<QLineEdit *, KindCount> names{};
    std::array<QPushButton *, KindCount> colourButtons{};
    std::array<QColor, KindCount> colours;
    QPushButton *standard;
};

} // namespace wimpel
