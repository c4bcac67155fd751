#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>

#include "accessibility.h"
#include "appearing.h"
#include "every_look.h"
#include "qt_driver.h"
#include "screen_dialog.h"
#include "told_screen.h"

namespace brelin::test {
namespace {

QAccessibleInterface* faceOf(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

QString said(QAccessibleInterface* face) {
    return face->text(QAccessible::Name).simplified();
}

std::string str(const QString& s) {
    return s.toStdString();
}

// --- The year through the accessibility interface ------------------------------------------

// An edit as a screen reader or speech input makes it, through the box's editable text.
struct YearEdit {
    const char* what;
    std::function<void(QAccessibleEditableTextInterface*, QAccessibleTextInterface*)> edit;
    const char* text;     // what the box and the record then hold
    const char* message;  // the message Next gives, or null for the next screen
};

const YearEdit kYearEdits[] = {
    {"a whole replacement, refused",
     [](QAccessibleEditableTextInterface* e, QAccessibleTextInterface* t) {
         e->replaceText(0, t->characterCount(), "1700");
     },
     "1700", "Names before 1753 are inadmissable"},
    {"a whole replacement, accepted",
     [](QAccessibleEditableTextInterface* e, QAccessibleTextInterface* t) {
         e->replaceText(0, t->characterCount(), "1980");
     },
     "1980", nullptr},
    {"an insertion and a deletion, accepted",
     [](QAccessibleEditableTextInterface* e, QAccessibleTextInterface*) {
         e->insertText(0, "19880");
         e->deleteText(2, 3);
     },
     "1980", nullptr},
    {"a deletion that leaves no number",
     [](QAccessibleEditableTextInterface* e, QAccessibleTextInterface*) {
         e->insertText(0, "1980a");
         e->deleteText(0, 4);
     },
     "a", "Year should be 4 digits. Try again"},
    {"an insertion into a year, in the future",
     [](QAccessibleEditableTextInterface* e, QAccessibleTextInterface*) {
         e->insertText(0, "1980");
         e->insertText(2, "0");
     },
     "19080", "Date in future!"},
};

TEST(AccessibleYear, AnEditThroughTheBoxsAccessibilityReachesTheRecord) {
    for (const YearEdit& row : kYearEdits) {
        UiProgram p;
        const Screen& year = p.context.screen(ScreenId::frmPubTime);
        std::vector<UiStep> steps = {
            {"frmBotSplash", clicks("cmdNext")},
            {"frmRank", clicks("cmdNext")},
            {"frmPubTime",
             [&](QWidget* w) {
                 QAccessibleInterface* face = faceOf(named<QLineEdit>(w, "txtPubTime"));
                 ASSERT_NE(face, nullptr);
                 ASSERT_NE(face->editableTextInterface(), nullptr);
                 row.edit(face->editableTextInterface(), face->textInterface());
                 EXPECT_EQ(boxText(w, "txtPubTime"), row.text) << row.what;
                 EXPECT_EQ(year.control("txtPubTime").caption, row.text) << row.what;
                 click(w, "cmdNext");
             }},
        };
        if (row.message) {
            steps.push_back({"messageBox", [&](QWidget* w) {
                                 EXPECT_EQ(static_cast<QMessageBox*>(w)->text(), row.message)
                                     << row.what;
                                 acceptMessage(w);
                             }});
            steps.push_back({"frmPubTime", [&](QWidget* w) {
                                 EXPECT_EQ(boxText(w, "txtPubTime"), "") << row.what;
                                 p.host.endProgram();
                             }});
        } else {
            steps.push_back({"frmConserve", [&](QWidget*) { p.host.endProgram(); }});
        }
        EXPECT_EQ(p.runWith(steps), "") << row.what;
        EXPECT_EQ(year.ScreenOutcome, row.message ? "fail" : "pass") << row.what;
    }
}

// --- Every text told once ------------------------------------------------------------------

bool isContainer(QAccessible::Role role) {
    return role == QAccessible::Client || role == QAccessible::Pane ||
           role == QAccessible::Border || role == QAccessible::Window;
}

// The texts a window draws: labels, button and box captions, frame titles.
std::vector<QString> drawnTexts(QDialog* dlg) {
    std::vector<QString> texts;
    for (QWidget* w : dlg->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dlg)) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<QPushButton*>(w))
            text = QString(b->text()).remove(u'&');
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = g->title();
        text = text.simplified();
        if (!text.isEmpty()) texts.push_back(text);
    }
    return texts;
}

// What a screen reader is told in a window: the name of each control and frame, and the
// text of each label that labels no control (a label that does is told as the control's
// name). Containers must have no name, and none may pass for a window of its own.
std::string tell(QAccessibleInterface* node, std::multiset<QString>& told) {
    std::string problems;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible) continue;
        const QString name = said(child);
        const QAccessible::Role role = child->role();
        if (role == QAccessible::Border)
            problems += "a frame (read as a window) " + str(name) + "; ";
        if (isContainer(role)) {
            if (!name.isEmpty()) problems += "a container named " + str(name) + "; ";
        } else if (role == QAccessible::StaticText) {
            bool labelsItsControl = false;
            for (const auto& [other, relation] : child->relations(QAccessible::Labelled))
                labelsItsControl = labelsItsControl || said(other) == name;
            if (!labelsItsControl && !name.isEmpty()) told.insert(name);
        } else if (!name.isEmpty()) {
            told.insert(name);
        }
        problems += tell(child, told);
    }
    return problems;
}

