// The count field's key filter, paste, steps, step buttons, focus and layout.
#include "testing/colour_measures.h"
#include "widgets/spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QTest>
#include <QToolButton>

using namespace wimpel;

class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void typing_data();
    void typing();
    void refusedKey_data();
    void refusedKey();
    void inputMethodIsOff();
    void paste_data();
    void paste();
    void stepKey_data();
    void stepKey();
    void buttonStepsOnRelease_data();
    void buttonStepsOnRelease();
    void heldButtonRepeats();
    void repeatWaitsBeforeStepping();
    void repeatStopsOffTheButton();
    void keyboardEntry_data();
    void keyboardEntry();
    void buttonsFitInside();
    void buttonsShowTheirArrows_data();
    void buttonsShowTheirArrows();

private:
    QWidget window;
    QLineEdit *before = nullptr;
    TSpinEdit *field = nullptr;
    QLineEdit *after = nullptr;
    int rings = 0; // of the field's bell
};

void SpinEditTest::initTestCase()
{
    // A locale whose decimal separator is not the full stop.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window.resize(400, 120);
    before = new QLineEdit(&window);
    before->setGeometry(10, 35, 100, 22);
    field = new TSpinEdit(&window);
    field->setBell([this] { ++rings; });
    field->setGeometry(240, 35, 121, 22);
    after = new QLineEdit(&window);
    after->setGeometry(10, 80, 100, 22);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void SpinEditTest::init()
{
    field->setFocus();
    field->setText("12");
    rings = 0;
}

void SpinEditTest::typing_data()
{
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");

    QTestEventList digits;
    digits.addKeyClicks("+-0123456789");
    QTest::newRow("digits and signs") << digits << "12+-0123456789";
    QTestEventList separator;
    separator.addKeyClick(',');
    QTest::newRow("locale's decimal separator") << separator << "12,";
    QTestEventList keypad;
    keypad.addKeyClick(Qt::Key_5, Qt::KeypadModifier);
    QTest::newRow("keypad digit") << keypad << "125";
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("backspace") << backspace << "1";
    QTestEventList homeDelete;
    homeDelete.addKeyClick(Qt::Key_Home);
    homeDelete.addKeyClick(Qt::Key_Delete);
    QTest::newRow("home, delete") << homeDelete << "2";
    QTestEventList selectLeft;
    selectLeft.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
    selectLeft.addKeyClick('9');
    QTest::newRow("shift+left selects") << selectLeft << "19";
    QTestEventList selectAll;
    selectAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    selectAll.addKeyClick('7');
    QTest::newRow("select all") << selectAll << "7";
    QTestEventList undo;
    undo.addKeyClick('3');
    undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("undo") << undo << "12";
    QTestEventList cutPaste;
    cutPaste.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    cutPaste.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    cutPaste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    cutPaste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("cut, paste twice") << cutPaste << "1212";
}

void SpinEditTest::typing()
{
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);
    events.simulate(field);
    QCOMPARE(field->text(), expected);
    QCOMPARE(rings, 0);
}

void SpinEditTest::refusedKey_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");

    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "a";
    QTest::newRow("exponent") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "E";
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << " ";
    QTest::newRow("full stop") << int(Qt::Key_Period) << Qt::KeyboardModifiers() << ".";
    QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << Qt::KeyboardModifiers() << "ä";
    QTest::newRow("alt+letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << "a";
    QTest::newRow("ctrl+keypad asterisk") << int(Qt::Key_Asterisk)
                                          << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier) << "*";
    QTest::newRow("ctrl+shift+direction mark")
        << int(Qt::Key_unknown) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << "\u200f";
    QTest::newRow("digit with a letter") << int(Qt::Key_unknown) << Qt::KeyboardModifiers() << "5x";
    QTest::newRow("return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "\r";
    QTest::newRow("enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r";
    // clang-format on
}

// A refused key beeps once and changes neither text nor selection, and reaches nothing else.
void SpinEditTest::refusedKey()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    field->selectAll();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(field, &press);
    QVERIFY(press.isAccepted());
    QCOMPARE(field->text(), "12");
    QCOMPARE(field->selectedText(), "12");
    QCOMPARE(rings, 1);
}

