// The questions of "Vorhersagen": before the plain search picks the kind for a place, which
// one it will be; before the pruned search weighs a kind that passes the three tests, whether
// the look-ahead lets it through.
#pragma once

#include "searchtrace/trace_cursor.h"

#include <cstdint>
#include <optional>

namespace wimpel {

struct Question {
    enum class Type { Placement, LookAhead };
    Type type = Type::Placement;
    std::int32_t position = 0;
    std::int32_t kind = 0;       // LookAhead: the kind weighed
    std::int64_t answerStep = 0; // the step that answers it
    std::int32_t answerKind = 0; // Placement: the kind placed, 0 when none is
    bool allowed = false;        // LookAhead: whether the kind is placed
};

// The question that the steps after step n pose, if any: for the plain search at the first
// kind examined in a call, for the pruned one at a kind that is cut or placed.
std::optional<Question> questionAfter(TraceCursor &cursor, SearchKind kind, std::int64_t n);

// Whether the learner's answer is right: a kind (0 for none) or, for the look-ahead, yes.
bool answersRight(const Question &question, std::int32_t answer);

} // namespace wimpel
