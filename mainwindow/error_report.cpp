// The application title, the report's text and the error box.
#include "error_report.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QMessageBox>

namespace {

// What the box shows of a text too long for the screen: the first and the last characters
// and lines, so that the box fits and is laid out at once. Shorter texts are shown whole.
constexpr qsizetype shownChars = 400;
constexpr int shownLines = 15;

constexpr QChar ellipsis{0x2026};
constexpr QChar zeroWidthSpace{0x200B};

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// Where the head ends: after shownChars characters or the shownLines-th line break.
qsizetype headEnd(const QString &text)
{
    qsizetype end = 0;
    for (int lines = 0; end < text.size() && end < shownChars && lines < shownLines; ++end)
        lines += isLineBreak(text.at(end));
    if (end > 0 && end < text.size() && text.at(end).isLowSurrogate())
        --end;
    return end;
}

// Where the tail starts: before the last shownChars characters or the last shownLines line breaks.
qsizetype tailStart(const QString &text)
{
    qsizetype start = text.size();
    for (int lines = 0; start > 0 && text.size() - start < shownChars && lines < shownLines; --start)
        lines += isLineBreak(text.at(start - 1));
    if (start < text.size() && text.at(start).isLowSurrogate())
        ++start;
    return start;
}

QString shortened(const QString &text)
{
    const qsizetype end = headEnd(text);
    const qsizetype start = tailStart(text);
    return end >= start ? text : text.left(end) + ellipsis + text.mid(start);
}

// Adds an invisible break opportunity into every run of characters without a space that
// would be wider than maxWidth, where the box could not wrap it and would grow past the
// screen; never inside a surrogate pair or before a combining mark.
QString breakable(const QString &text, const QFontMetrics &metrics, int maxWidth)
{
    QString result;
    result.reserve(text.size());
    int run = 0;
    for (const QChar c : text) {
        const int width = metrics.horizontalAdvance(c);
        if (run + width > maxWidth && !c.isLowSurrogate() && !c.isMark()) {
            result += zeroWidthSpace;
            run = 0;
        }
        result += c;
        run = c.isSpace() ? 0 : run + width;
    }
    return result;
}

} // namespace

QString applicationTitle(const QString &startedFile)
{
    const QString name = startedFile.mid(startedFile.lastIndexOf(u'/') + 1);
    const QString stem = name.left(name.indexOf(u'.'));
    const qsizetype first = !stem.isEmpty() && stem.front().isHighSurrogate() ? 2 : 1;
    return stem.left(first) + stem.mid(first).toLower();
}

QString reportText(const QString &message)
{
    return !message.isEmpty() && message.back().unicode() > u'.' ? message + u'.' : message;
}

QString literalWindowTitle(const QString &title)
{
    return QString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

void reportException(QWidget *parent, const std::string &message)
{
    const QString text = reportText(QString::fromUtf8(message.data(), qsizetype(message.size())));
    QMessageBox box(QMessageBox::Critical, literalWindowTitle(applicationTitle(QCoreApplication::arguments().value(0))),
                    QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int maxRunWidth = screen ? screen->availableGeometry().width() / 2 : 400;
    box.setText(breakable(shortened(text), QFontMetrics(box.font()), maxRunWidth));
    box.exec();
}
