// The module of SVG output and printing: the one part of the program that links Qt SVG and
// Qt Print Support.
#include "chainfiles/svg_print_module.h"

#include <QBuffer>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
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

// Every page, laid out for the printer's paper, onto the device that painter paints on.
void drawPages(QPainter &painter, QPagedPaintDevice &device, const QPrinter &printer, const Pagination &pages)
{
    const PageSet set = pages(printer.pageLayout(), printer.resolution());
    for (int page = 0; page < set.count; ++page) {
        if (page > 0)
            device.newPage();
        set.draw(painter, page);
    }
}

// The pages as the printer's own PDF output would lay them out.
QByteArray pdfOf(const QPrinter &printer, const Pagination &pages)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    QPdfWriter writer(&content);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    drawPages(painter, writer, printer, pages);
    return painter.end() ? content.data() : QByteArray();
}

void setUp(QPrinter &printer, const PageSetup &setup, const QString &title)
{
    printer.setDocName(title);
    if (setup.pageSize)
        printer.setPageSize(*setup.pageSize);
    printer.setPageOrientation(setup.orientation);
    if (setup.margins)
        printer.setPageMargins(*setup.margins, QPageLayout::Millimeter);
}

QString print(QWidget *parent, const QString &folder, const PageSetup &setup, const QString &title,
              const Pagination &pages, const PdfWrite &writePdf)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, setup, title);
    const QString suggested = QDir(folder).filePath(title + QStringLiteral(".pdf"));
    // Without a printer, a PDF file is the only choice.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(suggested);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // With a printer, Qt suggests a file in the current folder, the root folder too.
    if (auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
        fileName->setText(suggested);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        writePdf(printer.outputFileName(), pdfOf(printer, pages));
        return {};
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return printer.printerName();
    drawPages(painter, printer, printer, pages);
    painter.end();
    return {};
}

QByteArray pdf(const PageSetup &setup, const QString &title, const Pagination &pages)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, setup, title);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return pdfOf(printer, pages);
}

const SvgPrintModule module{writeSvg, print, pdf};

} // namespace

} // namespace wimpel

extern "C" const wimpel::SvgPrintModule *wimpelSvgPrintModule()
{
    return &wimpel::module;
}
