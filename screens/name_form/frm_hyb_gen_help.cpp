/*
 * Builds the record of a help screen on naming hybrid genera: fixed texts and one button, put
 * together from the shared record helpers and returned by value, with no state kept between calls.
 */
#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmHybGenHelp() {
    ScreenRecord r(ScreenId::frmHybGenHelp, ScreenKind::Help);
    r.bandOutline = colour::black;
    r.width = 540;
    // Held in a local because its alignment is changed before it is added; the other labels go in
    // as label() makes them.
    Control title = label("Label1", "Hybrid genus", arial(9));
    title.align = Align::Centre;
    r.add(title);
    // The texts keep their spelling; the runs of blanks start new lines.
    r.add(label("Label2",
                "Hybrid names rank with genera for priority and homonymy, but cannot change" +
                    std::string(16, ' ') + "places with them." + std::string(94, ' ') +
                    "Hybrid status is not obligatory for taxa thought to be of hybrid origin." +
                    std::string(18, ' ') +
                    "Hybrid names are contracted formulae preceded by a multiplication sign, and" +
                    std::string(16, ' ') +
                    "derived by combiningn the parental names according to the folloing rules:",
                arial(9)));
    // The blanks pad out a line until the text wraps, so a short line needs a longer run: in
    // Label2 the 17 characters of "places with them." are followed by 94. A change of wording,
    // font or width can shift the breaks. The first std::string also makes each + a string
    // concatenation, as two bare literals cannot be added.
    r.add(
        label("Label3",
              "Two parents: Whole or first part of first + whole or last part of last + optional" +
                  std::string(10, ' ') + "connecting vowel, but not whole of both." +
                  std::string(55, ' ') +
                  "Three parents:  Whole or first part of first + whole or any part of second +" +
                  std::string(14, ' ') +
                  "whole or last part of last + optional connecting vowels, but not  whole of" +
                  std::string(11, ' ') +
                  "all, nor more than 8 syllables. Or the -ara terminology can be used." +
                  std::string(5, ' ') +
                  "Four or more parents. Formed from the name of a person with the suffix -ara," +
                  std::string(7, ' ') +
                  "but not more than 8 syllables. It is treated as a formula, and only applies" +
                  std::string(10, ' ') + "to hybrids between the named parents.",
              arial(9)));
    r.add(label("Label4", "Hybrids between subdivisions of genera are named in the same way.",
                arial(9)));
    // Adjacent literals join into one string, so the blank after "mutiplication" must stay.
    r.add(label("Label5",
                "Alternatively a hybrid may be designated in a formula by placing a mutiplication "
                "sign between the names of its parents",
                arial(9)));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    return r;
}

}  // namespace brelin::records
