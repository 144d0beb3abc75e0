// Cell texts to and from the clipboard in the form spreadsheets and text editors exchange:
// the cells of a row separated by tabs, rows by line breaks.
#pragma once

#include <QClipboard>
#include <QList>
#include <QString>
#include <QStringList>

namespace wimpel {

// Rows of cell texts as one text; no line break after the last row.
QString copiedText(const QList<QStringList> &rows);

// The first `limit` cell texts of a pasted text, split at every tab, blank and line break
// ("\r\n" counts as one), so two separators in a row give an empty text between them. A
// single line break at the end, which spreadsheets append, gives no text of its own, so a
// lone line break is one empty cell text; an empty paste gives no text at all. The text
// after the last one kept is not split.
QStringList pastedTexts(const QString &text, qsizetype limit);

// Whether a pasted text holds more than one cell's text as spreadsheets copy them: a tab or
// a line break. Blanks, which a cell's own text may hold, do not count.
bool holdsCellBreaks(const QString &text);

// Whether the clipboard may hold a text, known without asking another program: a clipboard
// that this program owns is looked at, any other one may hold a text. An owner that does
// not answer would hold up the question for seconds.
bool clipboardMayHoldText();

// The clipboard's text, or an empty one. An owner that does not answer costs one wait of the
// platform's clipboard time-out (five seconds on X11), where QClipboard::text() would wait
// once for each format that it tries.
QString readClipboardText(QClipboard::Mode mode = QClipboard::Clipboard);

} // namespace wimpel
