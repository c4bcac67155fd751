#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "qt_driver.h"
#include "screen_style.h"

namespace brelin::test {
namespace {

// A screen's dialog laid out and shown off the screen, as its activation in a state
// leaves it; shown again in another state on request.
class Look {
  public:
    Look(UiProgram& p, ScreenId id) : p_(p), screen_(p.context.screen(id)) {}
    ~Look() {
        if (!dialog_) return;
        dialog_->hide();
        dialog_->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    QDialog* in(int kind, int year) {
        setKindOfName(p_.state, static_cast<std::int16_t>(kind));
        p_.state.PubYear = static_cast<std::int16_t>(year);
        screen_.activate();
        dialog_ = p_.host.layOut(screen_);
        dialog_->setAttribute(Qt::WA_DontShowOnScreen, true);
        dialog_->show();
        QApplication::processEvents();
        return dialog_;
    }
    template <typename T = QWidget>
    T* find(const char* name) const {
        return named<T>(dialog_, name);
    }
    QRect area(QWidget* w) const { return QRect(w->mapTo(dialog_, QPoint(0, 0)), w->size()); }

  private:
    UiProgram& p_;
    Screen& screen_;
    QDialog* dialog_ = nullptr;
};

QImage pictureOf(QWidget* w) {
    return w->grab().toImage();
}

// The rows of a picture that hold anything darker than mid grey: where its text stands.
std::pair<int, int> inkRows(const QImage& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// A box that will not tick looks it: the box and its caption are drawn otherwise than
// the same box when it can be ticked.
TEST(Look, ADisabledBoxLooksDisabled) {
    struct Case {
        ScreenId screen;
        const char* box;
        int kind, enabledYear, disabledYear;
    };
    for (const Case& c : {Case{ScreenId::frmPub, "chk3", 5, 2012, 2011},
                          Case{ScreenId::frmDesc, "chk3", 5, 1900, 1980}}) {
        SCOPED_TRACE(screenName(c.screen));
        UiProgram p;
        Look look(p, c.screen);
        look.in(c.kind, c.enabledYear);
        auto* box = look.find<QAbstractButton>(c.box);
        ASSERT_FALSE(unavailable(box));
        const QImage enabledBox = pictureOf(box), enabledCaption = pictureOf(captionOf(box));
        look.in(c.kind, c.disabledYear);
        ASSERT_TRUE(unavailable(box));
        ASSERT_FALSE(box->isChecked());
        EXPECT_NE(pictureOf(box), enabledBox) << screenName(c.screen);
        EXPECT_NE(pictureOf(captionOf(box)), enabledCaption) << screenName(c.screen);
    }
}

// The lightest a picture's darkest pixel is: its strongest ink.
int darkestGrey(const QImage& image) {
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The application palette for the length of a test, put back after it.
class DesktopPalette {
  public:
    explicit DesktopPalette(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

// The caption of a box that will not tick reads grey, whatever the desktop's palette does
// with what is disabled: no stroke of it is darker than the host's grey, while the caption
// of the same box when it can be ticked is.
TEST(Look, ADisabledBoxsCaptionReadsGreyWhateverTheDesktopsPalette) {
    QPalette ungreyed = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        ungreyed.setColor(QPalette::Disabled, role, ungreyed.color(QPalette::Active, role));
    const std::pair<const char*, QPalette> palettes[] = {
        {"the desktop's own palette", QApplication::palette()},
        {"a palette that draws what is disabled as what is not", ungreyed},
    };
    for (const auto& [what, palette] : palettes) {
        DesktopPalette desktop(palette);
        for (ScreenId id : {ScreenId::frmPub, ScreenId::frmDesc}) {
            SCOPED_TRACE(std::string(what) + ", " + std::string(screenName(id)));
            UiProgram p;
            Look look(p, id);
            look.in(5, id == ScreenId::frmPub ? 2012 : 1900);
            auto* box = look.find<QAbstractButton>("chk3");
            ASSERT_FALSE(unavailable(box));
            EXPECT_LT(darkestGrey(pictureOf(captionOf(box))), qGray(disabledText().rgb()));
            look.in(5, id == ScreenId::frmPub ? 2011 : 1980);
            ASSERT_TRUE(unavailable(box));
            EXPECT_GE(darkestGrey(pictureOf(captionOf(box))), qGray(disabledText().rgb()));
            EXPECT_LT(darkestGrey(pictureOf(captionOf(box))), 255);  // the caption is drawn
        }
    }
}

// The hint stands at the top right, left of Back and level with it.
TEST(Look, TheHintStandsAtTheTopRight) {
    for (auto [id, hint] :
         {std::pair{ScreenId::frmNameOfGenus, "lblInfo"},
          std::pair{ScreenId::frmNameOfSp, "lblinfo"}, std::pair{ScreenId::frmPub, "lblInfo"},
          std::pair{ScreenId::frmDesc, "lblInfo"}}) {
        UiProgram p;
        Look look(p, id);
        QDialog* dlg = look.in(id == ScreenId::frmNameOfGenus ? 3 : 5, 1980);
        const QRect h = look.area(look.find(hint)), back = look.area(look.find("cmdBack"));
        EXPECT_GT(h.center().x(), dlg->width() / 2) << screenName(id);
        EXPECT_LE(h.right(), back.left()) << screenName(id);
        EXPECT_GE(h.right(), back.left() - 20) << screenName(id);
        EXPECT_LE(h.bottom(), back.bottom() + 2) << screenName(id);
    }
}

// A note that finishes the sentence above it stands right under it.
TEST(Look, ANoteThatFinishesTheOneAboveStandsRightUnderIt) {
    for (ScreenId id : {ScreenId::frmPub, ScreenId::frmRelOrder}) {
        UiProgram p;
        Look look(p, id);
        look.in(2, 1980);
        const QRect above = look.area(look.find("lblNote2")),
                    below = look.area(look.find("lblNote3"));
        EXPECT_EQ(below.top(), above.bottom() + 1) << screenName(id);
        EXPECT_EQ(below.left(), above.left()) << screenName(id);
    }
}

// lblGen lists its five items one under another.
TEST(Look, TheConservationListHasOneItemALine) {
    UiProgram p;
    Look look(p, ScreenId::frmConserveNotes);
    look.in(3, 1980);
    auto* list = look.find<QLabel>("lblGen");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->height() / list->fontMetrics().lineSpacing(), 5) << list->height();
}

// A help or notes screen's first text keeps off the window's top edge.
TEST(Look, HelpScreenTitlesKeepOffTheTopEdge) {
    for (ScreenId id : {ScreenId::frmConserveNotes, ScreenId::frmHybGenHelp, ScreenId::frmTypeNotes,
                        ScreenId::frmPriorNotes, ScreenId::frmOrthHelp}) {
        UiProgram p;
        Look look(p, id);
        QDialog* dlg = look.in(5, 1980);
        int top = dlg->height();
        for (QLabel* l : dlg->findChildren<QLabel*>())
            if (l->isVisible()) top = std::min(top, look.area(l).top());
        EXPECT_GE(top, 6) << screenName(id);
    }
}

// Only frmHybGenHelp's band has a black outline.
TEST(Look, ABandIsOutlinedWhereItsScreenSaysSo) {
    for (auto [id, outlined] :
         {std::pair{ScreenId::frmHybGenHelp, true}, std::pair{ScreenId::frmHybSpHelp, false},
          std::pair{ScreenId::frmInvalid, false}}) {
        UiProgram p;
        Look look(p, id);
        look.in(5, 1980);
        const QImage band = pictureOf(look.find("band"));
        const QColor corner = band.pixelColor(0, 0), edge = band.pixelColor(band.width() / 2, 0);
        const QColor inside = band.pixelColor(3, band.height() / 2);
        EXPECT_EQ(corner == QColor(Qt::black), outlined) << screenName(id);
        EXPECT_EQ(edge == QColor(Qt::black), outlined) << screenName(id);
        EXPECT_NE(inside, QColor(Qt::black)) << screenName(id);
    }
}

// A question on a white ground of its own keeps off the ground's left edge.
TEST(Look, AQuestionKeepsOffTheEdgeOfItsWhiteGround) {
    for (auto [id, name] : {std::pair{ScreenId::frmNameOfHybGenRight, "Label1"},
                            std::pair{ScreenId::frmIncludeTypeFam, "Label1"},
                            std::pair{ScreenId::frmCombMade, "lbl1"}}) {
        UiProgram p;
        Look look(p, id);
        look.in(5, 1980);
        const QImage ground = pictureOf(look.find(name));
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < ground.height(); ++y)
                ASSERT_EQ(ground.pixelColor(x, y), QColor(Qt::white))
                    << screenName(id) << " at " << x << "," << y;
    }
}

// "See Article" and the reference beside it stand on one line.
TEST(Look, SeeArticleIsLevelWithTheReference) {
    for (ScreenId id : {ScreenId::frmInvalid, ScreenId::frmIncorrect}) {
        UiProgram p;
        p.state.ArticleRef = "EH";  // capitals, like the label's, with nothing below the line
        Look look(p, id);
        look.in(5, 1980);
        auto* label = look.find<QLabel>("lblSeeArticle");
        auto* box = look.find<QLineEdit>("txtArt");
        const auto [labelTop, labelBottom] = inkRows(pictureOf(label));
        const auto [boxTop, boxBottom] = inkRows(pictureOf(box));
        ASSERT_GE(labelTop, 0);
        ASSERT_GE(boxTop, 0);
        EXPECT_LE(
            std::abs(look.area(label).top() + labelBottom - (look.area(box).top() + boxBottom)), 1)
            << screenName(id);
    }
}

// A verdict opens with the focus on New Name and its reference unselected.
TEST(Look, AVerdictOpensWithItsReferenceUnselected) {
    for (auto [id, reference] :
         {std::pair{ScreenId::frmInvalid, "txtArt"}, std::pair{ScreenId::frmIncorrect, "txtArt"},
          std::pair{ScreenId::frmIllegit, "txtArticle"}}) {
        UiProgram p;
        p.state.ArticleRef = "29, 30, 31";
        const QString name = QString::fromLatin1(std::string(screenName(id)).c_str());
        EXPECT_EQ(p.showWith(id, {{name,
                                   [&, reference = reference](QWidget* w) {
                                       QApplication::processEvents();
                                       auto* box = named<QLineEdit>(w, reference);
                                       EXPECT_EQ(box->text(), "29, 30, 31");
                                       EXPECT_FALSE(box->hasSelectedText()) << screenName(id);
                                       EXPECT_EQ(w->focusWidget(), named(w, "cmdNewName"))
                                           << screenName(id);
                                       click(w, "cmdNewName");
                                   }}}),
                  "");
    }
}

}  // namespace
}  // namespace brelin::test
