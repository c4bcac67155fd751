#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmAuthorNotes() {
    ScreenRecord r(ScreenId::frmAuthorNotes, ScreenKind::Help);
    r.width = 520;
    r.add(label("lblTitle", "Author citation", arialBold(9.6)));
    r.add(label(
        "lblNote1",
        "   Authorship is ascribed to the person validating the  diagnosis or combination; he "
        "is not necessarily the author of the publication.",
        arial(9)));
    r.add(label(
        "lblNote2",
        "   When a name is recombined or changed in rank, the author of the basionym is cited in "
        "parentheses; but not if it is a replacement name or of suprageneric rank.",
        arial(9)));
    // The long runs of blanks push each example onto a line of its own.
    r.add(
        label("lblNote3",
              "Smith in Jones: name and description by Smith in a book by Jones Smith emend Jones: "
              "circumscription modified by  Jones without" +
                  std::string(9, ' ') + "change of type (but if the type is excluded a homonym is" +
                  std::string(17, ' ') + "created)." + std::string(83, ' ') +
                  "Black ex Brown: name proposed by Black and subsequently" + std::string(15, ' ') +
                  "validated by Brown.",
              arial(9)));
    r.add(label("lblNote4",
                "In these examples Jones is treated as part of a bibliographic reference, not a "
                "citation;  Black may br omitted.",
                arial(9)));
    r.add(label("lblNote5",
                "   Nomenclatural status may be clarified by explanatory abbreviations such as:,  "
                "nom.nud., nom. cons., nom. superfl.",
                arial(9)));
    r.add(label(
        "lblNote6",
        "   Bibliographic references should make a clear distinction between true synonyms and "
        "misapplied names.  The latter are commonly cited as:  Auct. non Jones,  sensu Black "
        "non Jones.",
        arial(9)));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    return r;
}

}  // namespace brelin::records
