#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <map>

#include "appearing.h"
#include "application.h"
#include "every_look.h"
#include "qt_driver.h"
#include "window_place.h"

namespace brelin::test {
namespace {

// What of a screen's texts and buttons is cut at the window's present size.
std::string cut(QDialog* dlg, const Screen& screen) {
    std::string found;
    for (const Control& c : screen.controls()) {
        QWidget* w = dlg->findChild<QWidget*>(QString::fromStdString(c.name));
        if (!w || !w->isVisibleTo(dlg)) continue;
        if (!dlg->rect().contains(QRect(w->mapTo(dlg, QPoint(0, 0)), w->size())))
            found += c.name + " reaches outside the window; ";
        std::vector<QLabel*> texts;
        if (auto* l = qobject_cast<QLabel*>(w)) texts.push_back(l);
        if (QLabel* l = captionIfAny(qobject_cast<QAbstractButton*>(w))) texts.push_back(l);
        for (QLabel* l : texts)
            if (l->heightForWidth(l->width()) > l->height() ||
                l->minimumSizeHint().width() > l->width())
                found += c.name + " is cut; ";
        if (auto* b = qobject_cast<QPushButton*>(w))
            if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height())
                found += c.name + " is too small for its caption; ";
    }
    return found;
}

// Dragged as small as the window lets it be, a resizable screen still shows all it holds.
TEST(WindowShape, ResizableScreensShrinkOnlyAsFarAsTheirWholeContentShows) {
    UiProgram p;
    int resizable = 0;
    forEveryLook(p, [&](Screen& screen, QDialog* dlg, const tools::Variant& v) {
        if (screen.border != Border::Resizable) return;
        ++resizable;
        const QSize opened = dlg->size();
        EXPECT_LT(dlg->minimumSize().width(), dlg->maximumSize().width()) << screen.name();
        dlg->resize(1, 1);
        QApplication::processEvents();
        EXPECT_EQ(dlg->size(), dlg->minimumSize()) << screen.name();
        EXPECT_EQ(cut(dlg, screen), "")
            << screen.name() << " (" << v.label << ") at " << dlg->width() << "x" << dlg->height();
        // Larger, and back again, is the user's to choose.
        dlg->resize(opened + QSize(200, 100));
        QApplication::processEvents();
        EXPECT_EQ(dlg->size(), opened + QSize(200, 100)) << screen.name();
        EXPECT_EQ(cut(dlg, screen), "") << screen.name();
        dlg->resize(opened);
    });
    EXPECT_GE(resizable, 10);
}

// A resizable screen the user made larger keeps that size when it shows another look: it
// grows to fit new texts, but never shrinks back of itself.
TEST(WindowShape, AResizableScreenMadeLargerKeepsItsSizeThroughItsLooks) {
    UiProgram p;
    std::map<ScreenId, QSize> chosen;  // by the user, on the screen's look before
    int kept = 0;
    forEveryLook(p, [&](Screen& screen, QDialog* dlg, const tools::Variant&) {
        if (screen.border != Border::Resizable) return;
        QApplication::processEvents();
        if (const auto before = chosen.find(screen.id()); before != chosen.end()) {
            EXPECT_GE(dlg->width(), before->second.width()) << screen.name();
            EXPECT_GE(dlg->height(), before->second.height()) << screen.name();
            ++kept;
        }
        dlg->resize(dlg->size() + QSize(200, 100));
        QApplication::processEvents();
        chosen[screen.id()] = dlg->size();
    });
    EXPECT_GE(kept, 1);
}

// On Windows a fixed screen's border has no sizing edges; a resizable one keeps them.
TEST(WindowShape, OnlyFixedScreensAskForABorderWithoutSizingEdges) {
    UiProgram p;
    int fixed = 0, resizable = 0;
    forEveryLook(p, [&](Screen& screen, QDialog* dlg, const tools::Variant&) {
        const bool isFixed = screen.border == Border::Fixed;
        ++(isFixed ? fixed : resizable);
        EXPECT_EQ(dlg->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint), isFixed)
            << screen.name();
    });
    EXPECT_GE(fixed, 40);
    EXPECT_GE(resizable, 10);
}

// Every button of a window, by name, where it stands in the window.
std::map<QString, QRect> buttonPlaces(QWidget* w) {
    std::map<QString, QRect> places;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        places[b->objectName()] = QRect(b->mapTo(w, QPoint()), b->size());
    return places;
}

