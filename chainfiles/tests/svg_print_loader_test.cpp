// The reason given for a module that cannot be used, for each way an installation can break
// it: the file missing, no library, no entry point, an entry that gives nothing.
#include "chainfiles/svg_print_module.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace wimpel;

namespace {

struct BrokenModule {
    const char *name;
    QString file;   // empty: a file of text in a fresh folder
    QString reason; // empty: the file's path is the reason's whole point
};

void PrintTo(const BrokenModule &module, std::ostream *out)
{
    *out << module.name;
}

class SvgPrintLoaderTest : public testing::TestWithParam<BrokenModule> {};

TEST_P(SvgPrintLoaderTest, SaysWhyInWordsThatNameTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString file = GetParam().file;
    if (file.isEmpty()) {
        file = folder.filePath("wimpel-svg-print.so");
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(QByteArray(1024, 'x')); // long enough for the loader to read its header
    }
    setSvgPrintModuleFile(file);
    QString reason;
    EXPECT_EQ(svgPrintModule(reason), nullptr);
    EXPECT_TRUE(reason.contains(file)) << reason.toStdString();
    EXPECT_TRUE(reason.contains(GetParam().reason)) << reason.toStdString();
    EXPECT_FALSE(reason.contains("Unknown error")) << reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Broken, SvgPrintLoaderTest,
    testing::Values(BrokenModule{"missing_file", QStringLiteral("/nonexistent/wimpel/wimpel-svg-print.so"), "fehlt"},
                    BrokenModule{"no_library", QString(), "ELF"},
                    BrokenModule{"missing_entry", QStringLiteral(MODULE_WITHOUT_ENTRY), "Eintrittspunkt fehlt"},
                    BrokenModule{"null_entry", QStringLiteral(MODULE_WITH_NULL_ENTRY), "Modul liefert nichts"}),
    [](const testing::TestParamInfo<BrokenModule> &info) { return info.param.name; });

} // namespace
