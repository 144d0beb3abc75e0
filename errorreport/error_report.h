// The application's default exception report: a modal error box captioned with the
// application title, its text the exception's message with a full stop appended.
#pragma once

#include "arrangement/exceptions.h"

#include <QString>

#include <exception>
#include <new>
#include <string>

class QWidget;

namespace wimpel {

// The title that follows from the started file's name: no folder, cut at the first ".",
// every character after the first in lower case. A name that starts with "." gives the
// empty title.
QString applicationTitle(const QString &startedFile);

// The message with a full stop appended when it is not empty and its last character's
// code is higher than that of the full stop.
QString reportText(const QString &message);

// The title as a window title that Qt shows literally: Qt takes "[*]" for its
// modified-marker placeholder, and "[*][*]" for a literal "[*]".
QString literalWindowTitle(const QString &title);

// Shows the box for a UTF-8 message and returns when the user has closed it. A text too
// long for the screen is shortened in the middle in the box only.
void reportException(QWidget *parent, const std::string &message);

// Runs a handler's body; an exception that leaves it is reported instead of crossing the
// event loop.
template <typename Body> void runReported(QWidget *parent, Body &&body)
{
    try {
        body();
    } catch (const std::bad_alloc &) {
        reportException(parent, "Speicher voll"); // short enough to need no allocation
    } catch (const Exception &error) {
        reportException(parent, error.message()); // what() would stop at a NUL
    } catch (const std::exception &error) {
        reportException(parent, error.what());
    } catch (...) {
        reportException(parent, "Unbekannter Fehler");
    }
}

} // namespace wimpel
