// The stock the window opens with (the never-seeded generator's first ten draws) and its
// least chain of 172 positions, as numbers and as the texts the tables hold.
#pragma once

#include "testing/stock_fixture.h"

#include <string>
#include <vector>

namespace wimpel {

inline const std::vector<std::int32_t> startUpStock{1, 2, 44, 11, 14, 34, 16, 9, 19, 22};

inline std::vector<std::int32_t> startUpChain()
{
    return expand({{{1}},
                   {{2, 3}, 2},
                   {{4, 3}, 11},
                   {{5, 3}, 14},
                   {{6, 3}, 17},
                   {{6, 7}, 16},
                   {{6}},
                   {{8, 9}, 3},
                   {{8, 10}, 6},
                   {{9, 10}, 16}});
}

inline std::vector<std::string> asTexts(const std::vector<std::int32_t> &numbers)
{
    std::vector<std::string> texts;
    for (const std::int32_t number : numbers)
        texts.push_back(std::to_string(number));
    return texts;
}

} // namespace wimpel
