#include "verdict_screen.h"

#include "host.h"

namespace brelin {

VerdictScreen::VerdictScreen(Context& context, ScreenId id, std::string titleText, Rgb titleColour,
                             Rgb bandColour)
    : Screen(context, id, ScreenKind::Verdict) {
    band = bandColour;
    Control title = label("lblTitle", std::move(titleText), arialBold(12));
    title.foreground = titleColour;
    title.align = Align::Centre;
    add(title);
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void VerdictScreen::note(std::string name, std::string text, Font font) {
    add(label(std::move(name), std::move(text), font));
}

void VerdictScreen::articleBox(std::string boxName, Font labelFont) {
    add(line("lineArticle"));
    Control caption = in("lineArticle", label("lblSeeArticle", "See Article", labelFont));
    caption.referenceBox = boxName;  // the summary says the reference with the caption
    add(caption);
    Control box = in("lineArticle", textBox(std::move(boxName), "", arial(9.6)));
    box.framed = false;
    box.accessibleName = "See Article";
    add(box);
}

void VerdictScreen::bandButtons(std::string exitCaption) {
    add(button("cmdNewName", "&New Name", Place::Band), [this] { cmdNewName(); });
    add(button("cmdExit", std::move(exitCaption), Place::Band), [this] { cmdExit(); });
}

void VerdictScreen::cmdBack() {
    state().NavResult = NavResult::Again;
    hideSelf();
}

void VerdictScreen::cmdNewName() {
    hideSelf();
}

void VerdictScreen::cmdExit() {
    host().endProgram();
}

}  // namespace brelin
