// The sentences of the steps, with German singular and plural.
#include "searchtrace/step_reason.h"

#include "arrangement/status_texts.h"

namespace wimpel {

namespace {

// Ends in a colon and a space, so callers append the reason as the rest of the sentence.
std::string refused(const Step &step)
{
    return standardKindName(step.pennantKind) + " geht hier nicht: ";
}

// "die Hälfte (21)" of 42, "die aufgerundete Hälfte (21)" of 41.
std::string half(std::int64_t remaining, std::int64_t share, bool roundedDown)
{
    // An even number splits without rounding, so both shares are the same and the direction is
    // left out.
    if (remaining % 2 == 0)
        return "die Hälfte (" + std::to_string(share) + ')';
    return std::string(roundedDown ? "die abgerundete" : "die aufgerundete") + " Hälfte (" + std::to_string(share)
        + ')';
}

// Builds the sentence from the numbers taken at the cut. If the kind itself has 3 pennants for 5
// positions, it reads 5 Plätze, 3 Wimpel and the abgerundete Hälfte (2).
std::string cutReason(const Step &step)
{
    const CutNumbers &cut = step.cut;
    const std::int64_t remaining = cut.lookAhead.remaining;
    // cutNumbers blames nobody when the total left is zero or negative, so there is no share to
    // compare with.
    if (cut.blamedKind == 0)
        return refused(step) + "danach hätten die Sorten zusammen " + std::to_string(remaining)
            + " Wimpel, und die Kette würde nie fertig.";
    const bool itself = cut.blamedKind == step.pennantKind;
    std::string text = refused(step)
        + (remaining == 1 ? "danach bliebe 1 Platz" : "danach blieben " + std::to_string(remaining) + " Plätze")
        + ", und " + standardKindName(cut.blamedKind) + " hätte noch " + std::to_string(cut.blamedCount)
        + " Wimpel, mehr als " + half(remaining, cut.blamedShare, itself);
    // The ban on following itself matters only for an odd number, where it costs the kind one
    // position against the others.
    if (itself && remaining % 2 != 0)
        text += ", denn sie dürfte nicht gleich wieder folgen";
    // With a negative count the others hold more pennants than positions: say what they cover.
    if (cut.positivePennants != remaining)
        text += "; zusammen füllten die Sorten nur " + std::to_string(cut.lookAhead.covered) + " der "
            + std::to_string(remaining) + " Plätze";
    return text + '.';
}

// Kind 0 marks the root's return, which has no caller's pennant to take back. Otherwise the
// pennant hung one position before the returning call.
std::string takenBack(const Step &step)
{
    if (step.pennantKind == 0)
        return "es gibt keine Kette.";
    return standardKindName(step.pennantKind) + " kommt von Platz " + std::to_string(step.depth - 1)
        + " zurück in den Bestand.";
}

} // namespace

// Reads nothing but the step, whose counts are those after it was done.
std::string stepReason(const Step &step)
{
    const std::string position = "Platz " + std::to_string(step.depth);
    switch (step.kind) {
    case StepKind::NoneLeft:
        // NoneLeft covers every count below 1, so a negative count is told apart from zero here.
        if (step.remaining[step.pennantKind] < 0)
            return refused(step) + "ihre Anzahl ist negativ (" + std::to_string(step.remaining[step.pennantKind])
                + ").";
        return refused(step) + "von ihr ist kein Wimpel mehr übrig.";
    case StepKind::EqualLeft:
        return refused(step) + "links daneben, auf Platz " + std::to_string(step.depth - 1) + ", hängt schon "
            + standardKindName(step.pennantKind) + '.';
    case StepKind::Cut:
        return cutReason(step);
    case StepKind::Placed:
        return standardKindName(step.pennantKind) + " kommt auf " + position + '.';
    case StepKind::Return:
        return position + " ist fertig probiert, ohne Kette; " + takenBack(step);
    case StepKind::DeadEnd:
        // A call past the last position returns without examining a kind, so it gets a sentence of
        // its own.
        if (step.depth > PositionCount)
            return "Sackgasse: " + position + " gibt es nicht; " + takenBack(step);
        return "Sackgasse: auf " + position + " passt keine Sorte; " + takenBack(step);
    case StepKind::Complete:
        // A search with no pennants to place is complete at its first step, with chain length 0.
        if (step.chainLength == 0)
            return "Die Kette ist fertig: sie ist leer.";
        return "Die Kette ist fertig: " + std::to_string(step.chainLength) + " Wimpel.";
    }
    return {};
}

} // namespace wimpel
