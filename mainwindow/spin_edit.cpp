/*
 * A line edit that hands out its text unparsed, as UTF-8, through the CountField interface.
 */
#include "spin_edit.h"

TSpinEdit::TSpinEdit(QWidget *parent) : QLineEdit(parent) {}
std::string TSpinEdit::fieldText() const { return text().toStdString(); }
std::int32_t TSpinEdit::value() const { return 0; }
void TSpinEdit::setValue(std::int32_t) {}
QToolButton *TSpinEdit::upButton() const { return nullptr; }
QToolButton *TSpinEdit::downButton() const { return nullptr; }
