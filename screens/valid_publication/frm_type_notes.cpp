#include <initializer_list>

#include "screen_records.h"

namespace brelin::records {

namespace {

// Each item of a list label begins on a line of its own.
std::string items(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* item : lines) {
        if (!text.empty()) text += '\n';
        text += item;
    }
    return text;
}

void compose(Screen& s, ChecklistState& st) {
    const auto kind = st.RankKind;
    s.control("lblType").caption =
        kind == kinds::Genus
            ? "The name of an included species. The name holds even though misapplied."
        : kind == kinds::SubdivisionOfGenus
            ? "The name of an included species. This can be inferred jf the name of the "
              "subdivision is derived from a species."
            : "A specimen, or illustration prior to 2007, but not a living plant.";
}

}  // namespace

ScreenRecord frmTypeNotes() {
    ScreenRecord r(ScreenId::frmTypeNotes, ScreenKind::Help);
    r.width = 520;
    Control title = label("Label1", "Types", arial(9.6));
    title.align = Align::Centre;
    r.add(title);
    r.add(line("lineType"));
    r.add(in("lineType", label("Label2", "The type is:", arial(9.6))));
    r.add(in("lineType", label("lblType", "", arial(9.6))));
    r.add(
        label("lblSpec1",
              items({"If validated by reference to an earlier description, the type is chosen from "
                     "there.",
                     "A superfluous name is typified by the name which ought to have been adopted, "
                     "unless a different type was clearly indicated."}),
              arial(9.6)));
    r.add(label(
        "lblSpec2",
        items({"Holotype. A single specimen or illustration used or designated by the author.",
               "Isotype. A duplicate of the holotype.",
               "Syntypes.  Several specimens cited by the author, without designating a "
               "holotype.",
               "Paratype.  Any other specimens cited by the author.",
               "Lectotype.  A specimen selected from the original material to serve as a "
               "type, when holotype undefined, lost or a mixed gathering.",
               "Neotype.  A substitute type when no original material is extant.",
               "Epitype.  Interprets a name when the designated type cannot be critically "
               "identified.  It only supports the type to which it is linked, and this must "
               "be cited."}),
        arial(9.6)));
    r.add(label("lblSpec3", "Lecto-, Neo-  and Epi-types", arial(9.6)));
    r.add(
        label("lblSpec4",
              items({"Their designation  must include the word 'type', after1989 the herbarium in "
                     "which it is preserved, and after 2000 the words 'designated here'  -  or "
                     "their equivalents.",
                     "The first author to designate a type must be followed, unless shown to be "
                     "wrong.",
                     "Analagous procedures are applicable to genera and their subdivisions."}),
              arial(9.6)));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
