// The chain kept: as an image file (PNG or SVG), as a text file, or on paper. Each file is
// written whole or not at all, and a failure is reported with the path and the system's
// reason; the program runs on.
#pragma once

#include <QString>

class QWidget;

namespace wimpel {

class ChainPicture;
class TStringGrid;

enum class ImageFormat { Png, Svg };

// Asks for a file, starting in the dialogs' start folder (chainfiles/start_folder.h), and saves what the picture shows:
// a PNG drawn at twice the picture's size, or an SVG of its size. The dialog asks before an existing file is replaced.
void saveChainImage(QWidget *parent, const ChainPicture &picture);
// Asks for a file and saves the table's two rows, tab-separated, in UTF-8, each line ended
// by a line feed.
void saveChainText(QWidget *parent, const TStringGrid &solutionTable);
// Offers the print dialog, printing to PDF included, and prints the picture on one page in
// landscape; a PDF file is written as the other files are.
void printChain(QWidget *parent, const ChainPicture &picture);

// The steps after the dialogs; printing to a PDF file is what the print dialog's "print to
// file" does. Each returns false when it failed and has told the user so.
bool writeChainImage(QWidget *parent, const ChainPicture &picture, const QString &path, ImageFormat format);
bool writeChainText(QWidget *parent, const TStringGrid &solutionTable, const QString &path);
bool printChainToPdf(QWidget *parent, const ChainPicture &picture, const QString &path);

} // namespace wimpel
