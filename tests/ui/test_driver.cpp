// The driver and look-ups the UI tests stand on: a fault in the program must fail a test,
// naming what went wrong, rather than hang it or crash it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "qt_driver.h"

namespace brelin::test {
namespace {

// The failures a piece of test code reports, held back from the running test.
std::vector<std::string> failuresOf(const std::function<void()>& code) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // The inner block ends the interception before the results are read, so checks made after
        // this call count against the running test again. Failures reported from another thread
        // are not held back.
        code();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) {
        std::string m = results.GetTestPartResult(i).message();
        // The heading is seven characters with its line break, so "Failed\nlooked for the caption
        // of no box" becomes "looked for the caption of no box". A message from an EXPECT macro
        // has no such heading and stays whole.
        if (m.starts_with("Failed\n")) m.erase(0, 7);  // ADD_FAILURE's own heading
        messages.push_back(m);
    }
    return messages;
}

// Leaves its window as it was, so the driver has to run into its deadline.
void nothing(QWidget*) {}

// A run that cannot finish, with the exact report it must end in.
struct Stall {
    const char* what;
    std::vector<UiStep> steps;
    const char* failure;  // what the driver reports
};

TEST(Driver, AScreenThatNeverComesOrNeverGoesFailsNamingIt) {
    const Stall stalls[] = {
        {"a step that does nothing",
         {{"frmBotSplash", nothing}},
         "every step ran, and frmBotSplash was still showing 0.2 s after the last"},
        {"a step that waits for a screen that never comes",
         {{"frmBotSplash", nothing}, {"frmRank", nothing}},
         "step 2: waited 0.2 s for frmRank; showing frmBotSplash"},
        {"another screen in place of the one awaited",
         {{"frmBotSplash", clicks("cmdNext")}, {"frmConserve", nothing}},
         "step 2: expected frmConserve, got frmRank"},
        {"a message that no step accepts",
         {{"frmBotSplash", clicks("cmdNext")},
          {"frmRank", clicks("cmdNext")},
          {"frmPubTime",
           [](QWidget* w) {
               // "abc" is refused as a year, so Next brings up a message box; this is the last
               // step, so nothing closes it.
               type(w, "txtPubTime", "abc");
               click(w, "cmdNext");
           }}},
         "every step ran, and messageBox was still showing 0.2 s after the last"},
    };
    for (const Stall& s : stalls) {
        SCOPED_TRACE(s.what);
        UiProgram p;
        // These 200 ms are the 0.2 s in the expected reports; change one and the other must
        // follow.
        p.deadlineMs = 200;
        EXPECT_EQ(p.runWith(s.steps).toStdString(), s.failure);
        // A run that fails must still clear its windows away, or they would be showing when the
        // next case starts.
        EXPECT_EQ(windowsLeftOpen(), "");
    }
}

// A window of named widgets, shown off the screen.
class Window {
  public:
    Window() {
        dialog_.setObjectName(QStringLiteral("plainWindow"));
        for (const char* name : {"cmdShown", "cmdHidden", "cmdDisabled"}) {
            auto* b = new QPushButton(QString::fromLatin1(name), &dialog_);
            b->setObjectName(QString::fromLatin1(name));
            // The three buttons share one counter, so a click that reaches the wrong button is
            // counted too.
            QObject::connect(b, &QPushButton::clicked, [this] { ++clicks; });
        }
        auto* box = new QLineEdit(&dialog_);
        box->setObjectName(QStringLiteral("txtBox"));
        // Made without text, and with no label in the dialog to stand in for it, so the look-up of
        // its caption has nothing to find.
        new QCheckBox(&dialog_);
        dialog_.findChildren<QCheckBox*>().front()->setObjectName(QStringLiteral("chkBare"));
        // Set before show(), so the widgets count as visible to Qt while nothing appears on the
        // desktop.
        dialog_.setAttribute(Qt::WA_DontShowOnScreen, true);
        dialog_.show();
        // Each of these two gets a single reason to be unusable, so the report must name that
        // reason and no other.
        named(&dialog_, "cmdHidden")->hide();
        named(&dialog_, "cmdDisabled")->setEnabled(false);
    }
    ~Window() { dialog_.hide(); }
    QWidget* get() { return &dialog_; }
    int clicks = 0;

  private:
    // Declared after clicks and so destroyed before it: the buttons, whose handlers write to
    // clicks through this, are gone while the counter still exists.
    QDialog dialog_;
};

