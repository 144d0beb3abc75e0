// The status line: its text with the remark that follows it, and what screen readers are
// told of the two.
#include "widgets/notice.h"
#include "widgets/status_line.h"

#include <QTest>

using namespace wimpel;

class StatusLineTest : public QObject {
    Q_OBJECT

private slots:
    void remarkFollowsEveryText();
    void textAndRemarkAreToldOnceWhole();
};

void StatusLineTest::remarkFollowsEveryText()
{
    StatusLine line;
    line.say("Kette aus 3 Wimpeln, 2 Sorten.");
    line.setRemark("Die Kette gehört zum vorigen Bestand.");
    QCOMPARE(line.text(), "Kette aus 3 Wimpeln, 2 Sorten. Die Kette gehört zum vorigen Bestand.");
    line.say("Neuer Zufallsbestand: 1 Sorte, 1 Wimpel.");
    QCOMPARE(line.text(), "Neuer Zufallsbestand: 1 Sorte, 1 Wimpel. Die Kette gehört zum vorigen Bestand.");
    line.setRemark({});
    QCOMPARE(line.text(), "Neuer Zufallsbestand: 1 Sorte, 1 Wimpel.");
    line.say({});
    line.setRemark("Die Kette gehört zum vorigen Bestand.");
    QCOMPARE(line.text(), "Die Kette gehört zum vorigen Bestand.");
}

// A command's text and the remark that its change brings come in one turn of the event
// loop: screen readers are told the line once, as it then reads, never half of it.
void StatusLineTest::textAndRemarkAreToldOnceWhole()
{
    StatusLine line;
    const Notice *notice = line.findChild<Notice *>();
    QVERIFY(notice);
    line.say("Neuer Zufallsbestand: 1 Sorte, 1 Wimpel.");
    line.setRemark("Die Kette gehört zum vorigen Bestand.");
    QCOMPARE(notice->text(), QString());
    QTRY_COMPARE(notice->text(), line.text());
    // A remark alone, as an edit brings it, is told with the text it follows.
    line.setRemark({});
    QTRY_COMPARE(notice->text(), "Neuer Zufallsbestand: 1 Sorte, 1 Wimpel.");
}

QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
