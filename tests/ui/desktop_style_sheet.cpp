// The screens under a style sheet that the desktop sets on every program through qt6ct
// (`stylesheets=` in qt6ct.conf): a program of its own, since the platform theme is chosen
// before the application object is made. The sheet is a dark one that also takes the
// outline off unticked boxes and unchosen options; every look of every screen must stay as
// it was drawn before the desktop's settings came in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "application.h"
#include "every_look.h"
#include "qt_driver.h"

namespace brelin::test {
namespace {

// Counts the widgets told of a new style: an application style sheet set or taken off.
class Restyles : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += event->type() == QEvent::StyleChange && watched->isWidgetType();
        return false;
    }
    int count = 0;
};

std::vector<QImage> everyPicture() {
    std::vector<QImage> pictures;
    UiProgram p;
    forEveryLook(p, [&](Screen&, QDialog* dlg, const tools::Variant&) {
        pictures.push_back(dlg->grab().toImage());
    });
    return pictures;
}

TEST(DesktopStyleSheet, ScreensKeepTheirLook) {
    // qt6ct hands its style sheet over from the event loop, once the application object
    // stands: the looks drawn until then are the screens' own.
    Restyles restyles;
    qApp->installEventFilter(&restyles);
    QWidget widget;  // one to be told
    const std::vector<QImage> before = everyPicture();
    ASSERT_EQ(restyles.count, 0) << "the desktop's settings came in before the first pictures";
    ASSERT_TRUE(QTest::qWaitFor([&] { return restyles.count > 0; }, 10000))
        << "qt6ct handed over no style sheet";
    EXPECT_TRUE(QTest::qWaitFor([] { return qApp->styleSheet().isEmpty(); }, 10000))
        << "the desktop's style sheet stands: " << qApp->styleSheet().toStdString();
    EXPECT_EQ(qApp->style()->name().toStdString(), "fusion");
    const std::vector<QImage> after = everyPicture();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += after[i] != before[i];
    EXPECT_EQ(changed, 0) << "of " << before.size() << " looks";
    qApp->removeEventFilter(&restyles);
}

}  // namespace
}  // namespace brelin::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir config;
    if (!config.isValid()) return 2;
    const QString sheet = config.filePath(QStringLiteral("desktop.qss"));
    QFile qss(sheet);
    if (!qss.open(QIODevice::WriteOnly)) return 2;
    qss.write(
        "QWidget { background: #202020; color: #d8d8d8; }\n"
        "QCheckBox::indicator:unchecked, QRadioButton::indicator:unchecked {\n"
        "  border: none; background: transparent; image: none; }\n");
    qss.close();
    QDir(config.path()).mkpath(QStringLiteral("qt6ct"));
    QFile conf(config.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    if (!conf.open(QIODevice::WriteOnly)) return 2;
    conf.write("[Interface]\nstylesheets=" + sheet.toUtf8() + "\n");
    conf.close();
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // What the program sets on its application object, before its first screen.
    brelin::setUpApplication(application);
    ::testing::UnitTest::GetInstance()->listeners().Append(new brelin::test::NoWindowLeftOpen);
    return RUN_ALL_TESTS();
}
