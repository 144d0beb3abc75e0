// The stock table's editor when memory runs out, run under an address-space limit: a huge
// paste into the open editor and a huge cell opened for editing either land whole or not at
// all, a single box says "Speicher voll.", and the window paints on.
#include "errorreport/reporting_application.h"
#include "mainwindow/tests/shown_form.h"
#include "testing/answer_box.h"
#include "testing/grid_harness.h"
#include "widgets/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace wimpel;

namespace {

// The huge text, its size in mebibytes of characters from the test's environment. Made
// before Qt starts its threads, whose stacks and heaps take a varying share of the address
// space, so that the test itself never runs short.
const QString &hugeText()
{
    static const QString text(qsizetype(qEnvironmentVariableIntValue("HUGE_TEXT_MEGABYTES")) << 20, u'7');
    return text;
}

// Whether text is head followed by tail; a failing QCOMPARE would print fifty megabytes.
bool holds(const QString &text, const QString &head, const QString &tail = {})
{
    return text.size() == head.size() + tail.size() && text.startsWith(head) && text.endsWith(tail);
}

} // namespace

class OutOfMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pasteIntoTheOpenEditor();
    void openTheEditorOnAHugeCell();

private:
    // At most the one box, which reports the memory; then the window paints and takes keys.
    void verifyRunsOn(const QList<SeenBox> &boxes);

    std::unique_ptr<TForm1> form;
};

void OutOfMemoryTest::init()
{
    QVERIFY(showNewForm(form));
}

void OutOfMemoryTest::cleanup()
{
    form.reset();
    QGuiApplication::clipboard()->clear();
}

void OutOfMemoryTest::verifyRunsOn(const QList<SeenBox> &boxes)
{
    QVERIFY(boxes.size() <= 1);
    if (!boxes.isEmpty())
        QCOMPARE(boxes.front().text, QStringLiteral("Speicher voll."));
    settle();
    QVERIFY(!form->grab().isNull());
    QVERIFY(form->isVisible());
}

void OutOfMemoryTest::pasteIntoTheOpenEditor()
{
    TStringGrid *grid = form->SG_Wimpelsorten;
    const QString before = grid->cellText(0, 1);
    QString pasted = hugeText();
    QGuiApplication::clipboard()->setText(pasted);
    press(Qt::Key_F2);
    QVERIFY(grid->cellEditor());

    const QList<SeenBox> boxes = answerBoxes([] { press(Qt::Key_V, Qt::ControlModifier); });
    verifyRunsOn(boxes);
    if (!boxes.isEmpty())
        pasted.clear();
    QVERIFY(holds(grid->cellText(0, 1), before, pasted));
    // The box takes the focus, which closes the editor with its text; else it stays open.
    QCOMPARE(grid->cellEditor() != nullptr, boxes.isEmpty());
    if (QLineEdit *editor = grid->cellEditor())
        QVERIFY(holds(editor->text(), before, pasted));
}

void OutOfMemoryTest::openTheEditorOnAHugeCell()
{
    TStringGrid *grid = form->SG_Wimpelsorten;
    const QString huge = hugeText();
    QVERIFY(grid->model()->setData(grid->model()->index(0, 0), huge));

    const QList<SeenBox> boxes = answerBoxes([] { press(Qt::Key_F2); });
    verifyRunsOn(boxes);
    QVERIFY(holds(grid->cellText(0, 1), huge));
    QCOMPARE(grid->cellEditor() != nullptr, boxes.isEmpty());
    if (QLineEdit *editor = grid->cellEditor())
        QVERIFY(holds(editor->text(), huge));
}

// Exceptions reach the program's own report, as in the program.
int main(int argc, char *argv[])
{
    hugeText();
    ReportingApplication application(argc, argv);
    OutOfMemoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "out_of_memory_test.moc"
