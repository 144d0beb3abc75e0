// The application's default exception report: a modal error box captioned with the
// application title, its text the exception's message with a full stop appended.
#pragma once

#include <QString>

#include <string>

class QWidget;

// The title that follows from the started file's name: no folder, cut at the first ".",
// every character after the first in lower case.
QString applicationTitle(const QString &startedFile);

// The message with a full stop appended when it is not empty and its last character's
// code is higher than that of the full stop.
QString reportText(const QString &message);

// Shows the box and returns when the user has closed it.
void reportException(QWidget *parent, const std::string &message);

// Runs a handler's body; an exception that leaves it is reported instead of crossing the
// event loop.
template <typename Body> void runReported(QWidget *parent, Body &&body)
{
    try {
        body();
    } catch (const std::exception &error) {
        reportException(parent, error.what());
    }
}
