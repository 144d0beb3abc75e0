// The program's pseudo-random generator: a 32-bit linear congruential generator that
// starts at 0 and is never seeded, so every start draws the same sequence.
#pragma once

#include <cstdint>

namespace wimpel {

class RandomGenerator {
public:
    // An integer in 0 to range-1: the state advances one step, then scales into the range.
    std::int32_t draw(std::uint32_t range)
    {
        state = state * 134775813u + 1u;
        return static_cast<std::int32_t>((std::uint64_t{state} * range) >> 32);
    }

private:
    std::uint32_t state = 0;
};

} // namespace wimpel
