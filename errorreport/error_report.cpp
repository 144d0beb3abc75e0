// The application title, the report's text and the error box.
#include "errorreport/error_report.h"

#include "errorreport/message_fitting.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace wimpel {

QString applicationTitle(const QString &startedFile)
{
    // Without a slash lastIndexOf gives -1, so the name starts at 0.
    const QString name = startedFile.mid(startedFile.lastIndexOf(u'/') + 1);
    // Without a full stop indexOf gives -1, for which left returns the whole name.
    const QString stem = name.left(name.indexOf(u'.'));
    // A surrogate pair is one character in two units, so both stay out of the lowering.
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
    // The explicit size keeps text behind a NUL.
    const QString text = reportText(QString::fromUtf8(message.data(), qsizetype(message.size())));
    QMessageBox box(QMessageBox::Critical, literalWindowTitle(applicationTitle(QCoreApplication::arguments().value(0))),
                    QString(), QMessageBox::Ok, parent);
    // Markup in a message, such as "<b>", is shown as typed.
    box.setTextFormat(Qt::PlainText);
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // Set only now, because fitting measures with the box's own font.
    box.setText(fittedMessage(text, box.font(), messageRoom(screen->availableGeometry().size())));
    box.exec();
}

} // namespace wimpel
