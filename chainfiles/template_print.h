// The bunting template of a chain: its dialog, then the print dialog, then every pennant at
// its real size on as many pages as it needs, after a page with the plan.
#pragma once

#include "bunting/template_choice.h"
#include "chainfiles/svg_print_module.h"

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace wimpel {

class ChainOutcome;
class KindStyle;

// Asks for the template's choices, then offers the print dialog, printing to PDF included,
// for the last chain found; nothing before the first chain and for the empty one.
void printTemplate(QWidget *parent, const ChainOutcome &outcome, const KindStyle &style);

// The template's pages for the paper that the printer lays out.
Pagination templatePages(const std::vector<std::int32_t> &chain, const TemplateChoice &choice, const KindStyle &style);

// What the printer starts with: upright, margins of 5 mm, on its own paper.
PageSetup templateSetup();

// The template straight into the PDF file at path, written whole or not at all; false when it
// failed and the user has been told so.
bool printTemplateToPdf(QWidget *parent, const std::vector<std::int32_t> &chain, const TemplateChoice &choice,
                        const KindStyle &style, const PageSetup &setup, const QString &path);

} // namespace wimpel
