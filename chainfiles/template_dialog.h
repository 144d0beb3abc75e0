// The template's choices: the pennant's size, the cord, what each pennant carries and how
// many go on a page. Every control has a letter of its own and a name for screen readers.
#pragma once

#include "bunting/template_choice.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;

namespace wimpel {

class TemplateDialog : public QDialog {
    Q_OBJECT

public:
    explicit TemplateDialog(QWidget *parent = nullptr);

    // What the controls hold, in millimetres.
    TemplateChoice choice() const;

private:
    QDoubleSpinBox *width;
    QDoubleSpinBox *height;
    QDoubleSpinBox *spacing;
    QDoubleSpinBox *cordEnd;
    QCheckBox *labels;
    QCheckBox *seamLine;
    QRadioButton *onePerPage;
    QRadioButton *asManyAsFit;
};

} // namespace wimpel