// An input method would hand over composed text past the key filter.
void SpinEditTest::inputMethodIsOff()
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(field, &query);
    QVERIFY(!query.value(Qt::ImEnabled).toBool());
}

void SpinEditTest::paste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("markup") << "<b>x</b>" << 0;
    QTest::newRow("format") << "100%s%n" << 0;
    QTest::newRow("control characters") << QString::fromUtf8("a\tb\nc\0d", 7) << 0;
    QTest::newRow("right to left") << "שלום" << 0;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("hexadecimal") << "$10" << 16;
    QTest::newRow("beyond the default length limit") << QString(40000, u'9') << 0;
}

void SpinEditTest::paste()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QGuiApplication::clipboard()->setText(text);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->fieldText(), text.toStdString());
    QCOMPARE(field->value(), value);
    QCOMPARE(rings, 0);
}

void SpinEditTest::stepKey_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("10 up") << "10" << int(Qt::Key_Up) << "11";
    QTest::newRow("-1 up") << "-1" << int(Qt::Key_Up) << "0";
    QTest::newRow("0 down") << "0" << int(Qt::Key_Down) << "-1";
    QTest::newRow("no integer up") << "abc" << int(Qt::Key_Up) << "1";
    QTest::newRow("empty down") << "" << int(Qt::Key_Down) << "-1";
    QTest::newRow("hexadecimal up") << "$A" << int(Qt::Key_Up) << "11";
    QTest::newRow("beyond the range up") << "99999999999" << int(Qt::Key_Up) << "1";
    QTest::newRow("largest up") << "2147483647" << int(Qt::Key_Up) << "2147483647";
    QTest::newRow("smallest down") << "-2147483648" << int(Qt::Key_Down) << "-2147483648";
}

void SpinEditTest::stepKey()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, expected);
    field->setText(start);
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(field->text(), expected);
    QCOMPARE(rings, 0);
}

void SpinEditTest::buttonStepsOnRelease_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("releasedOnButton");
    QTest::addColumn<QString>("expected");

    QTest::newRow("up") << true << true << "11";
    QTest::newRow("down") << false << true << "9";
    QTest::newRow("released off the button") << true << false << "10";
}

void SpinEditTest::buttonStepsOnRelease()
{
    QFETCH(bool, up);
    QFETCH(bool, releasedOnButton);
    QFETCH(QString, expected);
    QToolButton *button = up ? field->upButton() : field->downButton();
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    field->setValue(10);
    before->setFocus();
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(field->text(), "10");
    QTest::mouseRelease(button, Qt::LeftButton, {}, releasedOnButton ? button->rect().center() : QPoint(-30, -30));
    QCOMPARE(field->text(), expected);
    QCOMPARE(QApplication::focusWidget(), field);
}

