// The spin edit's key filter, its steps and its two step buttons.
#include "widgets/spin_edit.h"

#include "arrangement/conversion.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <utility>

namespace wimpel {

namespace {

constexpr int buttonWidth = 15;
constexpr int repeatDelay = 400;
constexpr int repeatInterval = 100;

// Whether the line edit would insert the event's text. It does so for any text that is no
// control character, unless Ctrl or Ctrl+Shift alone is held; format characters (such as
// the direction marks) it inserts even then.
bool typesText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Format; }))
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() != QChar::Other_Control; });
}

bool isAccepted(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || QLocale().decimalPoint().contains(c);
}

bool isStepKey(const QKeyEvent &event)
{
    const bool arrow = event.key() == Qt::Key_Up || event.key() == Qt::Key_Down;
    return arrow && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget *parent)
    : QLineEdit(parent), up(addStepButton(Qt::UpArrow, 1)), down(addStepButton(Qt::DownArrow, -1)),
      bell([] { QApplication::beep(); })
{
    setMaxLength(std::numeric_limits<int>::max());
    setTextMargins(0, 0, buttonWidth, 0);
    up->setAccessibleName(QStringLiteral("Anzahl erhöhen"));
    down->setAccessibleName(QStringLiteral("Anzahl verringern"));
    connect(this, &QLineEdit::textChanged, this, &TSpinEdit::announceValue);
}

std::string TSpinEdit::fieldText() const
{
    return text().toStdString();
}

std::int32_t TSpinEdit::value() const
{
    return countFieldValue(*this);
}

void TSpinEdit::setValue(std::int32_t value)
{
    setText(QString::fromStdString(IntToStr(value)));
}

void TSpinEdit::setBell(std::function<void()> ring)
{
    bell = std::move(ring);
}

QToolButton *TSpinEdit::upButton() const
{
    return up;
}

QToolButton *TSpinEdit::downButton() const
{
    return down;
}

// Turned off, an input method leaves the keys to the key filter instead of handing over
// composed text past it.
QVariant TSpinEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return query == Qt::ImEnabled ? QVariant(false) : QLineEdit::inputMethodQuery(query);
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    if (isStepKey(*event)) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool refused = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || (typesText(*event) && !std::all_of(text.begin(), text.end(), isAccepted));
    if (refused) {
        bell();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeButtons();
}

QToolButton *TSpinEdit::addStepButton(Qt::ArrowType arrow, int delta)
{
    auto *button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    // Qt's auto-repeat emits clicked once per repeat and once more on release over the
    // button, and repeats only while the pointer stays on it.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(repeatDelay);
    button->setAutoRepeatInterval(repeatInterval);
    connect(button, &QAbstractButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(button, &QAbstractButton::clicked, this, [this, delta] { step(delta); });
    return button;
}

void TSpinEdit::step(int delta)
{
    const auto next = std::clamp<std::int64_t>(std::int64_t{value()} + delta, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
    setValue(static_cast<std::int32_t>(next));
}

void TSpinEdit::announceValue()
{
    const std::int32_t now = value();
    if (now == announcedValue)
        return;
    announcedValue = now;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, now);
        QAccessible::updateAccessibility(&event);
    }
}

void TSpinEdit::placeButtons()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const int inner = height() - 2 * frame;
    const int left = width() - frame - buttonWidth;
    up->setGeometry(left, frame, buttonWidth, inner / 2);
    down->setGeometry(left, frame + inner / 2, buttonWidth, inner - inner / 2);
}

} // namespace wimpel
