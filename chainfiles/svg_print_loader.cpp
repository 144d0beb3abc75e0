// Loads the module of SVG output and printing at its first use.
#include "chainfiles/svg_print_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace wimpel {

namespace {

QString &chosenModuleFile()
{
    static QString file;
    return file;
}

// Where the installation puts the module: WIMPEL_MODULE_FROM_PROGRAM is its folder relative
// to the program's, and the build tree has the same layout.
QString moduleFile()
{
    if (!chosenModuleFile().isEmpty())
        return chosenModuleFile();
    return QCoreApplication::applicationDirPath()
        + QStringLiteral("/" WIMPEL_MODULE_FROM_PROGRAM "/" WIMPEL_MODULE_NAME);
}

// Why a file that is there did not load: the loader's words, which name the file, or a
// plain statement where it has none.
QString loadFailure(const QLibrary &library, const QString &file)
{
    const QString said = library.errorString();
    if (said.isEmpty() || said == QLibrary().errorString())
        return QStringLiteral("das Modul „%1“ ließ sich nicht laden").arg(file);
    return said;
}

} // namespace

const SvgPrintModule *svgPrintModule(QString &reason)
{
    static const SvgPrintModule *loaded = nullptr;
    if (loaded)
        return loaded;
    // Given a name that is not there, QLibrary goes on to look for variants of it (with
    // "lib" before it) and names the last one in its reason.
    const QString file = QDir::toNativeSeparators(moduleFile());
    if (!QFileInfo::exists(file)) {
        reason = QStringLiteral("die Datei „%1“ fehlt").arg(file);
        return nullptr;
    }
    // The library stays loaded for the process's life; the QLibrary object only finds it.
    QLibrary library(file);
    if (!library.load()) {
        reason = loadFailure(library, file);
        return nullptr;
    }
    const auto entry = reinterpret_cast<const SvgPrintModule *(*)()>(library.resolve("wimpelSvgPrintModule"));
    if (!entry) {
        reason = QStringLiteral("Eintrittspunkt fehlt (wimpelSvgPrintModule in „%1“)").arg(file);
        return nullptr;
    }
    loaded = entry();
    if (!loaded)
        reason = QStringLiteral("Modul liefert nichts (wimpelSvgPrintModule in „%1“)").arg(file);
    return loaded;
}

void setSvgPrintModuleFile(const QString &path)
{
    chosenModuleFile() = path;
}

} // namespace wimpel
