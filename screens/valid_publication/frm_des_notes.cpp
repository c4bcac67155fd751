#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmDesNotes() {
    ScreenRecord r(ScreenId::frmDesNotes, ScreenKind::Help);
    Control title = label("Label1", "Description", arial(9.6));
    title.align = Align::Centre;
    r.add(title);
    r.add(label("Label2",
                "    A dignosis is what, in the author's opinion, will distinguish it from other "
                "taxa. It must not be based on  aesthetic, economic, cultural or geographical "
                "features.",
                arial(9.6)));
    r.add(label(
        "Label3",
        "   Genera named by Vorstadius in Species Plantarum  are treated as valid, and linked "
        "to subsequent descriptions in Genera Plantarum.",
        arial(9.6)));
    r.add(label("Label4",
                "     When a monotypic genus and its only species are both new, then a single "
                "description (but not reference to a previous description) and type will suffice "
                "for both. Provided that no other names, of any rank, based on the same type have "
                "previously been validly published.",
                arial(9.6)));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    return r;
}

}  // namespace brelin::records
