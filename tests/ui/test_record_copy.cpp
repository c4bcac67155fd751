#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "qt_driver.h"
#include "record_copy.h"

namespace brelin::test {
namespace {

// From the title screen to the Invalid verdict of a genus whose name is two words: the
// reference box holds "20".
std::vector<UiStep> toInvalidGenus() {
    return {{"frmBotSplash", clicks("cmdNext")},
            {"frmRank",
             [](QWidget* w) {
                 choose(w, "optGenus");
                 click(w, "cmdNext");
             }},
            {"frmPubTime",
             [](QWidget* w) {
                 type(w, "txtPubTime", "1980");
                 click(w, "cmdNext");
             }},
            {"frmConserve", clicks("cmdNext")},
            {"frmNameOfGenus", [](QWidget* w) {
                 choose(w, "chk3");
                 click(w, "cmdNext");
             }}};
}

// As a standard string, so that a failure prints the text rather than its bytes.
std::string clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

// The description of the control that has the focus, as a screen reader reads it.
QString describedAtFocus(QWidget* window) {
    QWidget* focus = window->focusWidget();
    QAccessibleInterface* face = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    return face ? face->text(QAccessible::Description) : QString();
}

// Runs `open`, and hands the popup menu it brings up to `act` as soon as it is up (while
// `open`, which may run the menu's own event loop, has not returned). Whether one came up.
bool onMenuOpenedBy(const std::function<void()>& open, const std::function<void(QMenu*)>& act) {
    struct Watch {
        bool seen = false;
        bool over = false;
        int tries = 0;
    };
    auto watch = std::make_shared<Watch>();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [watch, act, weak = std::weak_ptr<std::function<void()>>(poll)] {
        if (watch->over) return;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (++watch->tries < 2000)
                if (auto again = weak.lock()) QTimer::singleShot(1, *again);
            return;
        }
        watch->seen = true;
        act(menu);
    };
    QTimer::singleShot(0, *poll);
    open();
    watch->over = true;
    return watch->seen;
}

// Opens the verdict's context menu from the keyboard, as the menu key does, and chooses its
// item with the arrow and Return keys; returns the captions the menu offered (none when no
// menu came up).
QStringList chooseFromContextMenu(QWidget* verdict) {
    QStringList offered;
    onMenuOpenedBy(
        [verdict] {
            QWidget* focus = verdict->focusWidget() ? verdict->focusWidget() : verdict;
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                    focus->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(focus, &event);
        },
        [&offered](QMenu* menu) {
            for (QAction* a : menu->actions()) offered << a->text();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    return offered;
}

TEST(RecordCopy, CopyShortcutAndMenuItemPutTheRecordOnTheClipboard) {
    UiProgram p;
    std::string record;
    std::string byShortcut;
    std::string html;
    std::string byMenu;
    QStringList offered;
    QString hintOnArrival;
    auto steps = toInvalidGenus();
    steps.push_back({"frmInvalid", [&](QWidget* w) {
                         record = p.host.record().text();
                         QGuiApplication::clipboard()->clear();
                         QTest::keyClick(named(w, "cmdNewName"), Qt::Key_C, Qt::ControlModifier);
                         byShortcut = clipboardText();
                         html = QGuiApplication::clipboard()->mimeData()->html().toStdString();

                         QGuiApplication::clipboard()->clear();
                         offered = chooseFromContextMenu(w);
                         byMenu = clipboardText();

                         EXPECT_EQ(w->accessibleDescription(), recordCopyHint());
                         EXPECT_EQ(w->toolTip(), recordCopyHint());
                         // The window's description is heard on arrival; the control where
                         // the keyboard starts must not tell the hint a second time.
                         hintOnArrival = describedAtFocus(w);
                         p.host.endProgram();
                     }});
    EXPECT_EQ(p.runWith(steps), "");
    EXPECT_TRUE(record.starts_with("Brelin 6.0 — Melbourne Code (2012) — Genus, published 1980"))
        << record;
    EXPECT_TRUE(
        record.ends_with("THE NAME IS INVALID\nIt has no status under the code.\n"
                         "See Article 20\n"))
        << record;
    EXPECT_EQ(byShortcut, record);
    // For a word processor, a paragraph an entry, unwrapped, so that it flows to the page.
    EXPECT_NE(html.find("<p>2. Is the name: — Composed of two words without a hyphen? (Art. "
                        "20)</p>\n<p>THE NAME IS INVALID</p>\n<p>It has no status under the "
                        "code.</p>\n<p>See Article 20</p>\n"),
              std::string::npos)
        << html;
    EXPECT_EQ(offered, QStringList{"&Copy Record"});
    EXPECT_EQ(byMenu, record);
    EXPECT_TRUE(recordCopyHint().contains("Ctrl+C")) << recordCopyHint().toStdString();
    // Heard on arrival at every verdict: a few words, not a paragraph.
    EXPECT_LE(recordCopyHint().split(u' ', Qt::SkipEmptyParts).size(), 8)
        << recordCopyHint().toStdString();
    EXPECT_FALSE(hintOnArrival.contains(recordCopyHint())) << hintOnArrival.toStdString();
}

// The menu that `open` brings up: the caption of the item chosen as it comes up (empty when
// none is), after which Return takes whatever is chosen. Null when no menu came up.
std::optional<QString> menuOpenedBy(const std::function<void()>& open) {
    std::optional<QString> chosen;
    onMenuOpenedBy(open, [&chosen](QMenu* menu) {
        chosen = menu->activeAction() ? menu->activeAction()->text() : QString();
        QTest::keyClick(menu, Qt::Key_Return);
        if (menu->isVisible()) menu->close();  // Return chose nothing
    });
    return chosen;
}

// Keys as the window system hands them to a window. For the menu key the window system
// (X11) asks for a context menu from the keyboard, where the pointer is.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Menu) {
        const QPoint at(10, 10);
        QContextMenuEvent asked(QContextMenuEvent::Keyboard, at, window->mapToGlobal(at));
        QCoreApplication::sendEvent(window->windowHandle(), &asked);
        return;
    }
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyPress, key, modifiers);
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyRelease, key, modifiers);
}