// A fixed-size screen keeps its size while it is up, and no button moves under the pointer
// when a note or box appears or goes.
TEST(WindowShape, NothingMovesOnAFixedScreenWhileANoteAppearsAndGoes) {
    for (const Appearing& c : appearingTexts()) {
        UiProgram p;
        setKindOfName(p.state, 5);
        p.state.PubYear = 1980;
        Screen& screen = p.context.screen(c.screen);
        const std::string name(screen.name());
        ASSERT_EQ(screen.border, Border::Fixed) << name;
        auto act = [&](QWidget* w) {
            const auto before = buttonPlaces(w);
            const QRect frame = w->geometry();
            for (const char* answer : {c.choice, c.undo}) {
                choose(w, answer);
                QApplication::processEvents();
                for (const char* shown : c.shown)
                    EXPECT_EQ(visible(w, shown), answer == c.choice) << name << " " << answer;
                EXPECT_EQ(w->geometry(), frame) << name << " " << answer;
                EXPECT_EQ(buttonPlaces(w), before) << name << " " << answer;
            }
            // Shown, it fits the room kept for it.
            choose(w, c.choice);
            QApplication::processEvents();
            EXPECT_EQ(cut(static_cast<QDialog*>(w), screen), "") << name;
            p.host.hide(screen);
        };
        EXPECT_EQ(p.showWith(c.screen, {{QString::fromStdString(name), act}}), "") << name;
    }
}

struct PlaceCase {
    const char* what;
    Placement placement;
    QPoint reference;
    QSize frame;
    QRect room;
    QPoint expected;
};

TEST(WindowShape, FramesArePlacedOnTheRoomTheScreenOffers) {
    const PlaceCase cases[] = {
        {"centred, frame and all",
         Placement::Centred,
         {},
         {462, 238},
         {0, 0, 1280, 1024},
         {409, 393}},
        {"centred on a room that starts below a panel",
         Placement::Centred,
         {},
         {400, 200},
         {0, 30, 1920, 1050},
         {760, 455}},
        {"a place at the upper left keeps its pixels",
         Placement::Fixed,
         {100, 110},
         {400, 200},
         {0, 0, 1920, 1080},
         {100, 110}},
        {"the same on a small screen",
         Placement::Fixed,
         {100, 110},
         {400, 200},
         {0, 0, 800, 600},
         {100, 110}},
        {"towards the lower right of a large screen",
         Placement::Fixed,
         {640, 460},
         {462, 160},
         {0, 0, 1920, 1080},
         {1200, 646}},
        {"towards the lower right of another",
         Placement::Fixed,
         {640, 460},
         {462, 160},
         {0, 0, 1280, 1024},
         {800, 613}},
        {"kept on a screen too small for the place",
         Placement::Fixed,
         {640, 460},
         {462, 160},
         {0, 0, 1024, 768},
         {562, 460}},
        {"a second screen to the right",
         Placement::Fixed,
         {640, 460},
         {462, 160},
         {1920, 0, 1280, 1024},
         {2720, 613}},
        {"a frame larger than the room keeps its title bar on it",
         Placement::Fixed,
         {640, 460},
         {924, 320},
         {0, 0, 640, 512},
         {0, 192}},
        {"a centred frame wider than the room keeps its left edge on it",
         Placement::Centred,
         {},
         {1120, 540},
         {0, 0, 1024, 768},
         {0, 114}},
        {"a centred frame larger than the room keeps its title bar on it",
         Placement::Centred,
         {},
         {1120, 800},
         {1024, 0, 1024, 768},
         {1024, 0}},
    };
    for (const auto& c : cases) {
        const auto at = framePlace(c.placement, c.reference, c.frame, c.room);
        ASSERT_TRUE(at.has_value()) << c.what;
        EXPECT_EQ(*at, c.expected) << c.what;
    }
    EXPECT_FALSE(framePlace(Placement::SystemDefault, {}, {100, 100}, {0, 0, 800, 600}));
}

// A frame towards the lower right lies right of and below the middle, on the screen, at
// any screen size and any scale (a scale of two halves the room in the window's pixels).
TEST(WindowShape, TheLowerRightPlaceStaysTowardsTheLowerRight) {
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080),
                               QSize(2560, 1440), QSize(3840, 2160)}) {
        for (const int scale : {1, 2}) {
            const QRect room(QPoint(0, 0), screen / scale);
            const QSize frame(462, 160);
            const QPoint at = *framePlace(Placement::Fixed, {640, 460}, frame, room);
            const QRect placed(at, frame);
            EXPECT_TRUE(room.contains(placed)) << screen.width() << "/" << scale;
            EXPECT_GT(placed.center().x(), room.center().x()) << screen.width() << "/" << scale;
            EXPECT_GT(placed.center().y(), room.center().y()) << screen.width() << "/" << scale;
        }
    }
}

