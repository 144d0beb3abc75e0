// A page of the template's pennants at their real size: each part that the layout puts on
// the page, with the pennant's labels, and the marks to join the parts of a tiled pennant.
#pragma once

class QPainter;

namespace wimpel {

class PageScale;
struct TemplateDocument;

// Page `page`, 1 or later, of the document.
void drawPennantPage(QPainter &painter, const PageScale &mm, const TemplateDocument &document, int page);

} // namespace wimpel
