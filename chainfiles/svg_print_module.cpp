// The module of SVG output and printing: the one part of the program that links Qt SVG and
// Qt Print Support.
#include "chainfiles/svg_print_module.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>

namespace wimpel {

namespace {

bool writeSvg(QIODevice &device, const QSize &size, const QString &title, const Drawing &draw)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96); // the file's size in millimetres is the picture's on screen
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    draw(painter);
    return painter.end();
}

// The drawing scaled to fit the printable area and centred in it; the printer or file when
// printing could not begin.
QString printOn(QPrinter &printer, const QSize &size, const Drawing &draw)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    // The painter's origin is the printable area's corner.
    const QSizeF printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QSizeF scaled = QSizeF(size).scaled(printable, Qt::KeepAspectRatio);
    painter.translate((printable.width() - scaled.width()) / 2, (printable.height() - scaled.height()) / 2);
    painter.scale(scaled.width() / size.width(), scaled.height() / size.height());
    draw(painter);
    painter.end();
    return {};
}

void setUp(QPrinter &printer, const QString &title)
{
    printer.setDocName(title);
    printer.setPageOrientation(QPageLayout::Landscape);
}

QString print(QWidget *parent, const QSize &size, const QString &title, const Drawing &draw)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, title);
    // Without a printer, a PDF file is the only choice: it starts in the home folder.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(QDir::home().filePath(title + QStringLiteral(".pdf")));
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printOn(printer, size, draw);
}

QString printToPdf(const QString &path, const QSize &size, const QString &title, const Drawing &draw)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, title);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return printOn(printer, size, draw);
}

const SvgPrintModule module{writeSvg, print, printToPdf};

} // namespace

} // namespace wimpel

extern "C" const wimpel::SvgPrintModule *wimpelSvgPrintModule()
{
    return &wimpel::module;
}
