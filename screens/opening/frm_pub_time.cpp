#include "frm_pub_time.h"

#include "code_dates.h"
#include "context.h"
#include "host.h"
#include "year_reader.h"

namespace brelin {

frmPubTime::frmPubTime(Context& context)
    : Screen(context, ScreenId::frmPubTime, ScreenKind::Opening) {
    width = 400;
    add(panel("Shape1"));
    add(in("Shape1",
           onWhite(label("lblInfo", "In what year was the name published?", arial(9, true)))));
    add(textBox("txtPubTime", "", arial(9)));
    Control next = button("cmdNext", "&Next");
    add(next, [this] { cmdNext(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
    Control ref = label("lblArt", "See Art. 31.1-31.3", Font{Face::MsSansSerif, 7.8, true});
    ref.place = Place::Foot;
    add(ref);
}

void frmPubTime::activate() {
    Screen::activate();
    control("txtPubTime").caption.clear();
    requestFocus("txtPubTime");
}

void frmPubTime::refuse(const char* message) {
    host().message(message);
    answer(Outcome::fail);
}

void frmPubTime::cmdNext() {
    requestFocus("txtPubTime");
    const YearEntry entry = readYear(control("txtPubTime").caption);
    switch (entry.reading) {
        case YearReading::NotANumber:
            return refuse("Year should be 4 digits. Try again");
        // A number beyond what PubYear holds cannot be stored; it is refused with the
        // message its side of the range would give, and PubYear keeps its last value.
        case YearReading::Below:
            return refuse("Names before 1753 are inadmissable");
        case YearReading::Above:
            return refuse("Date in future!");
        case YearReading::Year:
            break;
    }
    state().PubYear = entry.value;
    if (codeDate::startingPoint.before(state().PubYear))
        return refuse("Names before 1753 are inadmissable");
    if (state().PubYear > context_.currentYear()) return refuse("Date in future!");
    answer(Outcome::pass);
}

void frmPubTime::cmdBack() {
    back();
}

}  // namespace brelin
