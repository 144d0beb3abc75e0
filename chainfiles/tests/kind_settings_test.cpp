// The kinds' settings file: where it is, what a write keeps and a read gives back, and the
// files that are not used, each with one line on standard error.
#include "chainfiles/kind_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace wimpel;

namespace {

// Puts the bytes in the file as given, without the quoting a settings writer would add, so a test
// controls exactly what the reader meets. The file is flushed and closed when the QFile goes out
// of scope, before the caller reads it. A failed ASSERT_TRUE here leaves only this helper; the
// calling test goes on.
void writeContent(const QString &path, const QByteArray &content)
{
    // QFile creates a file but no folders, and in a fresh temporary folder "wimpel" does not exist
    // yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The style at start from path, and what it wrote on standard error.
std::pair<KindStyle, std::string> atStart(const QString &path)
{
    // The capture lasts until GetCapturedStderr, so the style has to be computed between the two
    // calls.
    testing::internal::CaptureStderr();
    const KindStyle style = kindStyleAtStart(path);
    return {style, testing::internal::GetCapturedStderr()};
}

// Counts line ends: a last line without its newline is not counted, so "a\nb" gives 1.
long linesIn(const std::string &text)
{
    return std::count(text.begin(), text.end(), '\n');
}

class KindSettings : public testing::Test {
protected:
    QTemporaryDir folder;
    // Must stay below folder: members are initialised in the order of their declaration, and this
    // one uses folder. Only the path is formed; neither "wimpel" nor the file exists until a test
    // or the code under test makes it.
    QString path = folder.filePath("wimpel/sorten.ini");
};

TEST_F(KindSettings, KeepsNamesAndColoursAsWritten)
{
    KindStyle style = KindStyle::standard();
    style.setName(3, "rot");
    style.setColour(3, QColor(0xD0, 0x10, 0x20));
    // What the INI format would read otherwise: a list, a comment, a key, a quoted text.
    style.setName(4, "Grün, hell; \"Wald\" = Öl #1");
    style.setColour(10, Qt::black);
    QString reason;
    ASSERT_TRUE(writeKindStyle(path, style, reason)) << reason.toStdString();
    QString problem;
    const std::optional<KindStyle> read = readKindStyle(path, problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    // Has to be an ASSERT, as the lines below dereference the optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name(3), "rot");
    EXPECT_EQ(read->name(4), style.name(4));
    // Covers the colours too, and the kinds this test left at their standard values.
    EXPECT_TRUE(*read == style);
    const auto [started, said] = atStart(path);
    EXPECT_TRUE(started == style);
    EXPECT_EQ(said, "");
}

// The start without a file looks once, says nothing and makes nothing.
TEST_F(KindSettings, NoFileGivesTheStandardStyleAndLeavesNothing)
{
    QString problem;
    // A missing file gives no style at all, whereas an unusable one gives the standard style
    // together with a problem.
    EXPECT_FALSE(readKindStyle(path, problem));
    const auto [style, said] = atStart(path);
    EXPECT_TRUE(style == KindStyle::standard());
    EXPECT_EQ(said, "");
    // Fails even if only the "wimpel" folder was made on the way to looking for the file.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

struct Broken {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char *what;
    QByteArray content;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in testing::Test a second
// time beside the one from KindSettings.
class BrokenKindSettings : public KindSettings, public testing::WithParamInterface<Broken> {};

TEST_P(BrokenKindSettings, GiveTheStandardStyleWithOneLine)
{
    writeContent(path, GetParam().content);
    QString problem;
    const std::optional<KindStyle> read = readKindStyle(path, problem);
    EXPECT_FALSE(problem.isEmpty());
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == KindStyle::standard());
    const auto [style, said] = atStart(path);
    EXPECT_TRUE(style == KindStyle::standard());
    EXPECT_EQ(linesIn(said), 1) << said;
    EXPECT_NE(said.find(path.toStdString()), std::string::npos) << said;
}

// Several cases would pass a simpler check. "#12345" and the one character encoded in three bytes
// make seven characters, as many as "#rrggbb" has. 64 KiB of semicolons are a single INI comment
// without a wrong entry, so only the size can give them away. The binary case passes its length,
// 18, because a QByteArray made from the bare literal would end at the first null byte.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenKindSettings,
    testing::Values(Broken{"colour_no_colour", "[Sorte3]\nFarbe=#12345g\n"},
                    Broken{"colour_by_name", "[Sorte3]\nFarbe=red\n"},
                    Broken{"colour_with_a_wide_character", "[Sorte3]\nFarbe=#12345\xe4\xb8\x80\n"},
                    Broken{"name_of_10_kB", "[Sorte1]\nName=" + QByteArray(10 * 1024, 'a') + "\n"},
                    Broken{"name_of_101_characters", "[Sorte1]\nName=" + QByteArray(101, 'a') + "\n"},
                    Broken{"name_empty", "[Sorte1]\nName=\n"}, Broken{"name_a_list", "[Sorte1]\nName=rot, blau\n"},
                    Broken{"name_a_number_variant", "[Sorte1]\nName=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n"},
                    Broken{"colour_a_rectangle", "[Sorte2]\nFarbe=@Rect(1 2 3 4)\n"},
                    Broken{"name_with_a_control_character", "[Sorte1]\nName=a\\x1b[31m\n"},
                    Broken{"unknown_entry", "[Sorte11]\nName=elf\n"},
                    Broken{"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
                    Broken{"larger_than_any_style", QByteArray(64 * 1024, ';')}),
    [](const testing::TestParamInfo<Broken> &info) { return info.param.what; });

// A folder, or a pipe, which would hold the window for ever: the start waiting for a writer,
// or a save, as QSettings first reads the file it replaces.
struct NoPlainFile {
    const char *what;
    // Returns whether the object now stands at path, so a failed set-up is not taken for a
    // refusal.
    std::function<bool(const QString &path)> make;
};

class NoPlainKindSettings : public KindSettings, public testing::WithParamInterface<NoPlainFile> {};

TEST_P(NoPlainKindSettings, InPlaceOfTheFileIsNeitherReadNorWrittenOver)
{
    // Makes only the parent, leaving path itself free for the folder or pipe.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(GetParam().make(path));
    const auto [style, said] = atStart(path);
    EXPECT_TRUE(style == KindStyle::standard());
    EXPECT_EQ(linesIn(said), 1) << said;
    QString reason;
    EXPECT_FALSE(writeKindStyle(path, KindStyle::standard(), reason));
    EXPECT_EQ(reason, "dort steht keine gewöhnliche Datei");
}

INSTANTIATE_TEST_SUITE_P(Places, NoPlainKindSettings,
                         testing::Values(NoPlainFile{"folder", [](const QString &path) { return QDir().mkpath(path); }},
                                         NoPlainFile{"pipe",
                                                     [](const QString &path) {
                                                         // Mode 0600 lets the owner read and write, so
                                                         // missing permissions cannot be what keeps the pipe
                                                         // from being used.
                                                         return ::mkfifo(QFile::encodeName(path).constData(), 0600)
                                                             == 0;
                                                     }}),
                         [](const testing::TestParamInfo<NoPlainFile> &info) { return info.param.what; });

// The INI format decodes %1B in a key to an escape character, which the terminal that
// shows standard error would obey.
TEST_F(KindSettings, LineOnStandardErrorHoldsNoControlCharacterOfTheFile)
{
    // The key decodes to ESC "[2J", which clears a terminal, and ESC "]0;x" BEL, which sets its
    // title.
    writeContent(path, "[Sorte1]\n%1B%5B2J%1B%5D0%3Bx%07=1\n");
    const auto [style, said] = atStart(path);
    EXPECT_TRUE(style == KindStyle::standard());
    EXPECT_EQ(linesIn(said), 1) << said;
    // The range stops before the last character, the line's own newline, which iscntrl would also
    // match.
    EXPECT_TRUE(std::none_of(said.begin(), said.end() - 1, [](char c) {
        // iscntrl is undefined for negative values, which a plain char can have for the bytes of a
        // non-ASCII letter.
        return std::iscntrl(static_cast<unsigned char>(c));
    })) << said;
}

TEST_F(KindSettings, FolderThatCannotBeMadeGivesTheSystemsReason)
{
    // A plain file takes the name the folder needs, so creating "wimpel" fails whatever the user's
    // rights are.
    writeContent(folder.filePath("wimpel"), "a file, no folder");
    QString reason;
    EXPECT_FALSE(writeKindStyle(path, KindStyle::standard(), reason));
    EXPECT_EQ(reason, "Not a directory");
    EXPECT_FALSE(QFileInfo::exists(path));
}

struct Environment {
    const char *what;
    // nullopt removes the variable, while an empty array sets it to nothing; the cases "home" and
    // "xdg_empty" tell the two apart.
    std::optional<QByteArray> xdgConfigHome;
    std::optional<QByteArray> home;
    QString path;
};

class SettingsPath : public testing::TestWithParam<Environment> {};

TEST_P(SettingsPath, FollowsXdgConfigHomeThenHome)
{
    const Environment &environment = GetParam();
    // Both variables are set or removed for every case, since the environment belongs to the whole
    // process and would otherwise carry over from the case before.
    const auto set = [](const char *name, const std::optional<QByteArray> &value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    };
    set("XDG_CONFIG_HOME", environment.xdgConfigHome);
    set("HOME", environment.home);
    EXPECT_EQ(kindSettingsPath(), environment.path);
}

// Only absolute folders count. A relative or empty XDG_CONFIG_HOME falls back to HOME, so "config"
// with "/h" gives "/h/.config/wimpel/sorten.ini"; with HOME missing or relative as well, the path
// is empty.
INSTANTIATE_TEST_SUITE_P(Environments, SettingsPath,
                         testing::Values(Environment{"xdg", "/x/config", "/h", "/x/config/wimpel/sorten.ini"},
                                         Environment{"xdg_relative", "config", "/h", "/h/.config/wimpel/sorten.ini"},
                                         Environment{"xdg_empty", "", "/h", "/h/.config/wimpel/sorten.ini"},
                                         Environment{"home", std::nullopt, "/h", "/h/.config/wimpel/sorten.ini"},
                                         Environment{"neither", std::nullopt, std::nullopt, ""},
                                         Environment{"home_relative", std::nullopt, "h", ""}),
                         [](const testing::TestParamInfo<Environment> &info) { return info.param.what; });

} // namespace