TEST(Accessibility, EveryScreenInEveryLookTellsEachTextItDrawsOnce) {
    UiProgram p;
    forEveryLook(p, [](Screen& screen, QDialog* dlg, const tools::Variant& v) {
        std::multiset<QString> whole;
        std::string problems = tell(faceOf(dlg), whole);
        std::multiset<QString> drawn;
        for (const QString& text : drawnTexts(dlg)) drawn.insert(text);
        std::vector<QString> inOrder;  // the labels, one after another
        for (QLabel* l : dlg->findChildren<QLabel*>())
            if (l->isVisibleTo(dlg) && !l->text().simplified().isEmpty())
                inOrder.push_back(l->text().simplified());
        // A sentence drawn in several labels is told once, whole: a told text that is no
        // drawn text counts as the drawn texts it is made of, one after another, each
        // perhaps with the full stop of a pause after it.
        std::multiset<QString> told;
        for (const QString& t : whole) {
            std::vector<QString> pieces;
            for (std::size_t k = 0; !drawn.count(t) && pieces.empty() && k < inOrder.size(); ++k) {
                QString rest = t;
                std::vector<QString> found;
                for (std::size_t m = k; m < inOrder.size() && rest.startsWith(inOrder[m]); ++m) {
                    found.push_back(inOrder[m]);
                    rest = rest.mid(inOrder[m].size());
                    if (rest.startsWith(u'.') && !inOrder[m].endsWith(u'.')) rest = rest.mid(1);
                    if (rest.isEmpty()) pieces = found;
                    if (!rest.startsWith(u' ')) break;
                    rest = rest.mid(1);
                }
            }
            if (pieces.empty() && t.endsWith(u'.') && drawn.count(t.chopped(1)))
                pieces = {t.chopped(1)};
            if (pieces.empty()) pieces = {t};
            told.insert(pieces.begin(), pieces.end());
        }
        for (auto it = drawn.begin(); it != drawn.end(); it = drawn.upper_bound(*it)) {
            if (told.count(*it) != drawn.count(*it))
                problems += "\"" + str(*it) + "\" drawn " + std::to_string(drawn.count(*it)) +
                            " times, told " + std::to_string(told.count(*it)) + " times; ";
        }
        EXPECT_EQ(problems, "") << screen.name() << " (" << v.label << ")";
    });
}

// --- What is heard on arriving at a screen ---------------------------------------------------

// Where the keyboard starts on a showing: the first Tab stop below the corner button, on
// a verdict the first button on the band.
QWidget* keyboardStart(const Screen& screen, QDialog* dlg) {
    QWidget* best = nullptr;
    std::pair<int, std::size_t> bestAt{99, 0};
    const auto& controls = screen.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        auto* w = dlg->findChild<QWidget*>(QString::fromStdString(c.name));
        if (!w || !w->isVisibleTo(dlg) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (c.place == Place::Corner) continue;
        if (screen.kind() == ScreenKind::Verdict && c.place != Place::Band) continue;
        const int row = c.type != ControlType::Button ? 0 : c.place == Place::Row ? 1 : 2;
        if (!best || std::pair<int, std::size_t>{row, i} < bestAt) {
            best = w;
            bestAt = {row, i};
        }
    }
    return best;
}

int words(const QString& s) {
    return static_cast<int>(s.split(u' ', Qt::SkipEmptyParts).size());
}

// A screen reader's labels that belong to nothing: static texts that are shown, have no
// relation to anything, and have three words or more, in their places from top to bottom.
void unrelatedTexts(QAccessibleInterface* node, std::vector<std::pair<QPoint, QString>>& found) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible) continue;
        const QString name = said(child);
        if (child->role() == QAccessible::StaticText && child->relations().isEmpty() &&
            words(name) >= 3 && name != said(node))
            found.push_back({child->rect().topLeft(), name});
        unrelatedTexts(child, found);
    }
}

// What a screen reader says on arriving at a window: its labels that belong to nothing,
// then, at the control where the keyboard starts, the named groups it stands in, its name
// and its description.
QString heardOnArrival(QDialog* dlg, QWidget* start) {
    std::vector<std::pair<QPoint, QString>> labels;
    unrelatedTexts(faceOf(dlg), labels);
    std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    QStringList heard;
    for (const auto& [at, name] : labels) heard << name;
    if (!start) return heard.join(u' ');
    QStringList groups;
    for (QAccessibleInterface* up = faceOf(start)->parent(); up && up->object() != dlg;
         up = up->parent())
        if (!said(up).isEmpty()) groups.prepend(said(up));
    heard << groups << said(faceOf(start))
          << faceOf(start)->text(QAccessible::Description).simplified();
    return heard.join(u' ');
}

// Whose description tells a label's words, where the label says so.
QAccessibleInterface* teller(QAccessibleInterface* label) {
    for (const auto& [other, relation] : label->relations(QAccessible::Controller)) return other;
    return nullptr;
}

struct Drawn {
    QPoint at;
    QString text;
    QWidget* widget;
};

// The texts the screen reader must say on arrival, in their places: every shown label and
// frame title, and the caption of the control where the keyboard starts. A box's caption,
// a button, and a label told as another control's name are heard when the keyboard
// reaches that control.
std::vector<Drawn> textsToHear(QDialog* dlg, QWidget* start) {
    std::vector<Drawn> texts;
    for (QWidget* w : dlg->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dlg)) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy() && l->buddy() != start) continue;
            text = l->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
        } else if (w == start) {
            if (auto* b = qobject_cast<QPushButton*>(w)) text = QString(b->text()).remove(u'&');
        }
        text = text.simplified();
        if (!text.isEmpty()) texts.push_back({w->mapTo(dlg, QPoint(0, 0)), text, w});
    }
    // Top to bottom; texts side by side (their tops within a few pixels) from left to right.
    std::stable_sort(texts.begin(), texts.end(), [](const Drawn& a, const Drawn& b) {
        if (std::abs(a.at.y() - b.at.y()) > 4) return a.at.y() < b.at.y();
        return a.at.x() < b.at.x();
    });
    return texts;
}