// A style that gives standard buttons pictures, as some desktops' styles do.
class PicturedButtons : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(WindowShape, TheYearMessageHasNoPictureEvenOnItsButton) {
    QStyle* before = QApplication::style();
    const QString name = before->name();
    QApplication::setStyle(new PicturedButtons(name));
    UiProgram p;
    bool seen = false;
    const QString result =
        p.showWith(ScreenId::frmPubTime, {{"frmPubTime",
                                           [](QWidget* w) {
                                               type(w, "txtPubTime", "1700");
                                               click(w, "cmdNext");
                                           }},
                                          {"messageBox", [&](QWidget* w) {
                                               auto* box = static_cast<QMessageBox*>(w);
                                               QAbstractButton* ok = box->button(QMessageBox::Ok);
                                               ASSERT_NE(ok, nullptr);
                                               EXPECT_TRUE(ok->icon().isNull());
                                               EXPECT_TRUE(box->iconPixmap().isNull());
                                               seen = true;
                                               acceptMessage(w);
                                           }}});
    QApplication::setStyle(name);
    EXPECT_EQ(result, "");
    EXPECT_TRUE(seen);
}

// The rank note of the Incorrect verdict stands lower than the other two notes, which share
// one place.
TEST(WindowShape, TheRankNoteOfTheIncorrectVerdictStandsLower) {
    UiProgram p;
    auto textTop = [&](bool rankMisplaced, bool superfluous, const char* note) {
        p.state.RankMisplaced = rankMisplaced;
        p.state.IsSuperfluous = superfluous;
        Screen& screen = p.context.screen(ScreenId::frmIncorrect);
        screen.activate();
        QDialog* dlg = p.host.layOut(screen);
        dlg->setAttribute(Qt::WA_DontShowOnScreen, true);
        dlg->show();
        auto* l = named<QLabel>(dlg, note);
        const int top = l && l->isVisible() ? l->mapTo(dlg, l->contentsRect().topLeft()).y() : -1;
        dlg->hide();
        return top;
    };
    const int info = textTop(false, false, "lblInfo");
    const int superfluous = textTop(false, true, "lblSuperfl");
    const int rank = textTop(true, false, "lblNoRank");
    ASSERT_GT(info, 0);
    EXPECT_EQ(superfluous, info);
    EXPECT_GE(rank, info + 8);
}

}  // namespace
}  // namespace brelin::test

namespace brelin::test {
namespace {

// The share of a picture's pixels that are one of its drawing's own colours, not a blend
// of two: how sharp a small icon is.
double sharpness(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb own[] = {qRgb(0, 255, 255), qRgb(255, 255, 255), qRgb(0, 96, 96), qRgb(128, 64, 64),
                        qRgb(0, 128, 0)};
    int sharp = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0) {
                ++sharp;
                continue;
            }
            for (QRgb c : own)
                if (qAlpha(p) == 255 && std::abs(qRed(p) - qRed(c)) +
                                                std::abs(qGreen(p) - qGreen(c)) +
                                                std::abs(qBlue(p) - qBlue(c)) <=
                                            24) {
                    ++sharp;
                    break;
                }
        }
    return double(sharp) / (image.width() * image.height());
}

// The icon at the small sizes of title bars and task bars is drawn for them, and as sharp as
// a drawing on the pixel grid is; the large drawing scaled down would not be.
TEST(WindowShape, TheIconHasSharpDrawingsOfItsSmallSizes) {
    const QIcon icon = programIcon();
    for (const int size : {16, 24}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        ASSERT_EQ(pixmap.size(), QSize(size, size));
        EXPECT_GE(sharpness(pixmap.toImage()), 0.85) << size;
    }
    QImageReader large(QStringLiteral(":/brelin/brelin.svg"));
    large.setScaledSize(QSize(16, 16));
    EXPECT_LT(sharpness(large.read()), 0.85) << "the test cannot tell a smudge from a drawing";
    for (const int size : {32, 48, 64, 128, 256})
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
}

}  // namespace
}  // namespace brelin::test
