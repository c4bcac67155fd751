#include "frm_desc.h"

#include "host.h"
#include "rank_word.h"

namespace brelin {

frmDesc::frmDesc(Context& context) : Screen(context, ScreenId::frmDesc, ScreenKind::Question) {
    border = Border::Resizable;
    width = 480;
    Control info = label("lblInfo", "Tick box if all conditions satisfied", arial(8));
    info.place = Place::Hint;
    add(info);
    add(frame("fra1", "Was the name accompanied by:"));
    add(in("fra1", checkBox("chk1", "")));
    add(in("fra1", checkBox("chk2", "")));
    add(in(
        "fra1",
        checkBox("chk3", "An illustration with additional figures showing diagnostic details?")));
    control("chk1").checked = true;  // most names pass here at once
    // lblType and lblNote share one place: at most one of them is ever visible.
    add(label("lblType", "The type is the name of the genus on which its own name is based"));
    add(label("lblNote",
              "There are special provisions for monotypic genera based on a new species, and for "
              "Vorstadian names; see help"));
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdHelp", "&Help"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmDesc::activate() {
    Screen::activate();
    const ChecklistState& st = state();
    const auto year = st.PubYear;
    const auto kind = st.RankKind;
    // Any language up to 1934, Latin from 1935, Latin or English from 2012.
    const char* language = year <= 1934   ? "any language?"
                           : year <= 2011 ? "Latin?"
                                          : "Latin or English?";
    const char* inLanguage = year <= 1934 ? "" : year <= 2011 ? " Latin" : " Latin or English";
    control("chk1").caption = std::string("A description or diagnosis in ") + language;
    control("chk2").caption =
        std::string(year <= 1952 ? "Direct or indirect " : "Full and direct ") +
        "reference to a previous effectively published" + inLanguage +
        " description or diagnosis in the rank of " + rankWord(kind) + " or a subdivision of it?";
    // An illustration with analysis validates only species and below, and only up to 1907.
    // The tick is cleared at every activation, also when the notes screen closes.
    Control& chk3 = control("chk3");
    chk3.checked = false;
    chk3.enabled = year <= 1907 && kind >= kinds::Species;
    control("lblType").visible = isFamilyRank(kind);
    control("lblNote").visible = isOneOf(kind, {kinds::Genus, kinds::Species});
}

void frmDesc::cmdNext() {
    if (control("chk1").checked || control("chk2").checked || control("chk3").checked) {
        answer(Outcome::pass);
        return;
    }
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmDesc::cmdHelp() {
    host().showModal(screen(ScreenId::frmDesNotes));
}

void frmDesc::cmdBack() {
    back();
}

}  // namespace brelin
