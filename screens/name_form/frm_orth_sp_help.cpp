#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmOrthSpHelp() {
    ScreenRecord r(ScreenId::frmOrthSpHelp, ScreenKind::Help);
    r.border = Border::Resizable;
    r.width = 520;
    Control title = label("Label3", "Orthography", arial(9));
    title.align = Align::Centre;
    r.add(title);
    r.add(label("Label1",
                "   The epithet may be an adjective agreeing with its genus, a personal or "
                "geographical name in the genitive; or a noun in apposition. It can be taken from "
                "any source.",
                arial(9)));
    // The runs of blanks start each rule on a line of its own.
    r.add(label("Label2",
                "The following can be corrected without change of author or date:   Genitives of "
                "personal names, which should be:  -i or -ae after" +
                    std::string(7, ' ') + "a  vowel or -er;   -ii or -iae after a consonant." +
                    std::string(26, ' ') +
                    "Compounds with incorrect connecting vowels  (usually -i- in" +
                    std::string(9, ' ') + "Latin, -o- in Greek)." + std::string(68, ' ') +
                    "Two or more words (but not a phrase name) can be joined by" +
                    std::string(6, ' ') + "union or hyphen." + std::string(71, ' ') +
                    "Hyphens between words that are not usually independent," +
                    std::string(11, ' ') + "and apostrophes, can be deleted.",
                arial(9)));
    r.add(label(
        "Label4",
        "Deceptive exceptions are:" + std::string(61, ' ') +
            "Nouns in apposition (having an adjectival sense) remain" + std::string(18, ' ') +
            "unchanged." + std::string(79, ' ') + "Comparatives with a neuter in -us or -ius." +
            std::string(37, ' ') + "Indeclinable vernacular names." + std::string(52, ' ') +
            "Classical people and places, which often retain their Latin" + std::string(16, ' ') +
            "or Greek genitives" + std::string(70, ' ') + "-icola, which is indeclineable.",
        arial(9)));
    r.add(button("cmdCancel", "Cancel", Place::Band));
    return r;
}

}  // namespace brelin::records
