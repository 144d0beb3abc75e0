// The application object: an exception that escapes any event handler ends in the error
// box, and the program runs on.
#include "errorreport/reporting_application.h"
#include "testing/answer_box.h"

#include "arrangement/exceptions.h"

#include <QEvent>
#include <QTest>

#include <functional>
#include <new>
#include <stdexcept>

using namespace wimpel;

using Throw = std::function<void()>;
Q_DECLARE_METATYPE(Throw)

namespace {

// A receiver whose handler of one event type throws what it is given.
class Thrower : public QObject {
public:
    static inline const auto throwingEvent = QEvent::Type(QEvent::User + 1);

    Throw toThrow;
    int handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != throwingEvent)
            return QObject::event(event);
        ++handled;
        toThrow();
        return true;
    }
};

} // namespace

class ReportingApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void reported_data();
    void reported();
};

void ReportingApplicationTest::reported_data()
{
    // clang-format off
    QTest::addColumn<Throw>("toThrow");
    QTest::addColumn<QString>("text");

    QTest::newRow("out of memory") << Throw([] { throw std::bad_alloc(); }) << "Speicher voll.";
    QTest::newRow("array too long") << Throw([] { throw std::bad_array_new_length(); }) << "Speicher voll.";
    QTest::newRow("standard exception") << Throw([] { throw std::runtime_error("plain"); }) << "plain.";
    QTest::newRow("program's exception")
        << Throw([] { throw wimpel::EConvertError("'x' is not a valid integer value"); })
        << "'x' is not a valid integer value.";
    QTest::newRow("anything else") << Throw([] { throw 42; }) << "Unbekannter Fehler.";
    // clang-format on
}

// Sent directly and posted through the event loop, the exception ends in the box; the next
// event is handled as usual.
void ReportingApplicationTest::reported()
{
    QFETCH(Throw, toThrow);
    QFETCH(QString, text);
    Thrower thrower;
    thrower.toThrow = toThrow;

    QEvent sent(Thrower::throwingEvent);
    const SeenBox seenSent = answerBox([&] { QCoreApplication::sendEvent(&thrower, &sent); });
    QCOMPARE(seenSent.text, text);

    const SeenBox seenPosted = answerBox([&] {
        QCoreApplication::postEvent(&thrower, new QEvent(Thrower::throwingEvent));
        QCoreApplication::processEvents();
    });
    QCOMPARE(seenPosted.text, text);

    thrower.toThrow = [] {};
    QVERIFY(!answerBox([&] { QCoreApplication::sendEvent(&thrower, &sent); }).shown);
    QCOMPARE(thrower.handled, 3);
}

int main(int argc, char *argv[])
{
    ReportingApplication application(argc, argv);
    ReportingApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "reporting_application_test.moc"
