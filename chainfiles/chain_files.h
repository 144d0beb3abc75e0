// The chain kept: as an image file (PNG or SVG), as a text file, or on paper. Each file is
// written whole or not at all, and a failure is reported with the path and the system's
// reason; the program runs on.
#pragma once

#include "chainfiles/svg_print_module.h"

#include <QString>

class QWidget;

namespace wimpel {

class ChainOutcome;
class ChainPicture;

enum class ImageFormat { Png, Svg };
enum class Ground;

// Asks for a file, starting in the dialogs' start folder (chainfiles/start_folder.h), and saves the picture's chain as
// a document (ChainPicture::drawDocument): a PNG drawn at twice its size, or an SVG of its size, on a transparent
// ground or, as a file type of its own, on white. The dialog asks before an existing file is replaced.
void saveChainImage(QWidget *parent, const ChainPicture &picture);
// The last chain found as its two rows, positions and kinds, each tab-separated, as Ctrl+A,
// Ctrl+C in the solution table copies them while it shows the chain; no line break after
// the last row. Empty before the first chain and for the empty one.
QString chainText(const ChainOutcome &outcome);

// Asks for a file and saves the chain's two rows, tab-separated, in UTF-8, each line ended
// by a line feed.
void saveChainText(QWidget *parent, const ChainOutcome &outcome);
// Offers the print dialog, printing to PDF included, and prints the picture's chain as a
// document on white, on one page in landscape; a PDF file is written as the other files are.
void printChain(QWidget *parent, const ChainPicture &picture);

// The steps after the dialogs; printing to a PDF file is what the print dialog's "print to
// file" does. Each returns false when it failed and has told the user so.
bool writeChainImage(QWidget *parent, const ChainPicture &picture, const QString &path, ImageFormat format,
                     Ground ground);
bool writeChainText(QWidget *parent, const ChainOutcome &outcome, const QString &path);
bool printChainToPdf(QWidget *parent, const ChainPicture &picture, const QString &path);

// Any document of pages, as the chain's page is printed: through the print dialog, the
// printer set up as setup says, with title.pdf in the start folder suggested; or straight
// into the PDF file at path, written whole or not at all.
void printPages(QWidget *parent, const PageSetup &setup, const QString &title, const Pagination &pages);
bool printPagesToPdf(QWidget *parent, const PageSetup &setup, const QString &title, const Pagination &pages,
                     const QString &path);

} // namespace wimpel
