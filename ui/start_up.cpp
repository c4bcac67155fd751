#include "start_up.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace brelin {

namespace {

// The program stores nothing and starts nothing, also on a desktop without a session bus
// or a runtime folder. With no bus to be found, the bus library would launch one (a daemon
// left running after Exit, a folder in the home); the program goes without one there, and
// so without what only a bus would bring (a screen reader finds it through the bus). With
// no runtime folder, Qt makes one in the temporary folder when it looks there for a
// sandbox's marker; while Qt starts, the temporary folder is a place where none can be made.
// Both belong to Unix desktops; elsewhere there is nothing to leave.
class LeaveNoTrace {
  public:
    LeaveNoTrace() {
#ifdef Q_OS_UNIX
        if (!hasSessionBus()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        if (!hasRuntimeFolder()) {
            hadTemp_ = qEnvironmentVariableIsSet("TMPDIR");
            temp_ = qgetenv("TMPDIR");
            qputenv("TMPDIR", "/dev/null");
            tempMoved_ = true;
        }
#endif
    }
    // Once Qt has started: the temporary folder as it was.
    void started() {
        if (!tempMoved_) return;
        if (hadTemp_)
            qputenv("TMPDIR", temp_);
        else
            qunsetenv("TMPDIR");
        tempMoved_ = false;
    }
    // What Qt says of the runtime folder it could not make where it was not to make one.
    static bool aboutItself(const QString& message) {
        return message.contains(QLatin1String("/dev/null/runtime-"));
    }

  private:
#ifdef Q_OS_UNIX
    static bool hasSessionBus() {
        if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
        // The bus library's own next place: the user's bus in the runtime folder.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        struct stat info {};
        return runtime.startsWith('/') && stat((runtime + "/bus").constData(), &info) == 0 &&
               S_ISSOCK(info.st_mode);
    }
    static bool hasRuntimeFolder() {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        struct stat info {};
        return runtime.startsWith('/') && stat(runtime.constData(), &info) == 0 &&
               S_ISDIR(info.st_mode);
    }
#endif

    bool tempMoved_ = false;
    bool hadTemp_ = false;
    QByteArray temp_;
};

// Qt ends a program whose display cannot be opened by aborting, with a core dump and
// advice to reinstall. While Qt starts, its messages are held back: a display that cannot
// be opened is told in one line, naming it, and the program ends with status 1; once Qt is
// up, what it said goes out as it would have.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

// The platforms Qt tried, from its own words: `Could not load the Qt platform plugin "xcb"`.
QString lastPlatformTried() {
    QString platform;
    for (const HeldMessage& m : heldMessages()) {
        const QString key = QStringLiteral("platform plugin \"");
        const auto at = m.text.indexOf(key);
        if (at < 0) continue;
        const auto begin = at + key.size();
        const auto end = m.text.indexOf(u'"', begin);
        if (end > begin) platform = m.text.mid(begin, end - begin);
    }
    if (platform.isEmpty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(u';', 0, 0);
    return platform.isEmpty() ? QStringLiteral("xcb") : platform;
}

QString noDisplayLine() {
    const QString platform = lastPlatformTried();
    if (platform == QLatin1String("xcb")) {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return QStringLiteral("no X display could be opened: DISPLAY is not set");
        return QStringLiteral("the X display \"%1\" could not be opened").arg(display);
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (display.isEmpty()) display = QStringLiteral("wayland-0");
        return QStringLiteral("the Wayland display \"%1\" could not be opened").arg(display);
    }
    return QStringLiteral("no display could be opened through the \"%1\" platform").arg(platform);
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Brelin: %s\n", qUtf8Printable(noDisplayLine()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (LeaveNoTrace::aboutItself(text)) return;
    heldMessages().push_back({type, context.file ? context.file : "",
                              context.function ? context.function : "",
                              context.category ? context.category : "", context.line, text});
}

void sendHeldMessages() {
    for (const HeldMessage& m : heldMessages()) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    heldMessages().clear();
}

}  // namespace

struct QtStart::Held {
    LeaveNoTrace noTrace;
    QtMessageHandler usual = nullptr;
};

QtStart::QtStart() : held_(new Held) {
    held_->usual = qInstallMessageHandler(holdWhileStarting);
}

QtStart::~QtStart() {
    if (held_) started();
}

void QtStart::started() {
    if (!held_) return;
    qInstallMessageHandler(held_->usual);
    held_->noTrace.started();
    sendHeldMessages();
    held_.reset();
}

}  // namespace brelin
