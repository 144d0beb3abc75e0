// What saving an SVG and printing need of Qt SVG and Qt Print Support, in a module of its
// own that the program loads at the first use, so that neither library costs start-up.
#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;
class QPainter;
class QWidget;

namespace wimpel {

// Draws a picture of some size with its top-left corner at the painter's origin.
using Drawing = std::function<void(QPainter &)>;

// The pages of a document laid out for the paper chosen: how many there are, and how each
// is drawn, 0 for the first, the painter's origin at the printable area's corner.
struct PageSet {
    int count = 0;
    std::function<void(QPainter &, int page)> draw;
};
// The pages for a page layout and the device's resolution in dots per inch.
using Pagination = std::function<PageSet(const QPageLayout &layout, int resolution)>;

// What the printer starts with; the print dialog may change it.
struct PageSetup {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::optional<QPageSize> pageSize; // the printer's own when none
    std::optional<QMarginsF> margins;  // in millimetres; the printer's own when none
};

// Writes a PDF to the file at path, whole or not at all; false when it failed and the user
// has been told so.
using PdfWrite = std::function<bool(const QString &path, const QByteArray &pdf)>;

struct SvgPrintModule {
    // An SVG of the drawing into device, with size as its view box and its size on screen.
    bool (*writeSvg)(QIODevice &device, const QSize &size, const QString &title, const Drawing &draw);
    // Offers the print dialog, printing to PDF included, with the file title.pdf in folder
    // suggested, and prints the pages laid out for the paper chosen. A PDF file is rendered
    // in memory and handed to writePdf: Qt's own printing to a file reports no failed write.
    // Returns the printer on which printing could not begin, and nothing when it printed,
    // the user cancelled or writePdf has reported.
    QString (*print)(QWidget *parent, const QString &folder, const PageSetup &setup, const QString &title,
                     const Pagination &pages, const PdfWrite &writePdf);
    // The same pages as a PDF, without a dialog; empty when they could not be drawn.
    QByteArray (*pdf)(const PageSetup &setup, const QString &title, const Pagination &pages);
};

// The module, loaded at the first call from where the installation puts it beside the
// program; nullptr, with a reason that names the file, when it cannot be loaded.
const SvgPrintModule *svgPrintModule(QString &reason);

// Where the module is for a program that does not stand in the installation's place, as
// the tests do; before the first call of svgPrintModule().
void setSvgPrintModuleFile(const QString &path);

} // namespace wimpel

// The module's one entry point.
extern "C" const wimpel::SvgPrintModule *wimpelSvgPrintModule();