TEST(Arrival, EveryScreenInEveryLookIsHeardWholeAndInReadingOrder) {
    UiProgram p;
    forEveryLook(p, [](Screen& screen, QDialog* dlg, const tools::Variant& v) {
        QWidget* start = keyboardStart(screen, dlg);
        const QString heard = heardOnArrival(dlg, start);
        std::string problems;
        qsizetype from = 0;
        QString last;
        for (const Drawn& d : textsToHear(dlg, start)) {
            QAccessibleInterface* face = faceOf(d.widget);
            // A note told by another control: heard when that control is reached, as its
            // description.
            if (QAccessibleInterface* by = teller(face); by && by->object() != start) {
                if (!by->text(QAccessible::Description).simplified().contains(d.text))
                    problems += "\"" + str(d.text) + "\" is not told by its control; ";
                continue;
            }
            const qsizetype at = heard.indexOf(d.text, from);
            if (at < 0) {
                problems += "\"" + str(d.text) +
                            (heard.contains(d.text) ? "\" heard before \"" + str(last) + "\"; "
                                                    : "\" not heard; ");
                continue;
            }
            from = at + d.text.size();
            last = d.text;
        }
        EXPECT_EQ(problems, "") << screen.name() << " (" << v.label << "), heard: " << str(heard);
    });
}

// --- The tree says what the told screen says --------------------------------------------------

// The widget that stands for a control: the box itself for a tick box or option.
QWidget* widgetOf(QDialog* dlg, const Control& c) {
    return dlg->findChild<QWidget*>(QString::fromStdString(c.name));
}

bool relatedTo(QAccessibleInterface* face, QAccessible::Relation relation, QWidget* other) {
    for (const auto& [to, kind] : face->relations(relation))
        if (to->object() == other) return true;
    return false;
}

// What the Qt host's tree says of one control, as the told screen has it; "" when the two
// agree.
std::string disagreement(QDialog* dlg, const Screen& screen, const ToldScreen& told,
                         std::size_t i) {
    const Control& c = screen.controls()[i];
    const ToldControl& t = told.controls[i];
    QWidget* w = widgetOf(dlg, c);
    auto other = [&](const std::optional<std::size_t>& k) {
        return k ? widgetOf(dlg, screen.controls()[*k]) : nullptr;
    };
    if (!w) return t.kind == ToldKind::Container ? "" : c.name + " has no widget; ";
    std::string problems;
    auto expect = [&](bool agree, const std::string& what) {
        if (!agree) problems += c.name + ": " + what + "; ";
    };
    QAccessibleInterface* face = faceOf(w);
    expect(w->isVisibleTo(dlg) == t.shows, t.shows ? "does not show" : "shows");
    if (!t.shows) return problems;
    expect(face->state().invisible == t.hiddenFromTree,
           t.hiddenFromTree ? "is in the tree" : "is left out of the tree");
    expect(face->state().disabled == t.unavailable, "available as it should not be, or not");
    if (!t.hiddenFromTree)
        expect(face->text(QAccessible::Name) == QString::fromStdString(t.name),
               "named \"" + str(face->text(QAccessible::Name)) + "\", told \"" + t.name + "\"");
    if (QAccessibleTextInterface* text = face->textInterface();
        text && t.kind == ToldKind::Text && !t.hiddenFromTree)
        expect(text->text(0, text->characterCount()) == QString::fromStdString(t.text),
               "reviewed as \"" + str(text->text(0, text->characterCount())) + "\", told \"" +
                   t.text + "\"");
    if (t.kind != ToldKind::Text && t.kind != ToldKind::Container)
        expect(face->text(QAccessible::Description) == QString::fromStdString(t.description),
               "described \"" + str(face->text(QAccessible::Description)) + "\", told \"" +
                   t.description + "\"");
    if (t.controlledBy)
        expect(relatedTo(face, QAccessible::Controller, other(t.controlledBy)),
               "not controlled by " + screen.controls()[*t.controlledBy].name);
    if (t.labelFor && t.kind == ToldKind::Text)
        expect(relatedTo(face, QAccessible::Labelled, other(t.labelFor)),
               "does not label " + screen.controls()[*t.labelFor].name);
    if (auto* frame = qobject_cast<FrameBox*>(w)) {
        QAccessibleInterface* title = faceOf(frame->titleText());
        expect(title->text(QAccessible::Name) == QString::fromStdString(t.text),
               "titled \"" + str(title->text(QAccessible::Name)) + "\", told \"" + t.text + "\"");
        if (t.controlledBy)
            expect(relatedTo(title, QAccessible::Controller, other(t.controlledBy)),
                   "title not controlled by " + screen.controls()[*t.controlledBy].name);
    }
    if (auto* text = qobject_cast<ScreenText*>(w)) {
        std::vector<QWidget*> rest, finishing;
        for (const auto& part : text->rest()) rest.push_back(part.data());
        for (const std::size_t k : t.finishedBy) finishing.push_back(other(k));
        expect(rest == finishing, "finished by other labels than told");
        expect(text->teller() == other(t.controlledBy), "told by another control");
    }
    return problems;
}

TEST(ToldTree, EveryScreenInEveryLookTellsWhatItsToldScreenSays) {
    UiProgram p;
    forEveryLook(p, [](Screen& screen, QDialog* dlg, const tools::Variant& v) {
        const ToldScreen told = toldScreen(screen);
        std::string problems;
        for (std::size_t i = 0; i < screen.controls().size(); ++i)
            problems += disagreement(dlg, screen, told, i);
        // The keyboard starts where the told screen says, as the tab order finds it.
        QWidget* start =
            told.keyboardStart ? widgetOf(dlg, screen.controls()[*told.keyboardStart]) : nullptr;
        if (start != keyboardStart(screen, dlg))
            problems += "the keyboard starts elsewhere than told; ";
        EXPECT_EQ(problems, "") << screen.name() << " (" << v.label << ")";
    });
}

// Notes follow the answer they belong to, and a reference at the foot its question: heard
// on arrival from the real showing, with the focus where it lands.
struct Heard {
    ScreenId screen;
    int kind, year;
    std::vector<const char*> inOrder;  // pieces of what is heard, one after another
};

