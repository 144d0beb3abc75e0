#include "error_report.h"

QString applicationTitle(const QString &startedFile) { return startedFile; }
QString reportText(const QString &message) { return message; }
void reportException(QWidget *, const std::string &) {}
