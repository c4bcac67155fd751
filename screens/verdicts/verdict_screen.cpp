#include "verdict_screen.h"

#include "host.h"

namespace brelin {

VerdictScreen::VerdictScreen(Context& context, VerdictRecord record)
    : Screen(context, record.id, ScreenKind::Verdict),
      referenceBox_(record.referenceBox),
      compose_(record.compose) {
    band = record.bandColour;
    if (!record.caption.empty()) caption = std::move(record.caption);
    Control title = label("lblTitle", std::move(record.title), arialBold(12));
    title.foreground = record.titleColour;
    title.align = Align::Centre;
    add(title);
    add(button("cmdBack", "&Back", Place::Corner), [this] {
        state().NavResult = NavResult::Again;
        hideSelf();
    });
    for (Control& note : record.notes) add(std::move(note));
    if (!referenceBox_.empty()) {
        add(line("lineArticle"));
        Control seeArticle =
            in("lineArticle", label("lblSeeArticle", "See Article", record.referenceFont));
        seeArticle.referenceBox = referenceBox_;  // the summary says the reference with it
        add(seeArticle);
        Control box = in("lineArticle", textBox(referenceBox_, "", arial(9.6)));
        box.framed = false;
        box.accessibleName = "See Article";
        add(box);
    }
    // The band's buttons come last, so that they follow the notes in the Tab order.
    add(button("cmdNewName", "&New Name", Place::Band), [this] { hideSelf(); });
    add(button("cmdExit", std::move(record.exitCaption), Place::Band),
        [this] { host().endProgram(); });
}

void VerdictScreen::activate() {
    Screen::activate();
    if (!referenceBox_.empty()) control(referenceBox_).caption = state().ArticleRef;
    if (compose_) compose_(*this, state());
}

}  // namespace brelin
