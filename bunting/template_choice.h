// What the planner chooses for a printed bunting template, in millimetres: the pennant's
// size, the cord, what each pennant carries and how many go on a page.
#pragma once

namespace wimpel {

enum class PennantsPerPage { One, AsManyAsFit };

struct TemplateChoice {
    double width = 200;   // the pennant's top edge
    double height = 250;  // from the top edge to the tip
    double spacing = 20;  // cord between two pennants
    double cordEnd = 500; // cord beyond the first and the last pennant, at each end
    bool labels = true;   // position number and kind near the top edge
    bool seamLine = true; // the seam allowance's line inside the top edge
    PennantsPerPage perPage = PennantsPerPage::One;

    bool operator==(const TemplateChoice &) const = default;
};

// The seam along the top edge, folded over the cord: its line stands this far inside the
// edge, and each pennant's fabric has a band of this depth beyond its triangle.
constexpr double seamAllowance = 10;

} // namespace wimpel
