// Loads the module of SVG output and printing at its first use.
#include "chainfiles/svg_print_module.h"

#include <QCoreApplication>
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

} // namespace

const SvgPrintModule *svgPrintModule(QString &reason)
{
    static const SvgPrintModule *loaded = nullptr;
    if (loaded)
        return loaded;
    // The library stays loaded for the process's life; the QLibrary object only finds it.
    QLibrary library(moduleFile());
    const auto entry = reinterpret_cast<const SvgPrintModule *(*)()>(library.resolve("wimpelSvgPrintModule"));
    if (!entry) {
        reason = library.errorString();
        return nullptr;
    }
    loaded = entry();
    return loaded;
}

void setSvgPrintModuleFile(const QString &path)
{
    chosenModuleFile() = path;
}

} // namespace wimpel