const Heard kHeard[] = {
    {ScreenId::frmKindOfName,
     5,
     1980,
     {"Is the name:", "An original name?", "being newly described"}},
    {ScreenId::frmPub,
     5,
     1980,
     {"Tick boxes if true.", "Was the name", "Published in acceptable printed matter?",
      "Public meetings", "theses (unless equivalent to a book) are not acceptable.",
      "Seed exchange lists are not acceptable."}},
    {ScreenId::frmPub, 5, 1950, {"Was the name", "theses are acceptable.", "Seed exchange lists"}},
    {ScreenId::frmConserve,
     5,
     1980,
     {"Is the name listed as:", "Neither?", "If in doubt look it up"}},
    {ScreenId::frmPubTime, 5, 1980, {"In what year was the name published?", "See Art. 31.1-31.3"}},
    {ScreenId::frmDesc,
     5,
     1980,
     {"Tick box if all conditions satisfied", "Was the name accompanied by:",
      "A description or diagnosis in Latin?", "There are special provisions"}},
    {ScreenId::frmCombLegit, 5, 1980, {"Is the epithet combined with a legitimate genus?", "Yes"}},
};

TEST(Arrival, NotesAndReferencesAreHeardAfterWhatTheyBelongTo) {
    for (const Heard& row : kHeard) {
        UiProgram p;
        p.state.PubYear = static_cast<std::int16_t>(row.year);
        p.state.RankKind = static_cast<std::int16_t>(row.kind);
        p.state.ParentTerm = "genus";
        p.state.NameTerm = "epithet";
        const std::string what =
            std::string(screenName(row.screen)) + " (" + std::to_string(row.year) + ")";
        const QString name = QString::fromStdString(std::string(screenName(row.screen)));
        EXPECT_EQ(p.showWith(row.screen, {{name,
                                           [&](QWidget* w) {
                                               const QString heard = heardOnArrival(
                                                   static_cast<QDialog*>(w), w->focusWidget());
                                               qsizetype from = 0;
                                               for (const char* piece : row.inOrder) {
                                                   const qsizetype at = heard.indexOf(piece, from);
                                                   EXPECT_GE(at, 0)
                                                       << what << ": \"" << piece
                                                       << "\" not next in \"" << str(heard) << "\"";
                                                   if (at >= 0) from = at + 1;
                                               }
                                               p.host.endProgram();
                                           }}}),
                  "")
            << what;
    }
}

// --- Texts that come up while a screen is up -------------------------------------------------

// What comes up is told anew as the description of the option that has the focus, which
// a screen reader announces when it changes (seen on the outside road); it is in the tree,
// for review.
TEST(Appearing, ATextOrBoxThatComesUpIsToldAnewByTheOptionThatBroughtIt) {
    for (const Appearing& row : appearingTexts()) {  // the option selected from the keyboard
        UiProgram p;
        Screen& screen = p.context.screen(row.screen);
        const std::string what = std::string(screen.name()) + " " + row.choice;
        const QString name = QString::fromStdString(std::string(screen.name()));
        EXPECT_EQ(p.showWith(row.screen,
                             {{name,
                               [&](QWidget* w) {
                                   auto* option = named<QAbstractButton>(w, row.choice);
                                   option->setFocus(Qt::TabFocusReason);
                                   const QString before =
                                       faceOf(option)->text(QAccessible::Description).simplified();
                                   QTest::keyClick(option, Qt::Key_Space);
                                   ASSERT_TRUE(option->isChecked()) << what;
                                   const QString told =
                                       faceOf(option)->text(QAccessible::Description).simplified();
                                   for (const char* shown : row.shown) {
                                       QWidget* up = named(w, shown);
                                       ASSERT_TRUE(up && up->isVisible()) << what << " " << shown;
                                       QAccessibleInterface* face = faceOf(up);
                                       EXPECT_FALSE(face->state().invisible)
                                           << what << " " << shown;
                                       const QString words = said(face);
                                       EXPECT_FALSE(words.isEmpty()) << what << " " << shown;
                                       EXPECT_TRUE(told.contains(words))
                                           << what << ": \"" << str(words) << "\" not in \""
                                           << str(told) << "\"";
                                       EXPECT_FALSE(before.contains(words)) << what << " " << shown;
                                   }
                                   p.host.endProgram();
                               }}}),
                  "")
            << what;
    }
}

// A note that stood on the screen when the keyboard came to it stays with the option where
// the keyboard started: the arrow keys do not bring it along to every option they select.
TEST(Appearing, ANoteAlreadyToldIsNotToldAgainByEachOptionTheArrowsSelect) {
    UiProgram p;
    EXPECT_EQ(
        p.showWith(
            ScreenId::frmConserve,
            {{"frmConserve",
              [&](QWidget* w) {
                  auto* neither = named<QAbstractButton>(w, "Option3");
                  neither->setFocus(Qt::TabFocusReason);
                  const QString note = QStringLiteral("If in doubt look it up");
                  EXPECT_TRUE(faceOf(neither)->text(QAccessible::Description).startsWith(note));
                  QTest::keyClick(neither, Qt::Key_Down);
                  auto* conserved = named<QAbstractButton>(w, "Option1");
                  EXPECT_TRUE(conserved->isChecked());
                  EXPECT_EQ(str(faceOf(conserved)->text(QAccessible::Description)), "");
                  EXPECT_TRUE(faceOf(neither)->text(QAccessible::Description).startsWith(note));
                  p.host.endProgram();
              }}}),
        "");
}

// --- Frame titles in review -------------------------------------------------------------------

