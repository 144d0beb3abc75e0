// Copy and paste in the window: the whole chain after a solve, the counts pasted back, and a
// solve that reads a pasted stock at once.
#include "mainwindow/tests/shown_form.h"
#include "testing/grid_harness.h"
#include "testing/row_texts.h"
#include "testing/start_up_stock.h"
#include "testing/state_waits.h"
#include "widgets/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

using namespace wimpel;

namespace {

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace

class WindowClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void copiesTheWholeChainAfterSolve();
    void solveReadsAPastedStock();
};

void WindowClipboardTest::copiesTheWholeChainAfterSolve()
{
    std::unique_ptr<TForm1> form;
    QVERIFY(showNewForm(form));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(focused(*form->SG_Loesung));
    setClipboardText("before");

    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    QStringList positions;
    QStringList kinds;
    const std::vector<std::int32_t> chain = startUpChain();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        positions << QString::number(i + 1);
        kinds << QString::number(chain[i]);
    }
    QCOMPARE(clipboardText(), positions.join(u'\t') + "\n" + kinds.join(u'\t'));

    // In the stock table the same keys copy the counts, which paste back unchanged.
    QStringList stock;
    for (const std::string &text : asTexts(startUpStock))
        stock << QString::fromStdString(text);
    QVERIFY(focused(*form->SG_Wimpelsorten));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), stock.join(u'\t'));
    form->SG_Wimpelsorten->setCell(4, 1, "99");
    press(Qt::Key_Home);
    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rowTexts(*form->SG_Wimpelsorten, 1, 10), stock);
}

// The solve reads the pasted counts at once, without a turn of the event loop between.
void WindowClipboardTest::solveReadsAPastedStock()
{
    std::unique_ptr<TForm1> form;
    QVERIFY(showNewForm(form));
    setClipboardText("2\t1\t\t\t\t\t\t\t\t\r\n");
    press(Qt::Key_V, Qt::ControlModifier);
    form->Button1Click(form->Button1);
    QCOMPARE(form->SG_Loesung->colCount(), 3);
    QCOMPARE(rowTexts(*form->SG_Loesung, 1, 3), (QStringList{"1", "2", "1"}));
}

QTEST_MAIN(WindowClipboardTest)
#include "window_clipboard_test.moc"
