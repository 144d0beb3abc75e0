// A call examines at most ten kinds before it places one or returns, so a question looks at
// most eleven steps ahead.
#include "stepwindow/prediction.h"

namespace wimpel {

// Returns nothing when step n has no state, when no call is open there, or when what follows poses
// no question. The depth and the fresh-call test are taken before the cursor moves to step n + 1.
std::optional<Question> questionAfter(TraceCursor &cursor, SearchKind kind, std::int64_t n)
{
    const TraceState *now = cursor.at(n);
    if (!now || now->depth == 0)
        return std::nullopt;
    const std::int32_t depth = now->depth;
    const bool freshCall = now->trying[depth] == 0;
    const TraceState *following = cursor.at(n + 1);
    if (!following)
        return std::nullopt;
    const Step &step = following->step;
    Question question;
    question.position = step.depth;
    if (kind == SearchKind::Pruned) {
        if (step.kind != StepKind::Cut && step.kind != StepKind::Placed)
            return std::nullopt;
        question.type = Question::Type::LookAhead;
        question.kind = step.pennantKind;
        question.answerStep = n + 1;
        question.allowed = step.kind == StepKind::Placed;
        return question;
    }
    // A placement question comes once per call, before its first kind is examined; a later kind,
    // another depth or a finished chain gives none.
    if (!freshCall || step.depth != depth || step.kind == StepKind::Complete)
        return std::nullopt;
    // Skipped kinds do not answer. If call 3 is fresh at step 10, and 11 is NoneLeft, 12 EqualLeft
    // and 13 places kind 3, the answer is step 13, kind 3.
    for (std::int64_t m = n + 1;; ++m) {
        const TraceState *state = cursor.at(m);
        if (!state)
            return std::nullopt; // not counted that far yet
        const Step &examined = state->step;
        if (examined.kind == StepKind::NoneLeft || examined.kind == StepKind::EqualLeft)
            continue;
        question.answerStep = m;
        question.answerKind = examined.kind == StepKind::Placed ? examined.pennantKind : 0;
        return question;
    }
}

bool answersRight(const Question &question, std::int32_t answer)
{
    // For the look-ahead any number but 0 means yes.
    if (question.type == Question::Type::LookAhead)
        return (answer != 0) == question.allowed;
    return answer == question.answerKind;
}

} // namespace wimpel