TEST(FrameTitles, EveryFrameTellsItsTitleAsTextWhereItIsDrawn) {
    UiProgram p;
    int frames = 0;
    forEveryLook(p, [&](Screen& screen, QDialog* dlg, const tools::Variant& v) {
        for (QGroupBox* g : dlg->findChildren<QGroupBox*>()) {
            if (!g->isVisibleTo(dlg) || g->title().simplified().isEmpty()) continue;
            ++frames;
            const std::string where =
                std::string(screen.name()) + " (" + v.label + ") " + str(g->objectName());
            // The title is a text of the window, drawn where the frame draws it; the frame
            // a group with no name, whose role word would split its question.
            auto* title = g->findChild<QWidget*>(QStringLiteral("frameTitle"));
            ASSERT_NE(title, nullptr) << where;
            QAccessibleInterface* face = faceOf(title);
            EXPECT_EQ(face->role(), QAccessible::StaticText) << where;
            QAccessibleTextInterface* text = face->textInterface();
            ASSERT_NE(text, nullptr) << where;
            EXPECT_EQ(text->text(0, text->characterCount()).simplified(), g->title().simplified())
                << where;
            const QRect first = text->characterRect(0);
            EXPECT_TRUE(face->rect().contains(first)) << where;
            const QRect frame(g->mapToGlobal(QPoint(0, 0)), g->size());
            EXPECT_TRUE(frame.contains(face->rect())) << where;
            EXPECT_EQ(said(face), g->title().simplified()) << where;
            EXPECT_TRUE(face->relations(QAccessible::Label).isEmpty()) << where;
            EXPECT_EQ(said(faceOf(g)), "") << where;
        }
    });
    EXPECT_GT(frames, 10);
}

// --- Sentences over several labels in review ------------------------------------------------

// A sentence told by its first label holds the words of the labels that finish it: each of
// their characters is told where that label draws it, and the blank between two labels is
// drawn nowhere.
TEST(SentenceTexts, EachCharacterOfASentenceOverLabelsIsToldWhereItsLabelDrawsIt) {
    UiProgram p;
    int sentences = 0;
    forEveryLook(p, [&](Screen& screen, QDialog* dlg, const tools::Variant& v) {
        for (ScreenText* head : dlg->findChildren<ScreenText*>()) {
            if (head->rest().empty() || head->leftOut() || !head->isVisibleTo(dlg)) continue;
            ++sentences;
            const std::string where =
                std::string(screen.name()) + " (" + v.label + ") " + str(head->objectName());
            QAccessibleTextInterface* text = faceOf(head)->textInterface();
            ASSERT_NE(text, nullptr) << where;
            int offset = static_cast<int>(head->text().simplified().size());
            for (const auto& part : head->rest()) {
                ASSERT_TRUE(part) << where;
                EXPECT_TRUE(text->characterRect(offset).isNull()) << where << " at " << offset;
                ++offset;
                const QString words = part->text().simplified();
                for (int k = 0; k < words.size(); ++k, ++offset) {
                    // A line break told where the label wraps a line stands for a blank.
                    EXPECT_EQ(str(text->text(offset, offset + 1).trimmed()),
                              str(words.mid(k, 1).trimmed()))
                        << where << " at " << offset;
                    EXPECT_EQ(text->characterRect(offset), part->globalCharacterRect(k))
                        << where << " " << str(part->objectName()) << " character " << k;
                }
            }
        }
    });
    EXPECT_GT(sentences, 5);
}

// --- A help screen closing over its question ------------------------------------------------

// The keyboard goes back where the question starts: a screen reader then tells the question
// again, as at its showing, not only the button that opened the help.
TEST(HelpClosed, TheQuestionStartsAgainWhereItsKeyboardStarts) {
    UiProgram p;
    p.state.RankKind = 5;
    QString focusAfter;
    EXPECT_EQ(p.showWith(ScreenId::frmNameOfSp,
                         {{"frmNameOfSp",
                           [&](QWidget* w) {
                               named(w, "cmdHelp")->setFocus(Qt::TabFocusReason);
                               click(w, "cmdHelp");  // returns when the help has closed
                               if (QWidget* f = w->focusWidget()) focusAfter = f->objectName();
                               p.host.endProgram();
                           }},
                          {"frmOrthSpHelp", clicks("cmdCancel")}}),
              "");
    EXPECT_EQ(str(focusAfter), "chk1");
}

// The question is told anew as it stands when the help closes: an option chosen before the
// help was opened now starts the keyboard, and tells the note that the option selected at
// the showing told then.
TEST(HelpClosed, TheQuestionIsToldAnewAsItStandsWhenTheHelpCloses) {
    UiProgram p;
    const QString note = QStringLiteral("If in doubt look it up");
    QString focusAfter, heardAfter, leftBehind;
    EXPECT_EQ(p.showWith(ScreenId::frmConserve,
                         {{"frmConserve",
                           [&](QWidget* w) {
                               auto* neither = named<QAbstractButton>(w, "Option3");
                               neither->setFocus(Qt::TabFocusReason);
                               QTest::keyClick(neither, Qt::Key_Down);
                               EXPECT_TRUE(named<QAbstractButton>(w, "Option1")->isChecked());
                               named(w, "cmdHelp")->setFocus(Qt::TabFocusReason);
                               click(w, "cmdHelp");  // returns when the help has closed
                               if (QWidget* f = w->focusWidget()) {
                                   focusAfter = f->objectName();
                                   heardAfter = faceOf(f)->text(QAccessible::Description);
                               }
                               leftBehind = faceOf(neither)->text(QAccessible::Description);
                               p.host.endProgram();
                           }},
                          {"frmConserveNotes", clicks("cmdCancel")}}),
              "");
    EXPECT_EQ(str(focusAfter), "Option1");
    EXPECT_TRUE(heardAfter.startsWith(note)) << str(heardAfter);
    EXPECT_FALSE(leftBehind.contains(note)) << str(leftBehind);
}

// --- A screen shown again starts where it first started ---------------------------------------

// Back is pressed with the focus on it, as the keyboard leaves it; the screen shown again
// starts at its first answer all the same.
struct Again {
    const char* screen;
    std::vector<UiStep> (*road)(const char* screen, const char* expected);
    const char* expected;
};

void backFromHere(QWidget* w) {
    named(w, "cmdBack")->setFocus(Qt::TabFocusReason);
    click(w, "cmdBack");
}

