#include "mdl_main.h"

#include "road.h"

namespace brelin {

Screen& ask(Context& context, ScreenId id, const char* articleRef) {
    if (articleRef) context.state.ArticleRef = articleRef;
    context.host.record().nameReference(articleRef);
    Screen& screen = context.screen(id);
    context.host.showModal(screen);
    return screen;
}

void mdlMain(Context& context) {
    context.state.NavResult = NavResult::Forward;  // once, before the title screen
    Step step = Step::Title;
    while (!ended(context)) step = runMainStep(context, step);
}

namespace {

// Every new name, and Back from the year screen, clears the flags of the name before.
void clearNameFlags(Context& context) {
    ChecklistState& st = context.state;
    st.RankMisplaced = false;
    st.IsSuperfluous = false;
    st.InfraEpithetFailed = false;
    st.CheckEnded = false;
}

// The title screen leaves NavResult as it stands, so its only way on is the rank screen.
constexpr Row<Step> kOpening[] = {
    {.at = Step::Title,
     .screen = ScreenId::frmBotSplash,
     .back = Step::Restart,
     .otherwise = Step::Restart},
    {.at = Step::Restart,
     .screen = ScreenId::frmRank,
     .before = clearNameFlags,
     .back = Step::Title,
     .otherwise = Step::Year},
    {.at = Step::Year,  // shown again until a year passes
     .screen = ScreenId::frmPubTime,
     .back = Step::Restart,
     .words = {{Outcome::pass, Step::Proscribed}},
     .otherwise = Step::Year},
};

// A stage procedure as the main loop meets it: where its Again (when it can leave one), its
// Back and its end lead. A check it ended restarts at the rank screen.
struct Seam {
    Step at;
    void (*run)(Context& context);
    std::optional<Step> again;
    Step (*back)(const ChecklistState& state);
    Step done;
};

Step backFromNameForm(const ChecklistState& st) {
    return isSubdivision(st.RankKind) ? Step::RelativeOrder : Step::Year;
}
Step backFromTypeRepetition(const ChecklistState&) {
    return Step::NameForm;
}
Step backFromValidPublication(const ChecklistState&) {
    return Step::Acceptance;
}
// Every kind but a hybrid genus re-enters the valid-publication stage by Back, with NavResult
// still Back, at the last question it answered.
Step backFromHomonymy(const ChecklistState& st) {
    return st.RankKind == kinds::HybridGenus ? Step::Acceptance : Step::ValidPublication;
}

constexpr Seam kSeams[] = {
    {Step::NameForm, runNameFormStage, Step::NameForm, backFromNameForm, Step::TypeRepetition},
    {Step::TypeRepetition, runTypeRepetitionStage, std::nullopt, backFromTypeRepetition,
     Step::Publication},
    {Step::ValidPublication, runValidPublicationStage, std::nullopt, backFromValidPublication,
     Step::Homonymy},
    {Step::Homonymy, runHomonymyStage, std::nullopt, backFromHomonymy, Step::CombLegit},
};

Step pass(Context& context, const Seam& seam) {
    ChecklistState& st = context.state;
    seam.run(context);
    if (seam.again && st.NavResult == NavResult::Again) return *seam.again;
    if (st.NavResult == NavResult::Back) return seam.back(st);
    if (st.CheckEnded) return Step::Restart;
    return seam.done;
}

}  // namespace

Step runMainStep(Context& context, Step step) {
    for (const Seam& seam : kSeams)
        if (seam.at == step) return pass(context, seam);
    switch (step) {
        case Step::Proscribed:
        case Step::Conserve:
        case Step::ConserveUnlisted:
        case Step::RelativeOrder:
            return runStatusStep(context, step);
        case Step::Publication:
        case Step::Acceptance:
            return runPublicationStep(context, step);
        case Step::CombLegit:
        case Step::DescRank:
        case Step::RelOrderVar:
        case Step::KnownTaxon:
        case Step::Priority:
            return runFinalStep(context, step);
        default: {
            static constexpr Road<Step> road{kOpening, Step::Restart, Step::Restart};
            static_assert(road.complete());
            return walk(context, road, step);
        }
    }
}

}  // namespace brelin
