// Faults of the Qt this is built with that the host works round. Each test shows the fault
// in plain Qt, without the host's mending: when one fails, this Qt no longer has the fault,
// and the workaround its comment names can go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <vector>

namespace brelin::test {
namespace {

struct Search {
    const char* widget;    // the plain widget whose description is asked
    const char* boundary;  // what is searched for at the end of its text
};

const Search kSearches[] = {
    {"line-edit", "word"},
    {"line-edit", "sentence"},
    {"label", "word"},
    {"label", "sentence"},
};

// The processor time a process has spent, in clock ticks, from the kernel's account of it;
// 0 for a process that has ended.
long processorTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which stands in parentheses and may hold blanks:
    // the user and system times are the twelfth and thirteenth of them.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : 0;
}

// Qt 6.4's search for the word or sentence at the very end of a line edit's or a label's
// text never returns; the host's text box and reference caption answer it themselves
// (ui/accessibility.cpp, atTheEnd). Asked in child processes, which are ended after the
// wait: a search that Qt answers takes no time once the child has started it.
TEST(QtWorkarounds, QtStillNeverAnswersASearchAtTheEndOfAText) {
    std::vector<std::unique_ptr<QProcess>> children;
    for (const Search& s : kSearches) {
        auto child = std::make_unique<QProcess>();
        child->start(QStringLiteral(BRELIN_UI_CHILD),
                     {QStringLiteral("search-at-the-end"), QString::fromLatin1(s.boundary),
                      QString::fromLatin1(s.widget)});
        children.push_back(std::move(child));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        QProcess& child = *children[i];
        SCOPED_TRACE(std::string(kSearches[i].boundary) + " at the end of a " +
                     kSearches[i].widget);
        ASSERT_TRUE(child.waitForStarted(60000));
        while (!child.canReadLine() && child.waitForReadyRead(60000)) {
        }
        EXPECT_EQ(child.readLine().trimmed(), "asking");
    }
    // Each child asks, then either answers at once or searches on. It has searched long
    // enough once it has spent a third of a second of processor time past its question, far
    // more than an answered search takes, however busy the machine is.
    const long enough = sysconf(_SC_CLK_TCK) / 3;
    std::vector<long> asked;
    for (const auto& child : children) asked.push_back(processorTicks(child->processId()));
    QDeadlineTimer deadline(60000);
    auto settled = [&](std::size_t i) {
        const QProcess& child = *children[i];
        return child.state() == QProcess::NotRunning ||
               processorTicks(child.processId()) - asked[i] >= enough;
    };
    for (std::size_t i = 0; i < children.size(); ++i)
        while (!settled(i) && !deadline.hasExpired()) QTest::qWait(10);
    for (std::size_t i = 0; i < children.size(); ++i) {
        QProcess& child = *children[i];
        // A child that answered has ended, and waiting for its end then says false.
        const bool answered = child.state() == QProcess::NotRunning || child.waitForFinished(10);
        EXPECT_FALSE(answered) << kSearches[i].boundary << " at the end of a "
                               << kSearches[i].widget << ": Qt answered "
                               << child.readAll().trimmed().toStdString();
        if (!answered) {
            child.kill();
            child.waitForFinished(10000);
        }
    }
}

// Qt 6.4 answers a new push button's posted polish request in the event loop of its
// window's showing, and the button then asks its row's layout again: a dialog laid out
// before it was shown is laid out a second time after its first paint. The dialog builder
// answers the requests before the layout (ui/dialog_builder.cpp, answerPolishRequests).
// How many layout requests a plain dialog of a question and two push buttons, laid out and
// then shown, has after its first paint.
int layoutRequestsAfterTheFirstPaint(bool polishFirst) {
    struct Watch : QObject {
        QWidget* dialog = nullptr;
        bool painted = false;
        int lateRequests = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (!o->isWidgetType()) return false;
            auto* w = static_cast<QWidget*>(o);
            if (w != dialog && !dialog->isAncestorOf(w)) return false;
            if (e->type() == QEvent::Paint && w == dialog && !painted) {
                painted = true;
                QTimer::singleShot(0, dialog, [this] { dialog->hide(); });
            }
            if (e->type() == QEvent::LayoutRequest && painted) ++lateRequests;
            return false;
        }
    };
    QDialog dlg;
    auto* column = new QVBoxLayout(&dlg);
    column->addWidget(new QLabel(QStringLiteral("A question?")));
    auto* row = new QHBoxLayout;
    row->addWidget(new QPushButton(QStringLiteral("&Yes")));
    row->addWidget(new QPushButton(QStringLiteral("&No")));
    column->addLayout(row);
    if (polishFirst) {
        QCoreApplication::sendPostedEvents(&dlg, QEvent::PolishRequest);
        for (QWidget* w : dlg.findChildren<QWidget*>())
            QCoreApplication::sendPostedEvents(w, QEvent::PolishRequest);
    }
    row->activate();
    column->activate();
    dlg.resize(column->totalSizeHint());
    Watch watch;
    watch.dialog = &dlg;
    qApp->installEventFilter(&watch);
    dlg.show();
    const bool hidden = QTest::qWaitFor([&] { return !dlg.isVisible(); }, 10000);
    QCoreApplication::sendPostedEvents();
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(hidden && watch.painted);
    return watch.lateRequests;
}

// Qt 6.4 answers a new push button's posted polish request in the event loop of its
// window's showing, and the button then asks its row's layout again: a dialog laid out
// before it was shown is laid out a second time after its first paint. The dialog builder
// answers the requests before the layout (ui/dialog_builder.cpp, answerPolishRequests),
// which leaves nothing to do after the paint.
TEST(QtWorkarounds, QtStillLaysADialogOutAgainAfterItsFirstPaint) {
    EXPECT_GT(layoutRequestsAfterTheFirstPaint(false), 0);
    EXPECT_EQ(layoutRequestsAfterTheFirstPaint(true), 0);
}

// Qt moves an option's focus by arrow to the nearest option on the screen in the arrow's
// direction, in every Qt 6 so far: Down at the foot of a column goes nowhere. The host
// moves through an option group in reading order (ui/option_groups.cpp, ReadingOrderKeys).
TEST(QtWorkarounds, QtStillMovesThroughOptionsByWhereTheyStand) {
    QWidget window;
    auto* grid = new QGridLayout(&window);
    QButtonGroup group;
    QRadioButton* options[4];
    for (int i = 0; i < 4; ++i) {
        options[i] = new QRadioButton(QStringLiteral("Option %1").arg(i + 1));
        grid->addWidget(options[i], i % 2, i / 2);  // two columns of two
        group.addButton(options[i]);
    }
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    options[0]->setChecked(true);
    options[0]->setFocus();
    QTest::keyClick(options[0], Qt::Key_Down);
    EXPECT_EQ(window.focusWidget(), options[1]);  // down the column
    QTest::keyClick(options[1], Qt::Key_Down);
    EXPECT_EQ(window.focusWidget(), options[1]);  // at its foot, and not on to the next
    window.hide();
}

// Qt tells a plain QFrame as a frame, which screen readers take for a window of its own, in
// every Qt 6 so far. The host tells its grounds as plain containers (ui/accessibility.h,
// Backdrop).
TEST(QtWorkarounds, QtStillTellsAPlainFrameAsAFrame) {
    QFrame ground;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&ground);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Border);
}

}  // namespace
}  // namespace brelin::test
