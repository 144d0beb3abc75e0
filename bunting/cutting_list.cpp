// The cord and the fabric of a chain's bunting.
#include "bunting/cutting_list.h"

#include <map>

namespace wimpel {

double cordLength(const TemplateChoice &choice, int count)
{
    // Without this, a count of 0 would give 2 * cordEnd - spacing, 980 mm by default.
    if (count <= 0)
        return 0;
    return count * choice.width + (count - 1) * choice.spacing + 2 * choice.cordEnd;
}

double fabricPerPennant(const TemplateChoice &choice)
{
    // The defaults give 200 * 250 / 2 + 200 * 10 = 27000 mm².
    return choice.width * choice.height / 2 + choice.width * seamAllowance;
}

std::vector<KindCut> cuttingList(const TemplateChoice &choice, const std::vector<std::int32_t> &chain)
{
    // The map iterates by ascending key, which gives the list its order without a sort.
    std::map<int, int> counts;
    for (const std::int32_t kind : chain)
        ++counts[kind];
    std::vector<KindCut> list;
    for (const auto &[kind, count] : counts)
        list.push_back({kind, count, count * fabricPerPennant(choice)});
    return list;
}

} // namespace wimpel
