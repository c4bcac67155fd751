#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <map>

#include "application.h"
#include "qt_driver.h"
#include "variants.h"

namespace brelin::test {
namespace {

// Every screen once, in the first look its activation gives it.
std::vector<tools::Variant> oneLookEach(Context& context) {
    std::vector<tools::Variant> picked;
    for (auto& v : tools::screenVariants(context))
        if (picked.empty() || picked.back().id != v.id) picked.push_back(v);
    return picked;
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

QString withoutMark(const std::string& caption) {
    QString s = QString::fromStdString(caption);
    s.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return s.simplified();
}

// The name a screen reader is given for control i: its caption without the access-key
// mark, or the name the record gives it; none for a frame, whose title is a text. A label in a row
// beside a text box is told with the box's text after it (a verdict's summary then says its
// reference); a label that stands beside a bare box named by its words is told only as that box's
// name.
//
// A sentence the record splits over labels is told whole by its first label: a label that
// follows another in the same row (no other text or control shown between them), one that
// does not end with a full stop, question or exclamation mark, finishes its sentence and
// has no name of its own. Where it does not go on with the words before it (after a colon,
// in a bracket, or in lower case), it starts a line: a full stop marks the pause before it,
// as one does after a text with no closing stop that another text or a frame's title
// follows, whatever stands between. The question before
// a text box is told only as the box's name.
bool isShowing(const Screen& screen, const Control& c) {
    for (const Control* in = &c; in;
         in = in->container.empty() ? nullptr : screen.find(in->container))
        if (!in->visible) return false;
    return true;
}

std::map<std::size_t, QString> sentences(const Screen& screen) {
    const auto& controls = screen.controls();
    auto boxCaption = [&](std::size_t i) {
        return i > 0 && controls[i].type == ControlType::Label &&
               controls[i - 1].container == controls[i].container &&
               controls[i - 1].caption.empty() &&
               controls[i - 1].accessibleName == controls[i].caption;
    };
    auto plain = [&](std::size_t i) {
        return controls[i].type == ControlType::Label && !boxCaption(i) &&
               !(i + 1 < controls.size() && controls[i + 1].type == ControlType::TextBox) &&
               !withoutMark(controls[i].caption).isEmpty();
    };
    std::map<std::size_t, QString> told;
    std::vector<std::size_t> read;  // the texts' heads and the frames' titles, in reading order
    for (Place place : {Place::Hint, Place::Flow, Place::Foot}) {
        std::size_t prev = controls.size(), head = controls.size();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            const bool inRow = c.type == ControlType::Button ? false : c.place == place;
            if (!inRow || !isShowing(screen, c) || boxCaption(i)) continue;
            if (c.type == ControlType::Panel || c.type == ControlType::Line) continue;
            const QString words = withoutMark(c.caption);
            const QString before =
                prev < controls.size() ? withoutMark(controls[prev].caption) : QString();
            const bool paused =
                !before.isEmpty() && QStringLiteral(".?!:;,").contains(before.back());
            if (plain(i) && prev < controls.size() && plain(prev) &&
                !QStringLiteral(".?!").contains(before.back())) {
                const QChar first = *std::find_if(words.begin(), words.end(),
                                                  [](QChar ch) { return ch.isLetterOrNumber(); });
                const bool goesOn = before.endsWith(u':') || first.isLower() || first.isDigit() ||
                                    before.count(u'(') > before.count(u')');
                told[head] += QString(goesOn || paused ? " " : ". ") + words;
                told[i] = QString();
            } else if (plain(i)) {
                head = i;
                told[i] = words;
                read.push_back(i);
            } else if (c.type == ControlType::Frame && !words.isEmpty()) {
                read.push_back(controls.size());  // a frame's title, read as a text
            }
            prev = i;
        }
    }
    // Read one after another on arrival, whatever stands between them: a pause after each
    // text with no closing stop before the next.
    for (std::size_t k = 0; k + 1 < read.size(); ++k) {
        if (read[k] == controls.size()) continue;
        QString& name = told[read[k]];
        if (!name.isEmpty() && !QStringLiteral(".?!:;,").contains(name.back())) name += u'.';
    }
    return told;
}

QString expectedName(const Screen& screen, std::size_t i) {
    const auto& controls = screen.controls();
    const Control& c = controls[i];
    QString name = withoutMark(c.accessibleName.empty() ? c.caption : c.accessibleName);
    if (c.type == ControlType::Frame) return {};  // its title is told as a text of its own
    if (c.type == ControlType::Label) {
        const auto told = sentences(screen);
        if (auto it = told.find(i); it != told.end()) return it->second;
        if (i + 1 < controls.size() && controls[i + 1].type == ControlType::TextBox &&
            controls[i + 1].accessibleName.empty())
            return {};
    }
    if (c.type != ControlType::Label || c.container.empty()) return name;
    if (i > 0 && controls[i - 1].container == c.container && controls[i - 1].caption.empty() &&
        controls[i - 1].accessibleName == c.caption)
        return {};
    if (i + 1 < controls.size() && controls[i + 1].type == ControlType::TextBox &&
        controls[i + 1].container == c.container && !controls[i + 1].caption.empty())
        name += u' ' + QString::fromStdString(controls[i + 1].caption);
    return name;
}

TEST(Desktop, TheWindowIconComesOnceTheFirstWindowHasPainted) {
    setUpApplication(*qApp);
    QWidget window;
    window.resize(100, 60);
    window.show();
    for (int i = 0; i < 200 && QApplication::windowIcon().isNull(); ++i) QTest::qWait(5);
    EXPECT_EQ(QApplication::windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
    EXPECT_FALSE(window.windowIcon().isNull());
}

// The faces the screens' fonts map to are the installed ones, not a fallback (the family
// may carry its foundry, as "URW Bookman [UKWN]").
TEST(Desktop, ScreenFontsResolveToTheInstalledFaces) {
    auto family = [](const Font& f) { return QFontInfo(toQFont(f)).family().toStdString(); };
    EXPECT_EQ(family(Font{Face::BookmanOldStyle, 18, false}).substr(0, 11), "URW Bookman");
    EXPECT_EQ(family(Font{Face::BookmanOldStyle, 10.2, true}).substr(0, 11), "URW Bookman");
    EXPECT_TRUE(QFontInfo(toQFont(Font{Face::BookmanOldStyle, 10.2, true})).bold());
    EXPECT_EQ(family(arial(9.6)), "Liberation Sans");
}

TEST(Desktop, WindowSystemEventsLeaveEveryScreenUpAndActivationAlone) {
    UiProgram p;
    QWidget elsewhere;  // another application's window, as far as the screen can tell
    elsewhere.setObjectName(QStringLiteral("elsewhere"));
    for (const auto& v : oneLookEach(p.context)) {
        Screen& screen = p.context.screen(v.id);
        p.context.state = v.state;
        const std::string name(screen.name());
        const QString result = p.showWith(
            v.id, {{QString::fromStdString(name), [&](QWidget* w) {
                        QTest::keyClick(w, Qt::Key_Escape);
                        EXPECT_FALSE(w->close()) << name;
                        QCloseEvent request;
                        QApplication::sendEvent(w, &request);
                        EXPECT_FALSE(request.isAccepted()) << name;
                        QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier);
                        QApplication::processEvents();
                        EXPECT_TRUE(w->isVisible()) << name;
                        EXPECT_TRUE(screen.shown()) << name;

                        // Away and back: activation must not run again (it would set NavResult).
                        if (w->findChild<QLineEdit*>(QStringLiteral("txtPubTime")))
                            type(w, "txtPubTime", "1980");
                        p.state.NavResult = NavResult::Again;
                        elsewhere.show();
                        elsewhere.activateWindow();
                        QApplication::setActiveWindow(&elsewhere);
                        QApplication::processEvents();
                        w->activateWindow();
                        QApplication::setActiveWindow(w);
                        QApplication::processEvents();
                        elsewhere.hide();
                        EXPECT_EQ(p.state.NavResult, NavResult::Again) << name;
                        if (auto* box = w->findChild<QLineEdit*>(QStringLiteral("txtPubTime"))) {
                            EXPECT_EQ(box->text(), "1980");
                        }
                        p.host.hide(screen);
                    }}});
        EXPECT_EQ(result, "") << name;
    }
}

TEST(Desktop, EnterNeverGoesBack) {
    UiProgram p;
    for (const auto& v : oneLookEach(p.context)) {
        Screen& screen = p.context.screen(v.id);
        if (screen.kind() != ScreenKind::Question && screen.kind() != ScreenKind::Opening) continue;
        p.context.state = v.state;
        const std::string name(screen.name());
        UiDriver driver(p.host, {{QString::fromStdString(name), [&](QWidget* w) {
                                      QApplication::setActiveWindow(w);
                                      QTest::keyClick(w->focusWidget() ? w->focusWidget() : w,
                                                      Qt::Key_Return);
                                      QApplication::processEvents();
                                      if (screen.shown()) p.host.hide(screen);
                                  }}});
        driver.onExtra = [&](QWidget* extra) {
            // A verdict, help screen or message the answer opened: leave it at once.
            if (qobject_cast<QMessageBox*>(extra)) {
                acceptMessage(extra);
                return;
            }
            for (const char* b : {"cmdNewName", "cmdCancel"})
                if (extra->findChild<QAbstractButton*>(QString::fromLatin1(b))) click(extra, b);
        };
        driver.start();
        p.host.showModal(screen);
        EXPECT_NE(p.state.NavResult, NavResult::Back) << name << ": Enter pressed Back";
        EXPECT_FALSE(p.host.ended()) << name;
    }
}

TEST(Desktop, EveryControlHasItsCaptionAsAccessibleNameAndTabGoesTopToBottom) {
    UiProgram p;
    for (const auto& v : oneLookEach(p.context)) {
        tools::apply(p.context, v);
        Screen& screen = p.context.screen(v.id);
        QDialog* dlg = p.host.layOut(screen);
        dlg->setAttribute(Qt::WA_DontShowOnScreen, true);
        dlg->show();
        const std::string name(screen.name());
        for (std::size_t i = 0; i < screen.controls().size(); ++i) {
            const Control& c = screen.controls()[i];
            if (c.type == ControlType::Panel || c.type == ControlType::Line || !c.visible) continue;
            QWidget* w = dlg->findChild<QWidget*>(QString::fromStdString(c.name));
            ASSERT_NE(w, nullptr) << name << " " << c.name;
            const QString expected = expectedName(screen, i);
            if (c.type == ControlType::TextBox && expected.isEmpty()) continue;
            EXPECT_EQ(accessibleName(w), expected) << name << " " << c.name;
        }
        // Follow the focus chain once round: each stop lies lower, or level and further
        // right, or at the top of the next column to the right.
        QWidget* start = dlg->nextInFocusChain();
        QWidget* w = start;
        QPoint last(-1, -1);
        int stops = 0;
        do {
            if (w->isVisibleTo(dlg) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->window() == dlg) {
                const QPoint at = w->mapTo(dlg, QPoint(0, 0));
                if (stops > 0 && at.y() < last.y() - 2 && at.x() <= last.x())
                    ADD_FAILURE() << name << ": " << w->objectName().toStdString()
                                  << " comes after a lower control";
                last = at;
                ++stops;
            }
            w = w->nextInFocusChain();
        } while (w != start && stops < 200);
        dlg->hide();
        dlg->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
}

TEST(Desktop, AccessKeysAndEnterInTheYearBox) {
    UiProgram p;
    const QString result = p.runWith({
        {"frmBotSplash", [](QWidget* w) { QTest::keyClick(w, Qt::Key_N, Qt::AltModifier); }},
        {"frmRank", [](QWidget* w) { QTest::keyClick(w, Qt::Key_B, Qt::AltModifier); }},
        {"frmBotSplash", [](QWidget* w) { QTest::keyClick(w, Qt::Key_N, Qt::AltModifier); }},
        {"frmRank", [](QWidget* w) { QTest::keyClick(w, Qt::Key_N, Qt::AltModifier); }},
        {"frmPubTime",
         [](QWidget* w) {
             auto* box = named<QLineEdit>(w, "txtPubTime");
             QTest::keyClicks(box, QStringLiteral("1700"));
             QTest::keyClick(box, Qt::Key_Return);
         }},
        {"messageBox", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"frmPubTime", [&](QWidget*) { p.host.endProgram(); }},
    });
    EXPECT_EQ(result, "");
    EXPECT_EQ(p.state.PubYear, 1700);
}

}  // namespace
}  // namespace brelin::test

namespace brelin::test {
namespace {

TEST(Desktop, SpaceTicksAndArrowKeysMoveInAnOptionGroup) {
    UiProgram p;
    setKindOfName(p.state, 3);
    EXPECT_EQ(
        p.showWith(
            ScreenId::frmNameOfGenus,
            {{"frmNameOfGenus",
              [&](QWidget* w) {
                  QApplication::setActiveWindow(w);
                  auto* box = named<QCheckBox>(w, "chk2");
                  box->setFocus();
                  QTest::keyClick(box, Qt::Key_Space);
                  EXPECT_TRUE(p.context.screen(ScreenId::frmNameOfGenus).control("chk2").checked);
                  QTest::keyClick(box, Qt::Key_Space);
                  EXPECT_FALSE(p.context.screen(ScreenId::frmNameOfGenus).control("chk2").checked);
                  p.host.hide(p.context.screen(ScreenId::frmNameOfGenus));
              }}}),
        "");
    EXPECT_EQ(p.showWith(ScreenId::frmRank,
                         {{"frmRank",
                           [&](QWidget* w) {
                               QApplication::setActiveWindow(w);
                               const Screen& rank = p.context.screen(ScreenId::frmRank);
                               auto* species = named<QRadioButton>(w, "optSpecies");
                               species->setFocus();
                               QTest::keyClick(species, Qt::Key_Up);
                               EXPECT_TRUE(rank.control("optSubdivisionGenus").checked);
                               EXPECT_FALSE(rank.control("optSpecies").checked);
                               QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                               QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                               QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                               EXPECT_TRUE(rank.control("optFamily").checked);
                               EXPECT_TRUE(rank.control("lblNote").visible);
                               EXPECT_TRUE(named<QLabel>(w, "lblNote")->isVisible());
                               p.host.hide(p.context.screen(ScreenId::frmRank));
                           }}}),
              "");
}

}  // namespace
}  // namespace brelin::test

namespace brelin::test {
namespace {

// However the year was put into its box, the record has it: typed, pasted, set by a
// program, or set by an accessibility client (a screen reader's text entry) through the
// box's accessible interface.
TEST(Desktop, TheYearReachesTheRecordHoweverItWasSet) {
    const std::vector<std::pair<const char*, std::function<void(QLineEdit*)>>> ways = {
        {"typed", [](QLineEdit* e) { QTest::keyClicks(e, QStringLiteral("1980")); }},
        {"pasted",
         [](QLineEdit* e) {
             QApplication::clipboard()->setText(QStringLiteral("1980"));
             e->paste();
         }},
        {"set", [](QLineEdit* e) { e->setText(QStringLiteral("1980")); }},
        {"set by an accessibility client",
         [](QLineEdit* e) {
             QAccessible::queryAccessibleInterface(e)->setText(QAccessible::Value,
                                                               QStringLiteral("1980"));
         }},
    };
    for (const auto& [how, put] : ways) {
        UiProgram p;
        const QString result = p.showWith(
            ScreenId::frmPubTime, {{"frmPubTime", [&](QWidget* w) {
                                        auto* e = named<QLineEdit>(w, "txtPubTime");
                                        QApplication::setActiveWindow(w);
                                        e->setFocus();
                                        put(e);
                                        EXPECT_EQ(e->text(), "1980") << how;
                                        const Screen& year = p.context.screen(ScreenId::frmPubTime);
                                        EXPECT_EQ(year.control("txtPubTime").caption, "1980")
                                            << how;
                                        // Next only when it will pass, not into the message box.
                                        if (year.control("txtPubTime").caption == "1980")
                                            click(w, "cmdNext");
                                        else
                                            p.host.hide(p.context.screen(ScreenId::frmPubTime));
                                    }}});
        EXPECT_EQ(result, "") << how;
        EXPECT_EQ(p.state.PubYear, 1980) << how;
        EXPECT_EQ(p.context.screen(ScreenId::frmPubTime).ScreenOutcome, "pass") << how;
    }
}

}  // namespace
}  // namespace brelin::test
