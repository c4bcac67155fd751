#include "frm_orth_sp_help.h"

namespace brelin {

frmOrthSpHelp::frmOrthSpHelp(Context& context)
    : Screen(context, ScreenId::frmOrthSpHelp, ScreenKind::Help) {
    band = colour::cyan;
    border = Border::Resizable;
    placement = Placement::SystemDefault;
    width = 520;
    Control title = label("Label3", "Orthography", arial(9));
    title.align = Align::Centre;
    add(title);
    add(label("Label1",
              "   The epithet may be an adjective agreeing with its genus, a personal or "
              "geographical name in the genitive; or a noun in apposition. It can be taken from "
              "any source.",
              arial(9)));
    // The runs of blanks start each rule on a line of its own.
    add(label("Label2",
              "The following can be corrected without change of author or date:   Genitives of "
              "personal names, which should be:  -i or -ae after" +
                  std::string(7, ' ') + "a  vowel or -er;   -ii or -iae after a consonant." +
                  std::string(26, ' ') +
                  "Compounds with incorrect connecting vowels  (usually -i- in" +
                  std::string(9, ' ') + "Latin, -o- in Greek)." + std::string(68, ' ') +
                  "Two or more words (but not a phrase name) can be joined by" +
                  std::string(6, ' ') + "union or hyphen." + std::string(71, ' ') +
                  "Hyphens between words that are not usually independent," + std::string(11, ' ') +
                  "and apostrophes, can be deleted.",
              arial(9)));
    add(label(
        "Label4",
        "Deceptive exceptions are:" + std::string(61, ' ') +
            "Nouns in apposition (having an adjectival sense) remain" + std::string(18, ' ') +
            "unchanged." + std::string(79, ' ') + "Comparatives with a neuter in -us or -ius." +
            std::string(37, ' ') + "Indeclinable vernacular names." + std::string(52, ' ') +
            "Classical people and places, which often retain their Latin" + std::string(16, ' ') +
            "or Greek genitives" + std::string(70, ' ') + "-icola, which is indeclineable.",
        arial(9)));
    add(button("cmdCancel", "Cancel", Place::Band), [this] { cmdCancel(); });
}

void frmOrthSpHelp::cmdCancel() {
    hideSelf();
}

}  // namespace brelin
