// The reasons of failed write steps.
#include "chainfiles/write_steps.h"

#include <QBuffer>

#include <cstring>

namespace wimpel {

QString writeFailureReason(int error, const QIODevice &device)
{
    if (error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    // A device that was told no reason gives the same text as one that never failed.
    const QString qtReason = device.errorString();
    if (!qtReason.isEmpty() && qtReason != QBuffer().errorString())
        return qtReason;
    return QStringLiteral("unbekannter Fehler beim Schreiben");
}

bool writeWhole(QIODevice &device, const QByteArray &content, QString &reason)
{
    return succeeds(device, reason, [&device, &content] { return device.write(content) == content.size(); });
}

} // namespace wimpel
