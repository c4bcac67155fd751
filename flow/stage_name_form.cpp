#include <iterator>

#include "articles.h"
#include "mdl_main.h"

namespace brelin {

namespace {

// A genus, a species or a subdivision of either: one question. Again and Back go straight
// back to the main loop, which asks the question again or leaves the stage.
void singleQuestion(Context& context, ScreenId id, const char* articleRef) {
    enum class Out { ToTheMainLoop };
    constexpr Out out = Out::ToTheMainLoop;
    ChecklistState& st = context.state;
    const auto asked =
        question<Out>(context, id, articleRef, {.ended = out, .again = out, .back = out});
    if (asked.unanswered || !asked.failed()) return;
    // A failed infraspecific epithet is no verdict yet: the type-repetition stage reports
    // it unless the name turns out to be an autonym.
    if (st.RankKind == kinds::SubdivisionOfSpecies)
        st.InfraEpithetFailed = true;
    else
        st.CheckEnded = true;
}

// A family or a subdivision of one: is the name based on a legitimate included genus? After
// a No, a follow-up asks what it rests on, and its answers open their verdicts themselves.
void familyBranch(Context& context) {
    enum class Family { LegitimateGenus, WhatItRestsOn, Leave };
    ChecklistState& st = context.state;
    Family step = Family::LegitimateGenus;
    while (step != Family::Leave) {
        if (step == Family::LegitimateGenus) {
            const auto legit = question<Family>(
                context, ScreenId::frmNameOfFamLegit, article::familyName,
                {.ended = Family::Leave, .again = std::nullopt, .back = Family::Leave});
            if (legit.unanswered)
                step = *legit.unanswered;
            else
                step = legit.failed() ? Family::WhatItRestsOn : Family::Leave;
            continue;
        }
        // The follow-up sets the reference its verdict shows, so the stage leaves it alone.
        const auto restsOn = question<Family>(context, ScreenId::frmNameOfFamInval, nullptr,
                                              {.ended = Family::Leave,
                                               .again = Family::WhatItRestsOn,
                                               .back = Family::LegitimateGenus});
        if (restsOn.unanswered) {
            step = *restsOn.unanswered;
            continue;
        }
        st.CheckEnded = true;  // the verdict was left by New Name
        return;
    }
}

struct SeriesStep {
    ScreenId id;
    const char* articleRef;
};

// Hybrids: three questions in turn. Back on one goes to the one before it, or out of
// the stage from the first; "fail" has shown its verdict and ends the check.
void hybridSeries(Context& context, const SeriesStep (&steps)[3]) {
    ChecklistState& st = context.state;
    const std::size_t done = std::size(steps);
    std::size_t at = 0;
    while (at < done) {
        const auto asked =
            question<std::size_t>(context, steps[at].id, steps[at].articleRef,
                                  {.ended = done, .again = at, .back = at == 0 ? done : at - 1});
        if (asked.unanswered) {
            at = *asked.unanswered;
            continue;
        }
        if (asked.failed()) {
            st.CheckEnded = true;
            return;
        }
        // An infraspecific hybrid without known parents ("var") is done with its form.
        if (steps[at].id == ScreenId::frmHybParent && asked.word() != Outcome::pass) return;
        ++at;
    }
}

constexpr SeriesStep kHybridGenus[3] = {
    {ScreenId::frmNameOfHybGen, article::hybridGenusParents},          // parents stated
    {ScreenId::frmNameOfHybGenRight, article::hybridGenusName},        // rightly formed
    {ScreenId::frmNameOfHybGenCorrect, article::hybridParentalNames},  // parental names correct
};

constexpr SeriesStep kHybridSpecies[3] = {
    {ScreenId::frmHybParent, article::hybridParents},        // a parent known or postulated
    {ScreenId::frmNameOfHybSp, article::hybridSpeciesName},  // rightly formed
    {ScreenId::frmHybRank, article::hybridRank},             // rank right
};

}  // namespace

// Whether the name itself is rightly formed for its kind. The stage starts at its first
// screen on every call, also when the user backs into it from a later stage.
void runNameFormStage(Context& context) {
    ChecklistState& st = context.state;
    st.InfraEpithetFailed = false;
    switch (st.RankKind) {
        case kinds::Family:
        case kinds::SubdivisionOfFamily:
            return familyBranch(context);
        case kinds::Genus:
            return singleQuestion(context, ScreenId::frmNameOfGenus, article::genusName);
        case kinds::SubdivisionOfGenus:
            return singleQuestion(context, ScreenId::frmNameOfSubgen,
                                  article::subdivisionOfGenusName);
        case kinds::Species:
            return singleQuestion(context, ScreenId::frmNameOfSp, article::speciesName);
        case kinds::SubdivisionOfSpecies:
            return singleQuestion(context, ScreenId::frmNameOfInfrasp, article::infraspecificName);
        case kinds::HybridGenus:
            return hybridSeries(context, kHybridGenus);
        case kinds::HybridSpecies:
        case kinds::InfraspecificHybrid:
            return hybridSeries(context, kHybridSpecies);
        default:
            return;  // no such kind: nothing to ask
    }
}

}  // namespace brelin
