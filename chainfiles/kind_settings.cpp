// Reading and writing the kinds' settings file, and checking what it holds.
#include "chainfiles/kind_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace wimpel {

namespace {

// Far more than ten names of the longest and their colours take.
constexpr qint64 largestFile = 16 * 1024;

QString nameKey(int kind)
{
    return QStringLiteral("Sorte%1/Name").arg(kind);
}

QString colourKey(int kind)
{
    return QStringLiteral("Sorte%1/Farbe").arg(kind);
}

// A colour as the file keeps it: #rrggbb.
bool isColourText(const QString &text)
{
    if (text.size() != 7 || text.front() != u'#')
        return false;
    return std::all_of(text.begin() + 1, text.end(),
                       // isxdigit is defined for the values of a char alone.
                       [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); });
}

bool isNameText(const QString &text)
{
    return !text.trimmed().isEmpty() && text.size() <= KindStyle::longestName
        && std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The value at key as a text, or nothing: the INI format reads "a, b" as a list and
// "@Variant(...)" as whatever it holds.
std::optional<QString> textAt(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

QString absoluteFolder(const char *variable)
{
    const QString folder = QFile::decodeName(qgetenv(variable));
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

// Checked before QSettings reads, which says no more than that something failed.
QString unreadable(const QString &path)
{
    // A pipe would keep the start waiting for a writer, a device could be read without end.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("keine gewöhnliche Datei");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // Bounded by what is read, not by the size the file had when asked.
    const QByteArray content = file.read(largestFile + 1);
    if (content.size() > largestFile)
        return QStringLiteral("größer als %1 Bytes").arg(largestFile);
    // QSettings reads anything as some keys, or as none.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(content);
    const bool control = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t';
    });
    if (utf8.hasError() || control)
        return QStringLiteral("keine Textdatei in UTF-8");
    return {};
}

// A text of the file fit for standard error: the INI format decodes "%1B" in a key to the
// escape character, which a terminal would obey.
QString printable(QString text)
{
    std::replace_if(
        text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; }, u'?');
    return text;
}

// Why the folder cannot take the file, in the system's words, or nothing.
QString unwritableFolder(const QString &folder)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return QString::fromLocal8Bit(error.message());
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

} // namespace

QString kindSettingsPath()
{
    QString config = absoluteFolder("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        const QString home = absoluteFolder("HOME");
        if (home.isEmpty())
            return {};
        config = QDir(home).filePath(QStringLiteral(".config"));
    }
    return QDir(config).filePath(QStringLiteral("wimpel/sorten.ini"));
}

std::optional<KindStyle> readKindStyle(const QString &path, QString &problem)
{
    if (path.isEmpty() || !QFileInfo(path).exists())
        return std::nullopt;
    problem = unreadable(path);
    if (!problem.isEmpty())
        return KindStyle::standard();
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        problem = QStringLiteral("keine INI-Datei");
        return KindStyle::standard();
    }
    QStringList known;
    for (int kind = 1; kind <= KindCount; ++kind)
        known << nameKey(kind) << colourKey(kind);
    const QStringList keys = settings.allKeys();
    if (const auto stranger =
            std::find_if(keys.begin(), keys.end(), [&known](const QString &key) { return !known.contains(key); });
        stranger != keys.end()) {
        problem = QStringLiteral("unbekannter Eintrag %1").arg(printable(stranger->left(40)));
        return KindStyle::standard();
    }
    KindStyle style = KindStyle::standard();
    for (int kind = 1; kind <= KindCount; ++kind) {
        if (settings.contains(nameKey(kind))) {
            const std::optional<QString> name = textAt(settings, nameKey(kind));
            if (!name || !isNameText(*name)) {
                problem = QStringLiteral("%1 ist kein Name von 1 bis %2 Zeichen")
                              .arg(nameKey(kind))
                              .arg(KindStyle::longestName);
                return KindStyle::standard();
            }
            style.setName(kind, *name);
        }
        if (settings.contains(colourKey(kind))) {
            const std::optional<QString> colour = textAt(settings, colourKey(kind));
            if (!colour || !isColourText(*colour)) {
                problem = QStringLiteral("%1 ist keine Farbe #rrggbb").arg(colourKey(kind));
                return KindStyle::standard();
            }
            style.setColour(kind, QColor(*colour));
        }
    }
    return style;
}

KindStyle kindStyleAtStart(const QString &path)
{
    QString problem;
    const std::optional<KindStyle> kept = readKindStyle(path, problem);
    if (!problem.isEmpty())
        std::fprintf(stderr, "Die Sortennamen in „%s“ bleiben unbeachtet: %s.\n", QFile::encodeName(path).constData(),
                     problem.toLocal8Bit().constData());
    return kept.value_or(KindStyle::standard());
}

bool writeKindStyle(const QString &path, const KindStyle &style, QString &reason)
{
    if (path.isEmpty()) {
        reason = QStringLiteral("weder XDG_CONFIG_HOME noch HOME nennen einen Ordner");
        return false;
    }
    // QSettings first reads what it replaces, and would wait on a pipe for ever.
    const QFileInfo kept(path);
    if (kept.exists() && !kept.isFile()) {
        reason = QStringLiteral("dort steht keine gewöhnliche Datei");
        return false;
    }
    reason = unwritableFolder(kept.absolutePath());
    if (!reason.isEmpty())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.clear();
    for (int kind = 1; kind <= KindCount; ++kind) {
        settings.setValue(nameKey(kind), style.name(kind));
        settings.setValue(colourKey(kind), style.colour(kind).name(QColor::HexRgb));
    }
    // QSettings writes the file through QSaveFile: whole or not at all.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    reason = QStringLiteral("unbekannter Fehler beim Schreiben");
    return false;
}

} // namespace wimpel
