// Saving and printing the chain: the dialogs, the writes through QSaveFile, the reports.
#include "chainfiles/chain_files.h"

#include "arrangement/chain_outcome.h"
#include "chainfiles/private_settings.h"
#include "chainfiles/save_dialog.h"
#include "chainfiles/start_folder.h"
#include "chainfiles/svg_print_module.h"
#include "chainfiles/write_steps.h"
#include "errorreport/error_report.h"
#include "widgets/cell_clipboard.h"
#include "widgets/chain_picture.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <csignal>

namespace wimpel {

namespace {

const QString pngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString whitePngFilter = QStringLiteral("PNG, weißer Grund (*.png)");
const QString svgFilter = QStringLiteral("SVG-Bild (*.svg)");
const QString whiteSvgFilter = QStringLiteral("SVG, weißer Grund (*.svg)");

bool isSvgFilter(const QString &filter)
{
    return filter == svgFilter || filter == whiteSvgFilter;
}
const QString textFilter = QStringLiteral("Text (*.txt)");

void reportFailure(QWidget *parent, const QString &path, const QString &reason)
{
    reportException(parent,
                    QStringLiteral("Die Datei „%1“ wurde nicht gespeichert: %2")
                        .arg(QDir::toNativeSeparators(path), reason)
                        .toStdString());
}

// While it lives, a write past the process's file-size limit fails with an error, as a full
// disk does, instead of ending the program with SIGXFSZ.
class FileSizeLimitAsError {
public:
    FileSizeLimitAsError() : previous(std::signal(SIGXFSZ, SIG_IGN)) {}
    ~FileSizeLimitAsError() { std::signal(SIGXFSZ, previous); }
    FileSizeLimitAsError(const FileSizeLimitAsError &) = delete;
    FileSizeLimitAsError &operator=(const FileSizeLimitAsError &) = delete;

private:
    void (*previous)(int);
};

// Writes the file through QSaveFile: either the whole new content replaces the file, or the
// file stays as it was and no part of the new one is left behind. The content is made in
// memory and written at once, so a write cut short shows in the count written; and it is
// flushed before the commit, which would otherwise keep a truncated file.
bool writeFile(QWidget *parent, const QString &path, const QByteArray &content)
{
    const FileSizeLimitAsError limitAsError;
    QSaveFile file(path);
    QString reason;
    const bool written = succeeds(file, reason, [&file] { return file.open(QIODevice::WriteOnly); })
        && writeWhole(file, content, reason)
        && succeeds(file, reason, [&file] { return file.flush() && file.error() == QFileDevice::NoError; })
        && succeeds(file, reason, [&file] { return file.commit(); });
    if (!written) {
        file.cancelWriting();
        reportFailure(parent, path, reason);
    }
    return written;
}

// A save dialog that suggests the name `name` in the first of `filters`; the path chosen and
// the filter with it, or an empty path.
std::pair<QString, QString> askForFile(QWidget *parent, const QString &title, const QString &name,
                                       const QStringList &filters)
{
    SaveDialog dialog(parent, title, name, filters);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(isSvgFilter(filter) ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

// A drawn file, or the report that it could not be drawn.
bool writeDrawn(QWidget *parent, const QString &path, const QByteArray &content, const QString &what)
{
    if (content.isEmpty()) {
        reportFailure(parent, path, QStringLiteral("%1 ließ sich nicht zeichnen").arg(what));
        return false;
    }
    return writeFile(parent, path, content);
}

bool writePdf(QWidget *parent, const QString &path, const QByteArray &pdf)
{
    return writeDrawn(parent, path, pdf, QStringLiteral("das PDF"));
}

// The picture's chain as a document.
Drawing drawingOf(const ChainPicture &picture, Ground ground)
{
    return [&picture, ground](QPainter &painter) { picture.drawDocument(painter, ground); };
}

// The module, or nullptr after telling the user what cannot be done and why.
const SvgPrintModule *moduleFor(QWidget *parent, const QString &what)
{
    QString reason;
    const SvgPrintModule *module = svgPrintModule(reason);
    if (!module)
        reportException(parent, QStringLiteral("%1 ist nicht möglich: %2").arg(what, reason).toStdString());
    return module;
}

// The picture's chain as a document on white on one page, scaled to fit the printable area
// and centred in it.
Pagination onePage(const ChainPicture &picture)
{
    return [&picture](const QPageLayout &layout, int resolution) {
        const QSizeF printable = layout.paintRectPixels(resolution).size();
        return PageSet{1, [&picture, printable](QPainter &painter, int) {
                           const QSizeF size = picture.documentSize();
                           const QSizeF scaled = size.scaled(printable, Qt::KeepAspectRatio);
                           painter.translate((printable.width() - scaled.width()) / 2,
                                             (printable.height() - scaled.height()) / 2);
                           painter.scale(scaled.width() / size.width(), scaled.height() / size.height());
                           drawingOf(picture, Ground::White)(painter);
                       }};
    };
}

bool printed(QWidget *parent, const QString &failedTarget)
{
    if (failedTarget.isEmpty())
        return true;
    reportException(parent, QStringLiteral("Der Druck auf „%1“ ist nicht möglich").arg(failedTarget).toStdString());
    return false;
}

const QString documentName = QStringLiteral("Wimpelkette");
const PageSetup landscape{QPageLayout::Landscape, std::nullopt, std::nullopt};

} // namespace

void saveChainImage(QWidget *parent, const ChainPicture &picture)
{
    const auto [path, filter] = askForFile(parent, QStringLiteral("Bild speichern"), QStringLiteral("Wimpelkette.png"),
                                           {pngFilter, whitePngFilter, svgFilter, whiteSvgFilter});
    if (path.isEmpty())
        return;
    // The name's ending decides the format; a name without a known one takes the chosen
    // filter's. The filter alone decides the ground.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool svg = suffix == QLatin1StringView("svg") || (suffix != QLatin1StringView("png") && isSvgFilter(filter));
    const bool white = filter == whitePngFilter || filter == whiteSvgFilter;
    writeChainImage(parent, picture, path, svg ? ImageFormat::Svg : ImageFormat::Png,
                    white ? Ground::White : Ground::Transparent);
}

QString chainText(const ChainOutcome &outcome)
{
    if (!outcome.chain() || outcome.chain()->kinds.empty())
        return {};
    QStringList positions;
    QStringList kinds;
    for (const std::int32_t kind : outcome.chain()->kinds) {
        positions << QString::number(positions.size() + 1);
        kinds << QString::number(kind);
    }
    return copiedText({positions, kinds});
}

void saveChainText(QWidget *parent, const ChainOutcome &outcome)
{
    const QString path =
        askForFile(parent, QStringLiteral("Als Text speichern"), QStringLiteral("Wimpelkette.txt"), {textFilter}).first;
    if (!path.isEmpty())
        writeChainText(parent, outcome, path);
}

void printChain(QWidget *parent, const ChainPicture &picture)
{
    printPages(parent, landscape, documentName, onePage(picture));
}

void printPages(QWidget *parent, const PageSetup &setup, const QString &title, const Pagination &pages)
{
    keepDialogSettingsPrivate();
    const SvgPrintModule *module = moduleFor(parent, QStringLiteral("Das Drucken"));
    if (!module)
        return;
    const PdfWrite toFile = [parent](const QString &path, const QByteArray &pdf) {
        return writePdf(parent, path, pdf);
    };
    printed(parent, module->print(parent, dialogStartFolder(), setup, title, pages, toFile));
}

bool writeChainImage(QWidget *parent, const ChainPicture &picture, const QString &path, ImageFormat format,
                     Ground ground)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    const QSize size = picture.documentSize();
    if (format == ImageFormat::Png) {
        QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        // 192 dots per inch: printed, the picture keeps its size on screen.
        image.setDotsPerMeterX(7559);
        image.setDotsPerMeterY(7559);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawingOf(picture, ground)(painter);
        painter.end();
        image.save(&content, "PNG");
    } else {
        const SvgPrintModule *module = moduleFor(parent, QStringLiteral("Das Speichern als SVG"));
        if (!module)
            return false;
        const bool drawn = module->writeSvg(content, size, picture.chainName(), drawingOf(picture, ground));
        return writeDrawn(parent, path, drawn ? content.data() : QByteArray(), QStringLiteral("das SVG"));
    }
    return writeFile(parent, path, content.data());
}

bool writeChainText(QWidget *parent, const ChainOutcome &outcome, const QString &path)
{
    const QString text = chainText(outcome) + u'\n';
    return writeFile(parent, path, text.toUtf8());
}

bool printChainToPdf(QWidget *parent, const ChainPicture &picture, const QString &path)
{
    return printPagesToPdf(parent, landscape, documentName, onePage(picture), path);
}

bool printPagesToPdf(QWidget *parent, const PageSetup &setup, const QString &title, const Pagination &pages,
                     const QString &path)
{
    const SvgPrintModule *module = moduleFor(parent, QStringLiteral("Das Drucken"));
    return module && writePdf(parent, path, module->pdf(setup, title, pages));
}

} // namespace wimpel
