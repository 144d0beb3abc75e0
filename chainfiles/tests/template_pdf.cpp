// Prints the start stock's chain as a bunting template, at the dialog's defaults or at the
// pennant size given in cm, to the PDF file named by its first argument, through the
// program's own printing path: what the README's pictures of the template show
// (scripts/template-pictures).
#include "chainfiles/svg_print_module.h"
#include "chainfiles/template_print.h"
#include "testing/start_up_stock.h"
#include "widgets/kind_style.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    wimpel::TemplateChoice choice;
    if (argc == 4) {
        choice.width = 10 * QString::fromLocal8Bit(argv[2]).toDouble();
        choice.height = 10 * QString::fromLocal8Bit(argv[3]).toDouble();
    }
    if ((argc != 2 && argc != 4) || choice.width <= 0 || choice.height <= 0) {
        std::fprintf(stderr, "usage: template_pdf OUT.pdf [WIDTH HEIGHT]\n");
        return 2;
    }
    wimpel::setSvgPrintModuleFile(WIMPEL_SVG_PRINT_MODULE);
    QWidget window;
    const wimpel::PageSetup a4{QPageLayout::Portrait, QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5)};
    return wimpel::printTemplateToPdf(&window, wimpel::startUpChain(), choice, wimpel::KindStyle::standard(), a4,
                                      QString::fromLocal8Bit(argv[1]))
        ? 0
        : 1;
}
