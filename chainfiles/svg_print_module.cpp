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

// The drawing scaled to fit the printable area and centred in it; the painter's origin is
// the printable area's corner.
void drawScaled(QPainter &painter, const QPageLayout &layout, int resolution, const QSize &size, const Drawing &draw)
{
    const QSizeF printable = layout.paintRectPixels(resolution).size();
    const QSizeF scaled = QSizeF(size).scaled(printable, Qt::KeepAspectRatio);
    painter.translate((printable.width() - scaled.width()) / 2, (printable.height() - scaled.height()) / 2);
    painter.scale(scaled.width() / size.width(), scaled.height() / size.height());
    draw(painter);
}

// The page as the printer's own PDF output would lay it out.
QByteArray pdfOf(const QPrinter &printer, const QSize &size, const Drawing &draw)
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
    drawScaled(painter, printer.pageLayout(), printer.resolution(), size, draw);
    return painter.end() ? content.data() : QByteArray();
}

void setUp(QPrinter &printer, const QString &title)
{
    printer.setDocName(title);
    printer.setPageOrientation(QPageLayout::Landscape);
}

QString print(QWidget *parent, const QString &folder, const QSize &size, const QString &title, const Drawing &draw,
              const PdfWrite &writePdf)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, title);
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
        writePdf(printer.outputFileName(), pdfOf(printer, size, draw));
        return {};
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return printer.printerName();
    drawScaled(painter, printer.pageLayout(), printer.resolution(), size, draw);
    painter.end();
    return {};
}

QByteArray pdfPage(const QSize &size, const QString &title, const Drawing &draw)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, title);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return pdfOf(printer, size, draw);
}

const SvgPrintModule module{writeSvg, print, pdfPage};

} // namespace

} // namespace wimpel

extern "C" const wimpel::SvgPrintModule *wimpelSvgPrintModule()
{
    return &wimpel::module;
}
