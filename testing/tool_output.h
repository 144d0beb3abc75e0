// Runs a command line tool (pdfinfo, pdftoppm, rsvg-convert) on a test's file.
#pragma once

#include <QDebug>
#include <QProcess>
#include <QStringList>

// The tool's standard output, or nothing with a warning that says why when it fails.
inline QByteArray toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << "failed:" << process.errorString() << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}
