#include "mdl_main.h"

namespace brelin {

Screen& ask(Context& context, ScreenId id, const char* articleRef) {
    if (articleRef) context.state.ArticleRef = articleRef;
    context.host.record().nameReference(articleRef);
    Screen& screen = context.screen(id);
    context.host.showModal(screen);
    return screen;
}

bool verdictLeftByBack(Context& context, ScreenId verdict) {
    ask(context, verdict);
    return !ended(context) && context.state.NavResult == NavResult::Again;
}

void mdlMain(Context& context) {
    context.state.NavResult = NavResult::Forward;  // once, before the title screen
    Step step = Step::Title;
    while (!ended(context)) step = runMainStep(context, step);
}

Step runMainStep(Context& context, Step step) {
    ChecklistState& st = context.state;
    switch (step) {
        case Step::Title:
            ask(context, ScreenId::frmBotSplash);
            return Step::Restart;

        case Step::Restart:  // every new name, and Back from the year screen
            st.RankMisplaced = false;
            st.IsSuperfluous = false;
            st.InfraEpithetFailed = false;
            st.CheckEnded = false;
            ask(context, ScreenId::frmRank);
            return st.NavResult == NavResult::Back ? Step::Title : Step::Year;

        case Step::Year: {  // shown again until a year passes
            Screen& year = ask(context, ScreenId::frmPubTime);
            if (st.NavResult == NavResult::Back) return Step::Restart;
            if (year.ScreenOutcome != Outcome::pass) return Step::Year;
            return Step::Proscribed;
        }

        case Step::Proscribed:
        case Step::Conserve:
        case Step::ConserveUnlisted:
        case Step::RelativeOrder:
            return runStatusStep(context, step);

        case Step::NameForm: {
            st.InfraEpithetFailed = false;
            runNameFormStage(context);
            if (st.NavResult == NavResult::Again) return Step::NameForm;
            if (st.NavResult == NavResult::Back)
                return isSubdivision(st.RankKind) ? Step::RelativeOrder : Step::Year;
            if (st.CheckEnded) return Step::Restart;
            return Step::TypeRepetition;
        }

        case Step::TypeRepetition:
            runTypeRepetitionStage(context);
            if (st.NavResult == NavResult::Back) return Step::NameForm;
            if (st.CheckEnded) return Step::Restart;
            return Step::Publication;

        case Step::Publication:
        case Step::Acceptance:
            return runPublicationStep(context, step);

        case Step::ValidPublication:
            runValidPublicationStage(context);
            if (st.NavResult == NavResult::Back) return Step::Acceptance;
            if (st.CheckEnded) return Step::Restart;
            return Step::Homonymy;

        case Step::Homonymy:
            runHomonymyStage(context);
            if (st.NavResult == NavResult::Back) {
                // Every kind but a hybrid genus re-enters the valid-publication stage by
                // Back, with NavResult still Back, at the last question it answered.
                return st.RankKind == kinds::HybridGenus ? Step::Acceptance
                                                         : Step::ValidPublication;
            }
            if (st.CheckEnded) return Step::Restart;
            return Step::CombLegit;

        case Step::CombLegit:
        case Step::DescRank:
        case Step::RelOrderVar:
        case Step::KnownTaxon:
        case Step::Priority:
            return runFinalStep(context, step);
    }
    return Step::Restart;
}

}  // namespace brelin
