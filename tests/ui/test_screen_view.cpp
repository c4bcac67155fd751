#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "qt_driver.h"

namespace brelin::test {
namespace {

struct TextBoxOf {
    ScreenId screen;
    const char* box;
};

// Texts a line edit does not show as they are: not UTF-8. (The host's text boxes take a
// text of any length, so no length makes one.)
std::vector<std::string> textsNotShownAsTheyAre() {
    return {"Art. 9\xE9",
            "\xC0\xAF"
            "1980",
            std::string(40000, ' ') + "19\xFF"};
}

// A text short enough to read in a failure: its length and its two ends.
std::string brief(const std::string& text) {
    if (text.size() <= 24) return '"' + text + '"';
    return std::to_string(text.size()) + " bytes, \"" + text.substr(0, 8) + "..." +
           text.substr(text.size() - 8) + '"';
}

// What the flow puts in a text box's record stays there as it was, however the box shows
// it: the host's own setting of the box's text is no edit of the user's.
TEST(ScreenView, TheHostShowingARecordsTextNeverWritesItBack) {
    for (const TextBoxOf& t :
         {TextBoxOf{ScreenId::frmPubTime, "txtPubTime"}, TextBoxOf{ScreenId::frmInvalid, "txtArt"},
          TextBoxOf{ScreenId::frmIncorrect, "txtArt"},
          TextBoxOf{ScreenId::frmIllegit, "txtArticle"}}) {
        for (const std::string& text : textsNotShownAsTheyAre()) {
            const std::string what = std::string(screenName(t.screen)) + " given " + brief(text);
            SCOPED_TRACE(what);
            UiProgram p;
            p.state.ArticleRef = "14";
            Screen& screen = p.context.screen(t.screen);
            const QString name = QString::fromLatin1(std::string(screenName(t.screen)).c_str());
            EXPECT_EQ(
                p.showWith(t.screen, {{name,
                                       [&](QWidget* w) {
                                           screen.control(t.box).caption = text;
                                           p.host.layOut(screen);  // as the flow refreshes it
                                           EXPECT_FALSE(boxText(w, t.box).toStdString() == text);
                                           p.host.hide(screen);
                                       }}}),
                "");
            const std::string& kept = screen.control(t.box).caption;
            EXPECT_TRUE(kept == text) << "the record holds " << brief(kept);
        }
    }
}

}  // namespace
}  // namespace brelin::test
