#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmHybSpHelp() {
    ScreenRecord r(ScreenId::frmHybSpHelp, ScreenKind::Help);
    r.width = 540;
    Control title = label("Label1", "Hybrid species", arial(7.8));
    title.align = Align::Centre;
    r.add(title);
    r.add(label("Label2",
                "Hybrid epithets rank with non-hybrid taxa for priority and homonymy, and can" +
                    std::string(7, ' ') +
                    "change places with them without change of rank, author or priority." +
                    std::string(13, ' ') +
                    "Hybrid status is not obligatory for taxa thought to be of hybrid origin.",
                arial(8.4)));
    r.add(label("Label3",
                "Hybrid status is indicated by placing a multiplication sign before the specific" +
                    std::string(12, ' ') + "epithet or prefixing notho- to the rank." +
                    std::string(56, ' ') +
                    "The epithet may not be a formula obtained by combining the parental epithets" +
                    std::string(8, ' ') +
                    "by a hyphen, or the generic name of one parent  with the epithet of the other "
                    "When both parents are known the name covers all crosses between them," +
                    std::string(13, ' ') +
                    "therefore later names with the same parentage are synonyms." +
                    std::string(24, ' ') +
                    "In case of conflict its application is decided by types rather than parentage",
                arial(8.4)));
    r.add(label("Label4",
                "Intergeneric hybrid:  name is a combination of  nothogenus and nothospecies. "
                "Interspecific hybrid:  name is subordinate to a nothospecies",
                arial(8.4)));
    r.add(label("Label5",
                "Alternatively a hybrid may be designated in a formula by placing a multiplication "
                "   sign between the names of its parents.",
                arial(8.4)));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    return r;
}

}  // namespace brelin::records
