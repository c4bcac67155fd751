#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "qt_driver.h"

namespace brelin::test {
namespace {

// What the pointer does on a caption, and whether the box should take it as a click.
struct CaptionAction {
    const char* what;
    Qt::MouseButton button;
    QPoint releaseOffset;  // from the press, at the caption's middle
    bool acts;
};

const CaptionAction kActions[] = {
    {"left click", Qt::LeftButton, {0, 0}, true},
    {"left press, release a little further inside", Qt::LeftButton, {4, 0}, true},
    {"right click", Qt::RightButton, {0, 0}, false},
    {"middle click", Qt::MiddleButton, {0, 0}, false},
    {"left press, release 250 pixels away", Qt::LeftButton, {250, 0}, false},
    {"left press, release below the caption", Qt::LeftButton, {0, 200}, false},
};

// Runs check on the screen's dialog while the screen is up, then hides it.
void whileShown(UiProgram& p, ScreenId id, const std::function<void(QWidget*)>& check) {
    Screen& screen = p.context.screen(id);
    const QString name = QString::fromLatin1(std::string(screen.name()).c_str());
    EXPECT_EQ(p.showWith(id, {{name,
                               [&](QWidget* w) {
                                   check(w);
                                   p.host.hide(screen);
                               }}}),
              "");
}

QAbstractButton* box(QWidget* w, const char* name) {
    return named<QAbstractButton>(w, name);
}

QLabel* caption(QWidget* w, const char* name) {
    return captionOf(box(w, name));
}

// The press comes `delay` milliseconds after the last mouse event, on the test's own clock of
// mouse events: no time passes meanwhile.
void act(QLabel* caption, const CaptionAction& a, int delay = -1) {
    const QPoint at = caption->rect().center();
    QTest::mousePress(caption, a.button, {}, at, delay);
    QTest::mouseMove(caption, at + a.releaseOffset);
    QTest::mouseRelease(caption, a.button, {}, at + a.releaseOffset);
}

TEST(BoxCaptions, ACaptionActsOnItsTickBoxAsAClickOnTheBoxWould) {
    for (const CaptionAction& a : kActions) {
        UiProgram p;
        setKindOfName(p.state, 3);
        p.state.PubYear = 1980;
        const Screen& genus = p.context.screen(ScreenId::frmNameOfGenus);
        whileShown(p, ScreenId::frmNameOfGenus, [&](QWidget* w) {
            QLabel* l = caption(w, "chk2");
            act(l, a);
            EXPECT_EQ(box(w, "chk2")->isChecked(), a.acts) << a.what;
            EXPECT_EQ(genus.control("chk2").checked, a.acts) << a.what;
            EXPECT_FALSE(box(w, "chk2")->isDown()) << a.what;
            // A second click, not a double click.
            act(l, a, QApplication::doubleClickInterval() + 10);
            EXPECT_FALSE(genus.control("chk2").checked) << a.what << ", twice";
        });
    }
}

TEST(BoxCaptions, ACaptionSelectsItsOptionOnlyOnALeftClickInside) {
    for (const CaptionAction& a : kActions) {
        UiProgram p;
        const Screen& rank = p.context.screen(ScreenId::frmRank);
        whileShown(p, ScreenId::frmRank, [&](QWidget* w) {
            ASSERT_TRUE(rank.control("optSpecies").checked);
            act(caption(w, "optGenus"), a);
            EXPECT_EQ(rank.control("optGenus").checked, a.acts) << a.what;
            EXPECT_NE(rank.control("optSpecies").checked, a.acts) << a.what;
            EXPECT_EQ(box(w, "optGenus")->isChecked(), a.acts) << a.what;
        });
    }
}

TEST(BoxCaptions, TheCaptionOfADisabledBoxDoesNothing) {
    UiProgram p;
    p.state.PubYear = 2011;
    whileShown(p, ScreenId::frmPub, [&](QWidget* w) {
        ASSERT_TRUE(unavailable(box(w, "chk3")));
        act(caption(w, "chk3"), kActions[0]);
        EXPECT_FALSE(box(w, "chk3")->isChecked());
        EXPECT_FALSE(p.context.screen(ScreenId::frmPub).control("chk3").checked);
    });
}

// A caption given a longer text wraps within the window, which keeps its width; a short
// one stays on one line.
TEST(BoxCaptions, ALongCaptionWrapsAndTheWindowKeepsItsWidth) {
    UiProgram p;
    setKindOfName(p.state, 3);
    p.state.PubYear = 1980;
    Screen& genus = p.context.screen(ScreenId::frmNameOfGenus);
    genus.activate();
    QDialog* dlg = p.host.layOut(genus);
    const int width = dlg->width();
    QLabel* l = captionOf(named<QAbstractButton>(dlg, "chk3"));
    const std::string original = genus.control("chk3").caption;
    for (const std::string& text :
         {original + " " + original + " " + original + " " + original, original}) {
        genus.control("chk3").caption = text;
        p.host.layOut(genus);
        dlg->setAttribute(Qt::WA_DontShowOnScreen, true);
        dlg->show();
        QApplication::processEvents();
        EXPECT_EQ(dlg->width(), width) << text;
        EXPECT_LE(l->minimumSizeHint().width(), l->width()) << text;
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << text;
        EXPECT_LE(l->mapTo(dlg, QPoint(l->width(), 0)).x(), dlg->width()) << text;
        EXPECT_GT(l->height(), 2 * l->fontMetrics().lineSpacing() * (text == original ? 0 : 1))
            << text;
        dlg->hide();
        dlg->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
}

// A screen reader finds the caption as the box's label, and the row that holds the two
// says nothing of its own.
TEST(BoxCaptions, TheCaptionIsTheBoxsLabelForAScreenReader) {
    UiProgram p;
    whileShown(p, ScreenId::frmRank, [&](QWidget* w) {
        for (const char* name : {"optFamily", "optGenus", "optSpecies"}) {
            QLabel* l = caption(w, name);
            QAccessibleInterface* boxFace = QAccessible::queryAccessibleInterface(box(w, name));
            QAccessibleInterface* labelFace = QAccessible::queryAccessibleInterface(l);
            ASSERT_NE(boxFace, nullptr);
            ASSERT_NE(labelFace, nullptr);
            bool labelled = false;
            for (const auto& [other, relation] : boxFace->relations(QAccessible::Label))
                labelled = labelled || other->object() == l;
            EXPECT_TRUE(labelled) << name;
            bool labels = false;
            for (const auto& [other, relation] : labelFace->relations(QAccessible::Labelled))
                labels = labels || other->object() == box(w, name);
            EXPECT_TRUE(labels) << name;
            // What holds the box and its caption is the frame, with its own title.
            EXPECT_EQ(box(w, name)->parentWidget(), named(w, "fraRank")) << name;
            EXPECT_EQ(l->parentWidget(), named(w, "fraRank")) << name;
        }
    });
}

}  // namespace
}  // namespace brelin::test