std::function<void(QWidget*)> expectFocus(const char* screen, const char* expected,
                                          std::function<void(QWidget*)> then) {
    return [=](QWidget* w) {
        EXPECT_EQ(str(w->focusWidget() ? w->focusWidget()->objectName() : QString()), expected)
            << screen;
        then(w);
    };
}

std::vector<UiStep> toTheYear() {
    return {{"frmBotSplash", clicks("cmdNext")},
            {"frmRank", clicks("cmdNext")},
            {"frmPubTime", [](QWidget* w) {
                 type(w, "txtPubTime", "1980");
                 click(w, "cmdNext");
             }}};
}

TEST(ShownAgain, AScreenReachedAgainAfterBackStartsAtItsFirstAnswer) {
    {
        UiProgram p;
        std::vector<UiStep> road = toTheYear();
        road.push_back({"frmConserve", clicks("cmdNext")});
        road.push_back({"frmNameOfSp", clicks("cmdNext")});
        road.push_back({"frmValidPartner", expectFocus("frmValidPartner", "cmdYes", backFromHere)});
        road.push_back({"frmNameOfSp", clicks("cmdNext")});
        road.push_back({"frmValidPartner", expectFocus("frmValidPartner", "cmdYes",
                                                       [&](QWidget*) { p.host.endProgram(); })});
        EXPECT_EQ(p.runWith(road), "");
    }
    {
        UiProgram p;
        std::vector<UiStep> road = toTheYear();
        road.push_back({"frmConserve", expectFocus("frmConserve", "Option3", backFromHere)});
        road.push_back({"frmPubTime", [](QWidget* w) {
                            type(w, "txtPubTime", "1980");
                            click(w, "cmdNext");
                        }});
        road.push_back({"frmConserve", expectFocus("frmConserve", "Option3",
                                                   [&](QWidget*) { p.host.endProgram(); })});
        EXPECT_EQ(p.runWith(road), "");
    }
}

// --- The year screen after a message -----------------------------------------------------------

// Hides and activations of the year screen, as they come.
class YearWatch : public QObject {
  public:
    explicit YearWatch(QWidget* year) : year_(year) { year->installEventFilter(this); }
    int activations = 0;
    bool shownAsTheMessageClosed = false;
    void watchMessage(QWidget* box) { box->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == year_ && event->type() == QEvent::WindowActivate) ++activations;
        if (watched != year_ && event->type() == QEvent::Hide && year_->isVisible())
            shownAsTheMessageClosed = true;
        return false;
    }

  private:
    QWidget* year_;
};

TEST(YearMessage, TheYearScreenHidesBeforeItsMessageClosesAndIsActivatedOnceAfter) {
    for (const char* typed : {"1700", "20000", "abc", ""}) {
        UiProgram p;
        std::unique_ptr<YearWatch> watch;
        EXPECT_EQ(p.runWith({
                      {"frmBotSplash", clicks("cmdNext")},
                      {"frmRank", clicks("cmdNext")},
                      {"frmPubTime",
                       [&](QWidget* w) {
                           type(w, "txtPubTime", typed);
                           click(w, "cmdNext");
                       }},
                      {"messageBox",
                       [&](QWidget* w) {
                           watch = std::make_unique<YearWatch>(p.host.dialog(ScreenId::frmPubTime));
                           watch->watchMessage(w);
                           acceptMessage(w);
                       }},
                      {"frmPubTime",
                       [&](QWidget* w) {
                           EXPECT_TRUE(QTest::qWaitFor(
                               [w] { return QApplication::activeWindow() == w; }, 1000))
                               << typed;
                           QTest::qWait(100);
                           EXPECT_FALSE(watch->shownAsTheMessageClosed) << typed;
                           EXPECT_EQ(watch->activations, 1) << typed;
                           EXPECT_EQ(w->focusWidget(), named(w, "txtPubTime")) << typed;
                           p.host.endProgram();
                       }},
                  }),
                  "")
            << typed;
    }
}

// --- A verdict's reference ---------------------------------------------------------------------

TEST(TextBoxes, TabIntoAVerdictsReferenceLeavesItUnselectedAndTheYearBoxSelected) {
    UiProgram p;
    p.state.ArticleRef = "11";
    EXPECT_EQ(p.showWith(ScreenId::frmIncorrect,
                         {{"frmIncorrect",
                           [&](QWidget* w) {
                               auto* box = named<QLineEdit>(w, "txtArt");
                               ASSERT_NE(box, nullptr);
                               for (Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
                                   w->focusWidget()->clearFocus();
                                   named(w, key == Qt::Key_Tab ? "cmdBack" : "cmdNewName")
                                       ->setFocus(Qt::OtherFocusReason);
                                   QTest::keyClick(w->focusWidget(), key);
                                   ASSERT_EQ(w->focusWidget(), box);
                                   EXPECT_FALSE(box->hasSelectedText());
                                   EXPECT_EQ(faceOf(box)->textInterface()->selectionCount(), 0);
                                   EXPECT_EQ(said(faceOf(box)), "See Article");
                               }
                               p.host.endProgram();
                           }}}),
              "");
    // Typed over, the year box is still selected whole on Tab.
    UiProgram q;
    EXPECT_EQ(q.showWith(ScreenId::frmPubTime,
                         {{"frmPubTime",
                           [&](QWidget* w) {
                               type(w, "txtPubTime", "1980");
                               named(w, "cmdBack")->setFocus();
                               QTest::keyClick(named(w, "cmdBack"), Qt::Key_Tab);
                               ASSERT_EQ(w->focusWidget(), named(w, "txtPubTime"));
                               EXPECT_EQ(named<QLineEdit>(w, "txtPubTime")->selectedText(), "1980");
                               q.host.endProgram();
                           }}}),
              "");
}

// --- A window active again after it was shown anew -----------------------------------------

bool activeWithin(QWidget* w, int ms = 1000) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, ms);
}

