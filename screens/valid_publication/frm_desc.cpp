#include "code_dates.h"
#include "rank_word.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    const auto year = st.PubYear;
    const auto kind = st.RankKind;
    // Any language at first, then Latin, then Latin or English.
    const bool anyLanguage = codeDate::latinDescription.before(year);
    const bool latinOnly = !anyLanguage && codeDate::latinOrEnglishDescription.before(year);
    const char* language = anyLanguage ? "any language?"
                           : latinOnly ? "Latin?"
                                       : "Latin or English?";
    const char* inLanguage = anyLanguage ? "" : latinOnly ? " Latin" : " Latin or English";
    s.control("chk1").caption = std::string("A description or diagnosis in ") + language;
    s.control("chk2").caption =
        std::string(codeDate::fullAndDirectReference.before(year) ? "Direct or indirect "
                                                                  : "Full and direct ") +
        "reference to a previous effectively published" + inLanguage +
        " description or diagnosis in the rank of " + rankWord(kind) + " or a subdivision of it?";
    // An illustration with analysis validates only species and below, and only early names.
    // The tick is cleared at every activation, also when the notes screen closes.
    Control& chk3 = s.control("chk3");
    chk3.checked = false;
    chk3.enabled = codeDate::illustrationWithAnalysisEnds.before(year) && kind >= kinds::Species;
    s.control("lblType").visible = isFamilyRank(kind);
    s.control("lblNote").visible = isOneOf(kind, {kinds::Genus, kinds::Species});
}

}  // namespace

ScreenRecord frmDesc() {
    ScreenRecord r(ScreenId::frmDesc);
    r.border = Border::Resizable;
    r.width = 480;
    Control info = label("lblInfo", "Tick box if all conditions satisfied", arial(8));
    info.place = Place::Hint;
    r.add(info);
    r.add(frame("fra1", "Was the name accompanied by:"));
    r.add(in("fra1", checkBox("chk1", "")));
    r.add(in("fra1", checkBox("chk2", "")));
    r.add(in(
        "fra1",
        checkBox("chk3", "An illustration with additional figures showing diagnostic details?")));
    r.control("chk1").checked = true;  // most names pass here at once
    // lblType and lblNote share one place: at most one of them is ever visible.
    r.add(label("lblType", "The type is the name of the genus on which its own name is based"));
    r.add(label("lblNote",
                "There are special provisions for monotypic genera based on a new species, and for "
                "Vorstadian names; see help"));
    r.add(button("cmdNext", "&Next"));
    r.add(button("cmdHelp", "&Help"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        // Any one of the three is enough.
        {"chk1", Outcome::pass},
        {"chk2", Outcome::pass},
        {"chk3", Outcome::pass},
        {"cmdNext", Outcome::fail, ScreenId::frmInvalid},
    };
    r.notes = {{"cmdHelp", ScreenId::frmDesNotes}};
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
