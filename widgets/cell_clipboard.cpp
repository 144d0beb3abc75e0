// Joining cell texts for the clipboard, splitting a pasted text into cells, what the
// clipboard may hold, and reading it with one wait at most.
#include "widgets/cell_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace wimpel {

namespace {
bool separates(QChar c)
{
    return c == u'\t' || c == u' ' || c == u'\n' || c == u'\r';
}
} // namespace

QString copiedText(const QList<QStringList> &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows)
        lines << row.join(u'\t');
    return lines.join(u'\n');
}

QStringList pastedTexts(const QString &text, qsizetype limit)
{
    QStringList texts;
    if (text.isEmpty() || limit <= 0)
        return texts;
    QStringView rest(text);
    if (rest.endsWith(u"\r\n"))
        rest.chop(2);
    else if (rest.endsWith(u'\n') || rest.endsWith(u'\r'))
        rest.chop(1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < rest.size() && texts.size() < limit; ++i) {
        if (!separates(rest[i]))
            continue;
        texts << rest.sliced(start, i - start).toString();
        if (rest[i] == u'\r' && i + 1 < rest.size() && rest[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (texts.size() < limit)
        texts << rest.sliced(start).toString();
    return texts;
}

bool holdsCellBreaks(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; });
}

bool clipboardMayHoldText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard())
        return true;
    const QMimeData *data = clipboard->mimeData();
    return data && !data->text().isEmpty();
}

QString readClipboardText(QClipboard::Mode mode)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
    // The list of formats is the one question that an owner which does not answer leaves
    // empty; Qt keeps the list once it has it, so the text is asked of an owner that answers.
    if (!data || data->formats().isEmpty())
        return {};
    return data->text();
}

} // namespace wimpel