// Held, the button steps on its own after a while, and on release once more; nothing after.
// Waits for the repeats rather than timing them, so a busy machine cannot fail it; Qt's
// auto-repeat steps only while the button is down, so a button up steps no more.
void SpinEditTest::heldButtonRepeats()
{
    field->setValue(0);
    QTest::mousePress(field->upButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(field->value() >= 2, 10000);
    QTest::mouseRelease(field->upButton(), Qt::LeftButton);
    const int steps = field->value();
    QVERIFY2(steps >= 3, qPrintable(field->text()));
    QVERIFY(!field->upButton()->isDown());
    QCoreApplication::processEvents();
    QCOMPARE(field->value(), steps);
}

// Held, the button first waits 400 ms, then 100 ms between steps. A busy machine can only
// delay a timer, and the toolkit fires one up to a twentieth early, so only floors are
// checked: for the first repeat one above the toolkit's own 300 ms.
void SpinEditTest::repeatWaitsBeforeStepping()
{
    field->setValue(0);
    QList<qint64> steps; // ms after the press
    QElapsedTimer held;
    const auto stepped = connect(field, &QLineEdit::textChanged, this, [&] { steps.append(held.elapsed()); });
    held.start();
    QTest::mousePress(field->upButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(steps.size() >= 3, 10000);
    QTest::mouseRelease(field->upButton(), Qt::LeftButton);
    disconnect(stepped);
    QVERIFY2(steps.front() >= 350, qPrintable(QString::number(steps.front())));
    for (qsizetype i = 1; i < steps.size() - 1; ++i) // the last step is the release's
        QVERIFY2(steps[i] - steps[i - 1] >= 80, qPrintable(QString::number(steps[i] - steps[i - 1])));
}

void SpinEditTest::repeatStopsOffTheButton()
{
    field->setValue(0);
    QToolButton *button = field->downButton();
    QTest::mousePress(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(field->value() < 0, 10000);
    QTest::mouseMove(button, QPoint(-30, -30));
    const QString left = field->text();
    QVERIFY(!button->isDown()); // off the button it is up, and so steps no more
    QCoreApplication::processEvents();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-30, -30));
    QCOMPARE(field->text(), left);
}

void SpinEditTest::keyboardEntry_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("number") << "10";
    QTest::newRow("no integer") << "abc";
    QTest::newRow("beyond the range") << "99999999999";
    QTest::newRow("negative zero") << "-0";
}

// Entering by Tab or Shift+Tab selects the whole text; leaving keeps it as it stands.
void SpinEditTest::keyboardEntry()
{
    QFETCH(QString, text);
    field->setText(text);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), text);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), text);
    before->setFocus();
    QCOMPARE(field->text(), text);
}

// In the window's 121 x 22 the buttons stand inside the field and the text stops before them.
void SpinEditTest::buttonsFitInside()
{
    const QRect up = field->upButton()->geometry();
    const QRect down = field->downButton()->geometry();
    QVERIFY(field->rect().contains(up));
    QVERIFY(field->rect().contains(down));
    QVERIFY(!up.intersects(down));
    QVERIFY(up.height() >= 8 && up.width() >= 10);
    // The caret (the middle of its update rectangle) after a long text marks where the text ends.
    field->setText(QString(200, u'8'));
    field->repaint(); // the line edit scrolls to the caret as it paints
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(caret.center().x() < std::min(up.left(), down.left()));
}

void SpinEditTest::buttonsShowTheirArrows_data()
{
    QTest::addColumn<bool>("up");
    QTest::newRow("up") << true;
    QTest::newRow("down") << false;
}

// Each button shows its arrow, wide end away from the way it steps, and the pointer over it
// is the arrow, not the text field's I-beam.
void SpinEditTest::buttonsShowTheirArrows()
{
    QFETCH(bool, up);
    QToolButton *button = up ? field->upButton() : field->downButton();
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(field->cursor().shape(), Qt::IBeamCursor);

    // The arrow's ink, row by row: a triangle pointing up grows wider downwards.
    const QImage image = button->grab().toImage();
    const QColor ground = image.pixelColor(1, image.height() / 2);
    QList<int> widths;
    for (int y = 0; y < image.height(); ++y) {
        int ink = 0;
        for (int x = 2; x < image.width() - 2; ++x)
            ink += difference(image.pixelColor(x, y), ground) > 30 ? 1 : 0;
        if (ink > 0 && y > 1 && y < image.height() - 2)
            widths << ink;
    }
    QVERIFY2(widths.size() >= 2, qPrintable(QString::number(widths.size())));
    QVERIFY2(up ? widths.last() > widths.first() : widths.first() > widths.last(),
             qPrintable(QStringLiteral("%1 to %2").arg(widths.first()).arg(widths.last())));
}

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