struct LookUp {
    const char* what;
    std::function<void(QWidget*)> act;
    const char* failure;  // what it reports, or null when it may act
};

// Runs each look-up on a window of its own. A null failure means it must report nothing; otherwise
// it must report exactly one failure with that text and press no button.
TEST(Driver, EveryLookUpOfAWidgetAUserCouldNotUseFailsNamingIt) {
    const LookUp lookUps[] = {
        {"a click on a button that is there", clicks("cmdShown"), nullptr},
        {"typing into a box that is there", [](QWidget* w) { type(w, "txtBox", "1980"); }, nullptr},
        {"a click on a missing button", clicks("cmdNone"),
         "no QAbstractButton named cmdNone in plainWindow"},
        {"a click on a hidden button", clicks("cmdHidden"), "cmdHidden in plainWindow is hidden"},
        {"a click on a disabled button", clicks("cmdDisabled"),
         "cmdDisabled in plainWindow is disabled"},
        {"typing into a missing box", [](QWidget* w) { type(w, "txtNone", "1980"); },
         "no QLineEdit named txtNone in plainWindow"},
        {"typing into a button", [](QWidget* w) { type(w, "cmdShown", "1980"); },
         "no QLineEdit named cmdShown in plainWindow (a QPushButton)"},
        {"a missing label's text", [](QWidget* w) { labelText(w, "lblNone"); },
         "no QLabel named lblNone in plainWindow"},
        {"a missing box's text", [](QWidget* w) { boxText(w, "txtNone"); },
         "no QLineEdit named txtNone in plainWindow"},
        {"a missing box ticked", [](QWidget* w) { ticked(w, "chkNone"); },
         "no QAbstractButton named chkNone in plainWindow"},
        {"a missing widget shown", [](QWidget* w) { visible(w, "lblNone"); },
         "no QWidget named lblNone in plainWindow"},
        {"the caption of a bare box", [](QWidget* w) { boxCaption(w, "chkBare"); },
         "chkBare in plainWindow has no caption"},
        {"the caption of no box", [](QWidget*) { captionOf(nullptr)->text(); },
         "looked for the caption of no box"},
        {"a look-up in no window", [](QWidget*) { named<QLabel>(nullptr, "lblNone")->text(); },
         "looked for lblNone in no window"},
        {"a message accepted on a screen", [](QWidget* w) { acceptMessage(w); },
         "expected a message box, got plainWindow"},
    };
    for (const LookUp& l : lookUps) {
        Window window;
        const std::vector<std::string> failures = failuresOf([&] { l.act(window.get()); });
        if (!l.failure) {
            // The streamed text is evaluated only when the check fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(failures.empty()) << l.what << ": " << failures.front();
            continue;
        }
        // An assertion, because front() below needs an element. Exactly one also means that a
        // look-up which finds nothing still returns something the case can call text() on without
        // a crash or a second report.
        ASSERT_EQ(failures.size(), 1u) << l.what;
        EXPECT_EQ(failures.front(), l.failure) << l.what;
        EXPECT_EQ(window.clicks, 0) << l.what;
    }
    // Shows that the counter does count: without this, the zeros above could come from a click
    // that is never recorded.
    Window window;
    click(window.get(), "cmdShown");
    EXPECT_EQ(window.clicks, 1);
}

TEST(Driver, AWindowLeftOpenFailsTheTestThatLeftIt) {
    NoWindowLeftOpen check;
    // The listener is called by hand with this test's own info, as if the test had just ended, so
    // its report can be caught and compared.
    const ::testing::TestInfo& current = *::testing::UnitTest::GetInstance()->current_test_info();
    // With nothing open yet the listener must stay silent; the same call is made again below with
    // a window showing.
    EXPECT_TRUE(failuresOf([&] { check.OnTestEnd(current); }).empty());
    QWidget forgotten;
    forgotten.setObjectName(QStringLiteral("forgotten"));
    forgotten.setAttribute(Qt::WA_DontShowOnScreen, true);
    forgotten.show();
    const std::vector<std::string> failures = failuresOf([&] { check.OnTestEnd(current); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front(), "windows left open: forgotten");
    // The window object is still alive here, so it is the listener that has hidden it, which keeps
    // one forgotten window from failing later tests as well.
    EXPECT_FALSE(forgotten.isVisible());
}

}  // namespace
}  // namespace brelin::test
