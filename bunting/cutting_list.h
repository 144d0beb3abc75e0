// What a shopping trip for a chain's bunting needs: the cord's length and, per kind, the
// number of pennants and the fabric they take. Lengths in millimetres, areas in mm².
#pragma once

#include "bunting/template_choice.h"

#include <cstdint>
#include <vector>

namespace wimpel {

// n pennants side by side with the spacing between them, and the extra cord at both ends;
// no cord without a pennant.
double cordLength(const TemplateChoice &choice, int count);

// One pennant's fabric: its triangle and the seam band along its top edge.
double fabricPerPennant(const TemplateChoice &choice);

struct KindCut {
    int kind = 0;
    int count = 0;
    double fabric = 0;
    bool operator==(const KindCut &) const = default;
};

// The kinds that the chain holds, ascending, each with its count and its fabric.
std::vector<KindCut> cuttingList(const TemplateChoice &choice, const std::vector<std::int32_t> &chain);

} // namespace wimpel
