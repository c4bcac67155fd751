#include "frm_bot_splash.h"

#include "host.h"

namespace brelin {

namespace {

constexpr Rgb kBrown{128, 64, 64};

Control title(std::string name, std::string text, double points, Rgb colour) {
    Control c = label(std::move(name), std::move(text), Font{Face::BookmanOldStyle, points, false});
    c.foreground = colour;
    c.align = Align::Centre;
    return c;
}

}  // namespace

frmBotSplash::frmBotSplash(Context& context)
    : Screen(context, ScreenId::frmBotSplash, ScreenKind::Title) {
    caption = "Brelin Version 6";
    width = 560;
    add(title("lbl1", "International Code of Nomenclature", 18, kBrown));
    add(title("lbl3", "for Vascular Plants", 15.6, kBrown));
    add(title("lbl4", "2012", 15.6, Rgb{128, 64, 0}));
    add(title("Label1", "An interactive checklist", 10.2, kBrown));
    add(label("lbl5",
              "The program takes you through the principal requirements of the Melboune Code "
              "relevant to the publication date of a name.  It is intended as an aide memoire for "
              "straightforward application of the rules; in contentious cases full text of the "
              "published Code, and its examples, should be consulted.",
              arial(9.6)));
    add(label("lbl6", "For cultivated plants see Garnisk program.", arial(9.6)));
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdExit", "E&xit"), [this] { cmdExit(); });
}

void frmBotSplash::cmdNext() {
    hideSelf();
}

void frmBotSplash::cmdExit() {
    host().endProgram();
}

}  // namespace brelin
