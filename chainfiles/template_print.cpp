// The template's dialogs and pages, printed through the one path of the chain's printing.
#include "chainfiles/template_print.h"

#include "arrangement/chain_outcome.h"
#include "chainfiles/chain_files.h"
#include "chainfiles/pennant_page.h"
#include "chainfiles/plan_page.h"
#include "chainfiles/template_dialog.h"
#include "chainfiles/template_page.h"

#include <QPainter>

#include <memory>

namespace wimpel {

namespace {

// Shared by the print dialog's path and the direct PDF, so both carry the same title.
const QString templateTitle = QStringLiteral("Wimpelvorlage");

} // namespace

void printTemplate(QWidget *parent, const ChainOutcome &outcome, const KindStyle &style)
{
    // The first test guards the second, which reads through the chain.
    if (!outcome.chain() || outcome.chain()->kinds.empty())
        return;
    TemplateDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The choices are read only after OK, while the dialog still exists; Cancel has returned above
    // without printing.
    printPages(parent, templateSetup(), templateTitle, templatePages(outcome.chain()->kinds, dialog.choice(), style));
}

Pagination templatePages(const std::vector<std::int32_t> &chain, const TemplateChoice &choice, const KindStyle &style)
{
    // The three arguments are captured by value, so the function can be called after the caller's
    // own objects are gone. Each call lays the template out anew for the page and resolution it
    // gets.
    return [chain, choice, style](const QPageLayout &page, int resolution) {
        const QSizeF printable = page.paintRect(QPageLayout::Millimeter).size();
        // The drawing function below shares this document, which therefore lives as long as any
        // copy of that function and is not copied with it.
        auto document = std::make_shared<TemplateDocument>();
        document->chain = chain;
        document->choice = choice;
        document->style = style;
        document->printable = {printable.width(), printable.height()};
        const auto layOut = [&](int planPages) {
            return layOutTemplate({choice.width, choice.height}, document->printable, static_cast<int>(chain.size()),
                                  choice.perPage, planPages);
        };
        // The plan's heading is measured with its longer wording, for a plan of two pages.
        document->layout = layOut(2);
        // The plan is worked out from the document, so the fields above and a first layout must be
        // there already. The layout in turn depends on the plan's page count, hence the second
        // pass: if the plan takes one page and not the two assumed, the pennants are laid out
        // again behind one page.
        document->plan = planFor(*document, resolution);
        document->layout = layOut(document->plan.pages);
        return PageSet{document->layout.pages, [document, resolution](QPainter &painter, int number) {
                           const PageScale mm(resolution);
                           // Numbers start at 0 and the plan comes first: with one plan page,
                           // number 0 is the plan and number 1 the first page of pennants.
                           if (number < document->layout.planPages)
                               drawPlanPage(painter, mm, *document, number);
                           else
                               drawPennantPage(painter, mm, *document, number);
                       }};
    };
}

PageSetup templateSetup()
{
    // The margins matter to the layout as well, since templatePages() fits the pennants into what
    // the page's margins leave free.
    return {QPageLayout::Portrait, std::nullopt, QMarginsF(5, 5, 5, 5)};
}

bool printTemplateToPdf(QWidget *parent, const std::vector<std::int32_t> &chain, const TemplateChoice &choice,
                        const KindStyle &style, const PageSetup &setup, const QString &path)
{
    // Takes the same pages as printTemplate() but without TemplateDialog: the choices come from
    // the caller, and the chain is passed on as given, with no test for an empty one.
    return printPagesToPdf(parent, setup, templateTitle, templatePages(chain, choice, style), path);
}

} // namespace wimpel
