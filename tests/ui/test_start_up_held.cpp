// What the program sets while Qt starts, given back once it stands: the temporary folder moved
// where no runtime folder is to be had, and Qt's messages of its start, held and then sent on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "start_up.h"

namespace brelin::test {
namespace {

// The environment variables a test changes, as they were, put back at its end.
class SavedEnvironment {
  public:
    explicit SavedEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names)
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~SavedEnvironment() {
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

  private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

TEST(StartUpHeld, TheTemporaryFolderIsGivenBackOnceQtStands) {
    SavedEnvironment saved{"XDG_RUNTIME_DIR", "TMPDIR", "DBUS_SESSION_BUS_ADDRESS"};
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");  // a bus: none is to be kept off
    qunsetenv("XDG_RUNTIME_DIR");
    for (const char* temp : {"/var/tmp/held", ""}) {
        if (*temp)
            qputenv("TMPDIR", temp);
        else
            qunsetenv("TMPDIR");
        QtStart start;
#ifdef Q_OS_UNIX
        EXPECT_EQ(qgetenv("TMPDIR"), "/dev/null") << "while Qt starts";
#endif
        EXPECT_TRUE(start.started());
        EXPECT_EQ(qEnvironmentVariableIsSet("TMPDIR"), *temp != '\0') << temp;
        EXPECT_EQ(qgetenv("TMPDIR"), QByteArray(temp)) << temp;
    }
}

QStringList& received() {
    static QStringList messages;
    return messages;
}

void receive(QtMsgType, const QMessageLogContext&, const QString& text) {
    received().push_back(text);
}

TEST(StartUpHeld, QtsMessagesOfItsStartGoOutOnceItStands) {
    received().clear();
    const QtMessageHandler before = qInstallMessageHandler(receive);
    {
        QtStart start;
        qWarning("said while starting");
        EXPECT_TRUE(received().isEmpty()) << "held while Qt starts";
        EXPECT_TRUE(start.started());
        EXPECT_EQ(received(), QStringList{QStringLiteral("said while starting")});
        qWarning("said once up");
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(received().size(), 2);
}

}  // namespace
}  // namespace brelin::test