// Qt 6.4: hiding resets the widgets' active window while QtGui keeps the window as its
// focus window; shown again before the platform says otherwise, its activation is dropped
// as no change. Offscreen this comes every time. When this test fails, Qt has mended it
// and the screen dialog's own activation can go.
TEST(WindowActivation, QtStillLeavesADialogShownAgainAtOnceInactive) {
    QDialog plain;
    plain.show();
    ASSERT_TRUE(activeWithin(&plain));
    plain.hide();
    plain.show();
    QTest::qWait(50);
    EXPECT_EQ(QGuiApplication::focusWindow(), plain.windowHandle());
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
    plain.hide();
}

TEST(WindowActivation, AScreenDialogShownAgainAtOnceIsActiveWithItsFocus) {
    ScreenDialog dlg(nullptr);
    auto* box = new QLineEdit(&dlg);
    box->setFocus();
    dlg.show();
    ASSERT_TRUE(activeWithin(&dlg));
    dlg.hide();
    dlg.show();
    EXPECT_TRUE(activeWithin(&dlg));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(faceOf(&dlg)->state().active);
    EXPECT_TRUE(faceOf(box)->state().focused);
    dlg.hide();
}

// The message stands over the year screen as its child: a window the modal screen does not
// block, so its closing hands the screen no activation of its own just before the flow
// hides the screen and shows it again.
TEST(WindowActivation, AfterAYearMessageTheYearScreenIsActiveWithTheFocusInItsBox) {
    UiProgram p;
    EXPECT_EQ(p.runWith({
                  {"frmBotSplash", clicks("cmdNext")},
                  {"frmRank", clicks("cmdNext")},
                  {"frmPubTime",
                   [](QWidget* w) {
                       type(w, "txtPubTime", "abc");
                       click(w, "cmdNext");
                   }},
                  {"messageBox",
                   [&](QWidget* w) {
                       EXPECT_EQ(w->parentWidget(), p.host.dialog(ScreenId::frmPubTime));
                       acceptMessage(w);
                   }},
                  {"frmPubTime",
                   [&](QWidget* w) {
                       EXPECT_TRUE(activeWithin(w));
                       EXPECT_EQ(w->focusWidget(), named(w, "txtPubTime"));
                       EXPECT_TRUE(faceOf(w)->state().active);
                       EXPECT_TRUE(faceOf(named(w, "txtPubTime"))->state().focused);
                       p.host.endProgram();
                   }},
              }),
              "");
}

// --- Option groups ---------------------------------------------------------------------

TEST(OptionGroups, TheFocusEntersAGroupAtItsSelectedOption) {
    UiProgram p;
    EXPECT_EQ(
        p.runWith({
            {"frmBotSplash", clicks("cmdNext")},
            {"frmRank",
             [&](QWidget* w) {
                 EXPECT_EQ(w->focusWidget(), named(w, "optSpecies"));
                 // Selected from outside, as a screen reader's Toggle does.
                 QAccessibleInterface* genus = faceOf(named(w, "optGenus"));
                 genus->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                 ASSERT_TRUE(p.context.screen(ScreenId::frmRank).control("optGenus").checked);
                 for (QAbstractButton* b :
                      named<QAbstractButton>(w, "optGenus")->group()->buttons())
                     EXPECT_EQ(bool(b->focusPolicy() & Qt::TabFocus), b->objectName() == "optGenus")
                         << str(b->objectName());
                 p.host.endProgram();
             }},
        }),
        "");
    UiProgram q;
    q.state.PubYear = 1980;
    EXPECT_EQ(q.showWith(ScreenId::frmConserve, {{"frmConserve",
                                                  [&](QWidget* w) {
                                                      EXPECT_EQ(w->focusWidget(),
                                                                named(w, "Option3"));
                                                      q.host.endProgram();
                                                  }}}),
              "");
}

struct Arrow {
    const char* from;
    Qt::Key key;
    const char* to;
};

// In reading order: down the left column, then down the right one, and round again.
const Arrow kArrows[] = {
    {"optSpecies", Qt::Key_Down, "optSubdivisionSpecies"},
    {"optSpecies", Qt::Key_Right, "optSubdivisionSpecies"},
    {"optSubdivisionSpecies", Qt::Key_Up, "optSpecies"},
    {"optSubdivisionSpecies", Qt::Key_Left, "optSpecies"},
    {"optGenus", Qt::Key_Down, "optSubdivisionGenus"},
    {"optInfraspecific", Qt::Key_Down, "optFamily"},
    {"optFamily", Qt::Key_Up, "optInfraspecific"},
};

TEST(OptionGroups, ArrowsMoveAndSelectThroughTheOptionsInReadingOrder) {
    for (const Arrow& a : kArrows) {
        UiProgram p;
        const Screen& rank = p.context.screen(ScreenId::frmRank);
        const std::string what = std::string(a.from) + " " + str(QKeySequence(a.key).toString());
        EXPECT_EQ(
            p.showWith(ScreenId::frmRank,
                       {{"frmRank",
                         [&](QWidget* w) {
                             choose(w, a.from);
                             auto* from = named<QAbstractButton>(w, a.from);
                             from->setFocus();
                             QTest::keyClick(from, a.key);
                             EXPECT_EQ(w->focusWidget(), named(w, a.to)) << what;
                             EXPECT_TRUE(rank.control(a.to).checked) << what;
                             EXPECT_EQ(visible(w, "lblNote"), std::string(a.to) == "optFamily")
                                 << what;
                             p.host.endProgram();
                         }}}),
            "")
            << what;
    }
}

// --- Text boxes ------------------------------------------------------------------------

// Qt 6.4 tells a line edit's text as zero-length attribute runs, which Orca turns into a
// line one character short. When this test fails, Qt tells whole runs and the host's own
// text box description can go.
TEST(TextBoxes, QtStillTellsALineEditsTextAsEmptyRuns) {
    QLineEdit plain(QStringLiteral("1980"));
    int start = -1, end = -1;
    faceOf(&plain)->textInterface()->attributes(0, &start, &end);
    EXPECT_EQ(start, end);
}

