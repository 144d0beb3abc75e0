// The dialog of the kinds' names and colours: a row per kind, Qt's colour dialog behind each
// colour button.
#include "widgets/kind_style_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wimpel {

namespace {

// Checks no range: callers pass 1 to KindCount, or index with at().
std::size_t slot(int kind)
{
    return static_cast<std::size_t>(kind - 1);
}

// Kind 10's letter is its 0: every kind's field has a digit of its own.
QString rowCaption(int kind)
{
    return kind < 10 ? QStringLiteral("Sorte &%1").arg(kind) : QStringLiteral("Sorte 1&0");
}

// A line edit keeps the tab or line feed of a pasted text, which no name holds: the settings
// file would not be read again with it.
QString typedName(QString text)
{
    // Replaced before trimming, so that a control character at either end goes too: "rot", tab,
    // "blau", line feed becomes "rot blau".
    std::replace_if(
        text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
    return text.trimmed();
}

// The colour button's name for screen readers and the title of the colour dialog behind it.
QString colourTitle(int kind)
{
    return QStringLiteral("Farbe von %1").arg(KindStyle::standardName(kind));
}

QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(24, 14);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // A one-pixel pen draws a rectangle's right and bottom lines just outside its size, so 23 by
    // 13 keeps all four within the 24 by 14 pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

KindStyleDialog::KindStyleDialog(const KindStyle &style, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sorten benennen"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(
        QStringLiteral("Name und Farbe jeder Sorte, für das Bild, seine Legende und die Dateien. Die Tabellen zeigen "
                       "die Farbe so weit aufgehellt, dass schwarze Schrift lesbar bleibt."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *rows = new QGridLayout;
    for (int kind = 1; kind <= KindCount; ++kind) {
        const QString kindName = KindStyle::standardName(kind);
        auto *label = new QLabel(rowCaption(kind), this);
        auto *name = new QLineEdit(this);
        // The limit also holds for setText(), so showStyle() cuts a longer name to it.
        name->setMaxLength(static_cast<int>(KindStyle::longestName));
        name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 24); // a name of some words
        // Shows the name that an empty field stands for; showColour() reads it back for its
        // tooltip, so it must be set before the first showStyle().
        name->setPlaceholderText(kindName);
        name->setAccessibleName(QStringLiteral("Name von %1").arg(kindName));
        label->setBuddy(name);
        auto *colour = new QPushButton(QStringLiteral("Farbe …"), this);
        // Otherwise Enter would press this button while it has the focus, not the dialog's default
        // button.
        colour->setAutoDefault(false);
        colour->setAccessibleName(colourTitle(kind));
        // The kind is captured by value, as the loop's variable is gone when the click comes.
        connect(colour, &QPushButton::clicked, this, [this, kind] { chooseColour(kind); });
        rows->addWidget(label, kind - 1, 0);
        rows->addWidget(name, kind - 1, 1);
        rows->addWidget(colour, kind - 1, 2);
        names[slot(kind)] = name;
        colourButtons[slot(kind)] = colour;
    }
    rows->setColumnStretch(1, 1);
    layout->addLayout(rows);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The reset role neither accepts nor rejects, so the dialog stays open: the standard style
    // only fills the fields, and Cancel still drops it.
    standard = buttons->addButton(QStringLiteral("&Standard"), QDialogButtonBox::ResetRole);
    standard->setAccessibleDescription(QStringLiteral("Alle Sorten wieder „Sorte 1“ bis „Sorte 10“ in den "
                                                      "Farben der Tabellen"));
    connect(standard, &QPushButton::clicked, this, [this] { showStyle(KindStyle::standard()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Comes after the loop, since it writes to every name field and colour button.
    showStyle(style);
    names[0]->setFocus();
}

KindStyle KindStyleDialog::style() const
{
    // Starting from the standard style leaves a kind its standard name where the field is empty or
    // holds only blanks.
    KindStyle style = KindStyle::standard();
    for (int kind = 1; kind <= KindCount; ++kind) {
        const QString name = typedName(names[slot(kind)]->text());
        if (!name.isEmpty())
            style.setName(kind, name);
        style.setColour(kind, colours[slot(kind)]);
    }
    return style;
}

QLineEdit *KindStyleDialog::nameField(int kind) const
{
    // at() throws std::out_of_range for a kind outside 1 to KindCount.
    return names.at(slot(kind));
}

QPushButton *KindStyleDialog::colourButton(int kind) const
{
    return colourButtons.at(slot(kind));
}

QPushButton *KindStyleDialog::standardButton() const
{
    return standard;
}

// Overwrites every field and colour, whatever the user has entered; the constructor and the
// standard button both fill the dialog through it.
void KindStyleDialog::showStyle(const KindStyle &style)
{
    for (int kind = 1; kind <= KindCount; ++kind) {
        names[slot(kind)]->setText(style.name(kind));
        showColour(kind, style.colour(kind));
    }
}

void KindStyleDialog::showColour(int kind, const QColor &colour)
{
    // This array is what style() and the colour dialog read; the button's icon and texts only show
    // it.
    colours[slot(kind)] = colour;
    QPushButton *button = colourButtons[slot(kind)];
    button->setIcon(swatch(colour));
    // The kind appears by its standard name, not the typed one, so the tooltip stays right while
    // the user edits the name, as in "#ff0000 (Sorte 3)".
    const QString shown = QStringLiteral("%1 (%2)").arg(colour.name(), names[slot(kind)]->placeholderText());
    button->setToolTip(shown);
    button->setAccessibleDescription(colour.name());
}

void KindStyleDialog::chooseColour(int kind)
{
    // Cancelling the colour dialog returns an invalid colour, and the kind then keeps the one it
    // had.
    const QColor chosen = QColorDialog::getColor(colours[slot(kind)], this, colourTitle(kind));
    if (chosen.isValid())
        showColour(kind, chosen);
}

} // namespace wimpel
