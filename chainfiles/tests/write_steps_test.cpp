// The reason of a failed write on a device that fails as a driver or a file system can: with
// errno set, with Qt's own words and none from the system, and with neither.
#include "chainfiles/write_steps.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace wimpel;

namespace {

// A device whose every write fails, leaving errno and its error text as told.
class FailingDevice : public QIODevice {
public:
    FailingDevice(int error, const QString &text) : error(error)
    {
        open(QIODevice::WriteOnly);
        if (!text.isEmpty())
            setErrorString(text);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override
    {
        errno = error;
        return -1;
    }

private:
    int error;
};

struct FailedWrite {
    const char *name;
    int error;
    QString qtReason;
    QString shown;
};

void PrintTo(const FailedWrite &write, std::ostream *out)
{
    *out << write.name;
}

class WriteStepsTest : public testing::TestWithParam<FailedWrite> {};

TEST_P(WriteStepsTest, ReasonIsNeverTheTextOfNoError)
{
    FailingDevice device(GetParam().error, GetParam().qtReason);
    QString reason;
    EXPECT_FALSE(writeWhole(device, "chain", reason));
    EXPECT_EQ(reason, GetParam().shown);
    EXPECT_NE(reason, "Success");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, WriteStepsTest,
    testing::Values(FailedWrite{"system_reason", ENOSPC, QString(), QStringLiteral("No space left on device")},
                    FailedWrite{"system_reason_before_qt", EIO, QStringLiteral("Schreibfehler"),
                                QStringLiteral("Input/output error")},
                    FailedWrite{"qt_reason_alone", 0, QStringLiteral("Schreibfehler"), QStringLiteral("Schreibfehler")},
                    FailedWrite{"no_reason", 0, QString(), QStringLiteral("unbekannter Fehler beim Schreiben")}),
    [](const testing::TestParamInfo<FailedWrite> &info) { return info.param.name; });

} // namespace
