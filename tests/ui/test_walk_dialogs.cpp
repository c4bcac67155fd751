/*
 * Runs the whole program on real dialogs while a zero-interval timer plays the user, picking one
 * action at a time for the modal window on top. Each tick checks the invariants before it queues
 * an action, and the totals are checked once mdlMain returns.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "mdl_main.h"
#include "qt_driver.h"
#include "walker.h"

namespace brelin::test {
namespace {

// Finds the record by the window's object name, and asks for it only if it is already built. Gives
// null for any other window, which the caller must handle.
Screen* screenOf(Context& context, QWidget* window) {
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const auto id = static_cast<ScreenId>(i);
        if (window->objectName().toStdString() == screenName(id) && context.built(id))
            return &context.screen(id);
    }
    return nullptr;
}

// The random walk on real dialogs: every action goes through a widget as a user's would.
TEST(WalkDialogs, TwoThousandActionsOnRealDialogs) {
    UiProgram p;
    Walker walker(42);
    Invariants invariants;
    // From this many actions on, the walker is told to finish; the test asks for 2000 at the end.
    const long budget = 2500;
    long actions = 0, names = 0;
    // While pending is set an action is queued but not yet run, and ticks do nothing; otherwise
    // several actions could pile up on one window.
    bool pending = false, exitPressed = false;
    int lastRank = -1;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (pending || p.host.ended()) return;
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            pending = true;
            // Becomes null if the box is deleted before the queued call runs.
            QPointer<QMessageBox> b(box);
            QTimer::singleShot(0, [&, b] {
                // Cleared before the box is accepted, since what follows may open another modal
                // window that needs the ticks to go on.
                pending = false;
                if (b) acceptMessage(b);
            });
            return;
        }
        Screen* screen = screenOf(p.context, top);
        if (!screen) {
            invariants.check(false,
                             "a window that is no screen: " + top->objectName().toStdString());
            // Without this the walk would stay at a window it cannot act on.
            p.host.endProgram();
            return;
        }
        const ChecklistState& st = p.state;
        invariants.check(p.host.stack().size() <= 2, "more than two modal screens above the flow");
        invariants.check(
            mayShow(screen->id(), st.RankKind, st.PubYear),
            std::string(screen->name()) + " shown for kind " + std::to_string(st.RankKind));
        // Several ticks can meet the same showing of the rank screen; comparing the count of
        // showings makes each one count as a single name.
        if (screen->id() == ScreenId::frmRank && p.host.showings() != lastRank) {
            lastRank = p.host.showings();
            ++names;
            invariants.check(
                !st.RankMisplaced && !st.IsSuperfluous && !st.InfraEpithetFailed && !st.CheckEnded,
                "a per-name flag still set at the restart");
        }
        WalkAction action = walker.pick(*screen, actions >= budget);
        // The test's key clicks know ASCII only; long entries are the headless walk's.
        if (action.kind == WalkAction::Type) {
            // Text over 40 bytes, or with a byte outside 0x20 to 0x7e, is replaced: "19\xFF" is
            // typed as "1980". Empty text stays as it is.
            bool ascii = action.text.size() <= 40;
            for (unsigned char c : action.text) ascii = ascii && c >= 0x20 && c < 0x7f;
            if (!ascii) action.text = "1980";
        }
        // A violation found earlier in the tick also ends the walk here, before another action.
        if (action.control.empty() || !invariants.violation.empty()) {
            invariants.check(false, std::string(screen->name()) + " offers no way out");
            p.host.endProgram();
            return;
        }
        ++actions;
        if (action.control == "cmdExit") exitPressed = true;
        pending = true;
        QPointer<QWidget> window(top);
        QTimer::singleShot(0, [&, window, action] {
            pending = false;
            if (!window) return;
            if (action.kind == WalkAction::Type) {
                type(window, action.control.c_str(), QString::fromStdString(action.text));
            } else {
                click(window, action.control.c_str());
                if (action.control == "cmdNewName")
                    invariants.check(p.state.NavResult == NavResult::Forward,
                                     "New Name left NavResult not Forward");
            }
        });
    });
    // Must start before mdlMain, which holds this thread until the flow ends; the ticks come from
    // the event loops run inside it.
    timer.start();
    mdlMain(p.context);
    timer.stop();
    EXPECT_EQ(invariants.violation, "") << "after " << actions << " actions";
    EXPECT_TRUE(exitPressed);
    EXPECT_GE(actions, 2000);
    EXPECT_GE(names, 10);
}

}  // namespace
}  // namespace brelin::test
