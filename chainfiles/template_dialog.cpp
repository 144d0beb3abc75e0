// The template's dialog: three groups of controls above OK and Cancel.
#include "chainfiles/template_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wimpel {

namespace {

// A length in centimetres, written and read with a decimal comma whatever the system's
// language, as the rest of the window is German.
QDoubleSpinBox *centimetreField(double mm, double largestCm, const QString &name, QWidget *parent)
{
    // The parent owns the field and deletes it, so no caller frees it.
    auto *field = new QDoubleSpinBox(parent);
    field->setLocale(QLocale(QLocale::German, QLocale::Germany));
    field->setDecimals(1);
    // The range is set before the value because a spin box clamps what it is given. Its default
    // top is 99.99, so a larger standard size would be cut down to that.
    field->setRange(0, largestCm);
    // One decimal of a centimetre is one millimetre, so the field keeps whole millimetres: 205 mm
    // shows as 20,5 cm, and 204.6 mm is rounded to the same 20,5.
    field->setValue(mm / 10);
    field->setSuffix(QStringLiteral(" cm"));
    field->setAccessibleName(name);
    return field;
}

} // namespace

// Fills the controls from a default TemplateChoice, so the standard sizes and ticks are kept there
// and not here. The pointer members have no initial value of their own: each must be set here
// before choice() may read it.
TemplateDialog::TemplateDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Als Vorlage drucken"));
    const TemplateChoice standard;

    auto *size = new QGroupBox(QStringLiteral("Wimpel und Schnur"), this);
    width = centimetreField(standard.width, 200, QStringLiteral("Breite des Wimpels"), size);
    height = centimetreField(standard.height, 300, QStringLiteral("Höhe des Wimpels"), size);
    // A pennant narrower than its seam band or lower than it could not be sewn.
    width->setMinimum(2);
    // Raising the minimum leaves the upper limit as it was and lifts a smaller value to 2 cm.
    height->setMinimum(2);
    spacing = centimetreField(standard.spacing, 100, QStringLiteral("Abstand zwischen den Wimpeln"), size);
    cordEnd = centimetreField(standard.cordEnd, 500, QStringLiteral("Schnur an jedem Ende"), size);
    auto *sizeForm = new QFormLayout(size);
    // addRow() makes the field the label's buddy, so the letter after the & takes the focus to the
    // field. B, H, W and E here and N, L, S and P below all differ; a new control needs another
    // letter.
    sizeForm->addRow(QStringLiteral("&Breite:"), width);
    sizeForm->addRow(QStringLiteral("&Höhe:"), height);
    sizeForm->addRow(QStringLiteral("Abstand zwischen den &Wimpeln:"), spacing);
    sizeForm->addRow(QStringLiteral("Schnur an jedem &Ende:"), cordEnd);

    auto *marks = new QGroupBox(QStringLiteral("Auf jedem Wimpel"), this);
    labels = new QCheckBox(QStringLiteral("&Nummer und Sorte am oberen Rand"), marks);
    seamLine = new QCheckBox(QStringLiteral("&Linie der Nahtzugabe, 1 cm unter dem oberen Rand"), marks);
    labels->setChecked(standard.labels);
    seamLine->setChecked(standard.seamLine);
    auto *marksColumn = new QVBoxLayout(marks);
    marksColumn->addWidget(labels);
    marksColumn->addWidget(seamLine);

    auto *pages = new QGroupBox(QStringLiteral("Seiten"), this);
    // Radio buttons with the same parent exclude each other, so switching one on switches the
    // other off. The group box must therefore stay the parent of both.
    onePerPage = new QRadioButton(QStringLiteral("Ein Wimpel je &Seite"), pages);
    asManyAsFit = new QRadioButton(QStringLiteral("So viele Wimpel je Seite, wie &passen"), pages);
    (standard.perPage == PennantsPerPage::One ? onePerPage : asManyAsFit)->setChecked(true);
    auto *pagesColumn = new QVBoxLayout(pages);
    pagesColumn->addWidget(onePerPage);
    pagesColumn->addWidget(asManyAsFit);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->addWidget(size);
    column->addWidget(marks);
    column->addWidget(pages);
    column->addWidget(buttons);
}

// Reads the controls afresh on each call, and still works once the dialog has closed, as closing
// only hides them. Centimetres go back to millimetres: 20,5 becomes 205.
TemplateChoice TemplateDialog::choice() const
{
    TemplateChoice chosen;
    chosen.width = width->value() * 10;
    chosen.height = height->value() * 10;
    chosen.spacing = spacing->value() * 10;
    chosen.cordEnd = cordEnd->value() * 10;
    chosen.labels = labels->isChecked();
    chosen.seamLine = seamLine->isChecked();
    // One button is enough to ask, as exactly one of the two is on.
    chosen.perPage = asManyAsFit->isChecked() ? PennantsPerPage::AsManyAsFit : PennantsPerPage::One;
    return chosen;
}

} // namespace wimpel
