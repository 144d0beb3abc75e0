// The steps of a write to a device, each of which says why it failed: in the system's words
// while errno holds them, else in Qt's own for the device, else as an unknown write error;
// never in the system's words for no error at all ("Success").
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cerrno>

namespace wimpel {

QString writeFailureReason(int error, const QIODevice &device);

// Runs one step; when it fails, reason says why. Qt loses the system's words for a write cut
// short (a full disk, a file-size limit), saying only "Unknown error", but errno still holds
// them then.
template <typename Step> bool succeeds(const QIODevice &device, QString &reason, Step &&step)
{
    errno = 0;
    if (step())
        return true;
    reason = writeFailureReason(errno, device);
    return false;
}

// Writes content at once, so that a write cut short shows in the count written.
bool writeWhole(QIODevice &device, const QByteArray &content, QString &reason);

} // namespace wimpel