// From the keyboard as in other programs: Ctrl+Insert copies the record, wherever the focus
// is on the verdict; the menu key and Shift+F10 open the context menu with Copy Record
// chosen, so that Return copies it.
TEST(RecordCopy, CopyKeysAndTheContextMenuFromTheKeyboardCopyTheRecord) {
    struct Case {
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool menu;
    };
    const Case cases[] = {
        {"cmdNewName", Qt::Key_Insert, Qt::ControlModifier, false},
        {"txtArt", Qt::Key_Insert, Qt::ControlModifier, false},
        {"cmdNewName", Qt::Key_Menu, Qt::NoModifier, true},
        {"cmdNewName", Qt::Key_F10, Qt::ShiftModifier, true},
    };
    for (const Case& c : cases) {
        UiProgram p;
        std::string record;
        std::string copied;
        std::optional<QString> chosen;
        auto steps = toInvalidGenus();
        steps.push_back({"frmInvalid", [&](QWidget* w) {
                             record = p.host.record().text();
                             named(w, c.focus)->setFocus(Qt::OtherFocusReason);
                             QGuiApplication::clipboard()->clear();
                             if (c.menu)
                                 chosen = menuOpenedBy([&] { press(w, c.key, c.modifiers); });
                             else
                                 press(w, c.key, c.modifiers);
                             copied = clipboardText();
                             p.host.endProgram();
                         }});
        const std::string what =
            std::string(c.focus) + " " + QKeySequence(c.key | c.modifiers).toString().toStdString();
        EXPECT_EQ(p.runWith(steps), "") << what;
        if (c.menu) {
            EXPECT_TRUE(chosen.has_value()) << what << ": no menu";
            EXPECT_EQ(chosen.value_or("<no menu>"), "&Copy Record") << what;
        }
        EXPECT_EQ(copied, record) << what;
    }
}

// In the reference box Copy copies what is selected there; with nothing selected it copies
// the record, as elsewhere on the verdict.
TEST(RecordCopy, SelectionInTheReferenceBoxIsCopiedAsItself) {
    UiProgram p;
    std::string selected;
    std::string unselected;
    std::string record;
    auto steps = toInvalidGenus();
    steps.push_back({"frmInvalid", [&](QWidget* w) {
                         record = p.host.record().text();
                         auto* box = named<QLineEdit>(w, "txtArt");
                         ASSERT_NE(box, nullptr);
                         box->setText("29, 30, 31");
                         box->setFocus(Qt::OtherFocusReason);
                         box->setSelection(4, 2);
                         QGuiApplication::clipboard()->clear();
                         QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                         selected = clipboardText();

                         box->deselect();
                         QGuiApplication::clipboard()->clear();
                         QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                         unselected = clipboardText();
                         p.host.endProgram();
                     }});
    EXPECT_EQ(p.runWith(steps), "");
    EXPECT_EQ(selected, "30");
    EXPECT_EQ(unselected, record);
    EXPECT_NE(record.find("See Article 20\n"), std::string::npos) << record;
}

}  // namespace
}  // namespace brelin::test