TEST(TextBoxes, AVerdictsReferenceIsToldWholeAndWithItsCaption) {
    UiProgram p;
    p.state.ArticleRef = "29, 30, 31";
    EXPECT_EQ(
        p.showWith(
            ScreenId::frmInvalid,
            {{"frmInvalid",
              [&](QWidget* w) {
                  QAccessibleInterface* box = faceOf(named(w, "txtArt"));
                  QAccessibleTextInterface* text = box->textInterface();
                  ASSERT_NE(text, nullptr);
                  EXPECT_EQ(said(box), "See Article");
                  EXPECT_EQ(text->text(0, text->characterCount()), "29, 30, 31");
                  for (int at = 0; at <= 10; ++at) {
                      int start = -1, end = -1;
                      text->attributes(at, &start, &end);
                      EXPECT_EQ(start, 0) << at;
                      EXPECT_EQ(end, 10) << at;
                  }
                  // Qt's own answer to this never comes.
                  int start = -1, end = -1;
                  EXPECT_EQ(text->textAtOffset(10, QAccessible::WordBoundary, &start, &end), "");
                  EXPECT_EQ(start, 10);
                  EXPECT_EQ(text->textAtOffset(9, QAccessible::WordBoundary, &start, &end), "31");
                  // Heard in the window's summary while the focus is on New Name.
                  QAccessibleInterface* caption = faceOf(named(w, "lblSeeArticle"));
                  EXPECT_EQ(said(caption), "See Article 29, 30, 31");
                  // Flat review reads texts: there the line says its reference once.
                  ASSERT_NE(caption->textInterface(), nullptr);
                  EXPECT_EQ(
                      caption->textInterface()->text(0, caption->textInterface()->characterCount()),
                      "See Article");
                  EXPECT_TRUE(caption->relations().isEmpty());
                  p.host.endProgram();
              }}}),
        "");
}

TEST(TextBoxes, TheYearBoxIsNamedAfterItsQuestion) {
    UiProgram p;
    EXPECT_EQ(p.showWith(ScreenId::frmPubTime,
                         {{"frmPubTime",
                           [&](QWidget* w) {
                               QAccessibleInterface* box = faceOf(named(w, "txtPubTime"));
                               EXPECT_EQ(said(box), "In what year was the name published?");
                               EXPECT_TRUE(box->state().editable);
                               bool labels = false;
                               for (const auto& [other, relation] :
                                    faceOf(named(w, "lblInfo"))->relations(QAccessible::Labelled))
                                   labels = labels || other->object() == named(w, "txtPubTime");
                               EXPECT_TRUE(labels);
                               p.host.endProgram();
                           }}}),
              "");
}

// --- Tick boxes ------------------------------------------------------------------------

TEST(TickBoxes, ABoxThatWillNotTickIsToldUnavailableUnderItsCaption) {
    for (const int year : {1980, 2012}) {
        UiProgram p;
        p.state.PubYear = static_cast<std::int16_t>(year);
        EXPECT_EQ(
            p.showWith(
                ScreenId::frmPub,
                {{"frmPub",
                  [&](QWidget* w) {
                      QAccessibleInterface* box = faceOf(named(w, "chk3"));
                      EXPECT_EQ(said(box), boxCaption(w, "chk3").simplified()) << year;
                      EXPECT_EQ(box->state().disabled, year < 2012) << year;
                      EXPECT_TRUE(
                          faceOf(captionOf(named<QAbstractButton>(w, "chk3")))->state().invisible)
                          << year;
                      p.host.endProgram();
                  }}}),
            "")
            << year;
    }
}

// A box that will not tick is a stop of the keyboard, told unavailable, and no way of
// ticking it ticks it.
struct Refusal {
    const char* what;
    std::function<void(QAbstractButton*)> tryIt;
};

const Refusal kRefusals[] = {
    {"Space", [](QAbstractButton* b) { QTest::keyClick(b, Qt::Key_Space); }},
    {"a click",
     [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }},
    {"a screen reader's Toggle",
     [](QAbstractButton* b) {
         QAccessibleActionInterface* actions = faceOf(b)->actionInterface();
         ASSERT_NE(actions, nullptr);
         EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
         actions->doAction(QAccessibleActionInterface::toggleAction());
     }},
};

TEST(TickBoxes, TabReachesABoxThatWillNotTickWhichRefusesEveryTick) {
    for (const ScreenId id : {ScreenId::frmPub, ScreenId::frmDesc}) {
        for (const Refusal& r : kRefusals) {
            UiProgram p;
            p.state.PubYear = 1980;
            p.state.RankKind = 5;
            const Screen& screen = p.context.screen(id);
            const std::string what = std::string(screen.name()) + ", " + r.what;
            const QString name = QString::fromStdString(std::string(screen.name()));
            EXPECT_EQ(
                p.showWith(
                    id, {{name,
                          [&](QWidget* w) {
                              auto* box = named<QAbstractButton>(w, "chk3");
                              ASSERT_TRUE(faceOf(box)->state().disabled) << what;
                              // From the box above it, Tab comes to it.
                              named(w, "chk2")->setFocus(Qt::TabFocusReason);
                              QTest::keyClick(named(w, "chk2"), Qt::Key_Tab);
                              EXPECT_EQ(w->focusWidget(), box) << what;
                              EXPECT_TRUE(faceOf(box)->state().focused) << what;
                              r.tryIt(box);
                              // A press a screen reader's action starts is let go
                              // a moment later: the tick would come then.
                              EXPECT_TRUE(QTest::qWaitFor([box] { return !box->isDown(); }, 5000))
                                  << what;
                              QCoreApplication::processEvents();
                              EXPECT_FALSE(box->isChecked()) << what;
                              EXPECT_FALSE(screen.control("chk3").checked) << what;
                              p.host.endProgram();
                          }}}),
                "")
                << what;
        }
    }
}

}  // namespace
}  // namespace brelin::test
