#include "start_up.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef BRELIN_XCB
#include <xcb/xcb.h>

#include <fstream>
#endif

namespace brelin {

namespace {

#ifdef BRELIN_XCB
// A bus that a session started through X11 autolaunch: its address is a property of the
// window that owns the X selection named after the user and the machine, as the bus
// library's autolaunch finds it. Read here, without the helper program the library would
// run for it, which starts a bus where it finds none.
QByteArray autolaunchedBus() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return {};
    std::string machine;
    for (const char* file : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        std::ifstream in(file);
        if (in >> machine && !machine.empty()) break;
    }
    const passwd* user = getpwuid(getuid());
    if (machine.empty() || !user || !user->pw_name) return {};
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    QByteArray address;
    if (!xcb_connection_has_error(x)) {
        const auto atom = [x](const QByteArray& name) -> xcb_atom_t {
            // Only an atom that exists: a selection never asked for has no owner.
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                x, xcb_intern_atom(x, 1, static_cast<uint16_t>(name.size()), name.constData()),
                nullptr);
            const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            free(reply);
            return found;
        };
        const xcb_atom_t selection = atom(QByteArray("_DBUS_SESSION_BUS_SELECTION_") +
                                          user->pw_name + '_' + machine.c_str());
        const xcb_atom_t property = atom("_DBUS_SESSION_BUS_ADDRESS");
        xcb_window_t owner = XCB_WINDOW_NONE;
        if (selection != XCB_ATOM_NONE && property != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* reply =
                xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, selection), nullptr);
            if (reply) owner = reply->owner;
            free(reply);
        }
        if (owner != XCB_WINDOW_NONE) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                x, xcb_get_property(x, 0, owner, property, XCB_ATOM_STRING, 0, 1024), nullptr);
            if (reply && reply->format == 8 && reply->bytes_after == 0)
                address = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                     xcb_get_property_value_length(reply));
            free(reply);
        }
    }
    xcb_disconnect(x);
    // The property may carry the string's end with it.
    if (const auto end = address.indexOf('\0'); end >= 0) address.truncate(end);
    return address;
}
#endif

// The program stores nothing and starts nothing, also on a desktop without a session bus
// or a runtime folder. With no bus to be found, the bus library would launch one (a daemon
// left running after Exit, a folder in the home); the program goes without one there, and
// so without what only a bus would bring (a screen reader finds it through the bus). A bus
// that X11 autolaunch started is found as the library would, and taken. With no runtime
// folder, Qt makes one in the temporary folder when it looks there for a sandbox's marker;
// while Qt starts, the temporary folder is a place where none can be made. Both belong to
// Unix desktops; elsewhere there is nothing to leave.
class LeaveNoTrace {
  public:
    LeaveNoTrace() {
#ifdef Q_OS_UNIX
        // An address that asks for autolaunch names no bus: the library would run its helper,
        // which starts one where it finds none. The bus is looked for as with no address.
        if (qgetenv("DBUS_SESSION_BUS_ADDRESS").startsWith("autolaunch:"))
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (!hasSessionBus()) {
            QByteArray address;
#ifdef BRELIN_XCB
            address = autolaunchedBus();
#endif
            qputenv("DBUS_SESSION_BUS_ADDRESS", address.isEmpty() ? "disabled:" : address);
        }
        if (!hasRuntimeFolder()) {
            hadTemp_ = qEnvironmentVariableIsSet("TMPDIR");
            temp_ = qgetenv("TMPDIR");
            qputenv("TMPDIR", "/dev/null");
            // A runtime folder named but not there, or named by a relative path, Qt would
            // make: while Qt starts, none is named.
            runtime_ = qgetenv("XDG_RUNTIME_DIR");
            hadRuntime_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
            qunsetenv("XDG_RUNTIME_DIR");
            tempMoved_ = true;
        }
#endif
    }
    // Once Qt has started: the temporary and runtime folders as they were.
    void started() {
        if (!tempMoved_) return;
        if (hadTemp_)
            qputenv("TMPDIR", temp_);
        else
            qunsetenv("TMPDIR");
        if (hadRuntime_) qputenv("XDG_RUNTIME_DIR", runtime_);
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
    bool hadTemp_ = false, hadRuntime_ = false;
    QByteArray temp_, runtime_;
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

// A platform that QT_QPA_PLATFORM names but no installed plugin provides: Qt says only that
// it could not open a display. Where the variable names no installed platform at all, the
// program names the missing plugins, and where an X display is named, goes there instead: a
// session may set the variable for every program, some of which it cannot serve.
class PlatformAsked {
  public:
    PlatformAsked() {
#ifdef Q_OS_UNIX  // where plugins are found as below, and an X display may stand in
        asked_ = qgetenv("QT_QPA_PLATFORM");
        if (asked_.trimmed().isEmpty()) return;
        const QStringList installed = installedPlatforms();
        for (const QString& entry :
             QString::fromLocal8Bit(asked_).split(u';', Qt::SkipEmptyParts)) {
            const QString name = entry.section(u':', 0, 0).trimmed();
            if (installed.contains(name, Qt::CaseInsensitive)) {
                missing_.clear();  // Qt takes it, or says why it cannot
                return;
            }
            if (!name.isEmpty()) missing_ += name;
        }
        if (missing_.isEmpty()) return;
        if (!qEnvironmentVariableIsEmpty("DISPLAY") &&
            installed.contains(QStringLiteral("xcb"), Qt::CaseInsensitive)) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            toX_ = true;
        }
#endif
    }
    // Once Qt has started: the variable as it was, and where the program went instead.
    void started() {
        if (toX_) {
            qputenv("QT_QPA_PLATFORM", asked_);
            std::fprintf(stderr, "Brelin: %s; drawing on the X display \"%s\" instead\n",
                         qUtf8Printable(missingWords()), qgetenv("DISPLAY").constData());
            std::fflush(stderr);
            toX_ = false;
        }
        missing_.clear();
    }
    bool wentToX() const {
        return toX_;
    }
    static PlatformAsked*& current() {
        static PlatformAsked* asked = nullptr;
        return asked;
    }
    // What was missing, in words, or nothing.
    QString missingWords() const {
        if (missing_.isEmpty()) return {};
        QStringList quoted;
        bool wayland = false;
        for (const QString& name : missing_) {
            quoted += u'"' + name + u'"';
            wayland = wayland || name.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
        }
        QString words = missing_.size() == 1
                            ? QStringLiteral("the Qt platform plugin %1 is not installed")
                            : QStringLiteral("none of the Qt platform plugins %1 is installed");
        words = words.arg(quoted.join(QLatin1String(", ")));
        if (wayland) words += QStringLiteral(" (Debian's package qt6-wayland provides Wayland)");
        return words;
    }

  private:
    // The platforms the installed plugins provide, where Qt looks for them: the folder
    // QT_QPA_PLATFORM_PLUGIN_PATH names, "platforms" in each of QT_PLUGIN_PATH's folders,
    // Qt's own and the program's.
    static QStringList installedPlatforms() {
        QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                                  .split(QDir::listSeparator(), Qt::SkipEmptyParts);
        QStringList roots =
            qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
        roots += QLibraryInfo::path(QLibraryInfo::PluginsPath);
        roots +=
            QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
        for (const QString& root : roots) folders += root + QStringLiteral("/platforms");
        QStringList keys;
        for (const QString& folder : folders) {
            for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
                const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
                if (!meta.value(QLatin1String("IID"))
                         .toString()
                         .startsWith(QLatin1String(
                             "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
                    continue;
                for (const QJsonValue key : meta.value(QLatin1String("MetaData"))
                                                .toObject()
                                                .value(QLatin1String("Keys"))
                                                .toArray())
                    keys += key.toString();
            }
        }
        return keys;
    }

    QByteArray asked_;
    QStringList missing_;
    bool toX_ = false;
};

QString noDisplayOpened() {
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

QString noDisplayLine() {
    const PlatformAsked* asked = PlatformAsked::current();
    const QString missing = asked ? asked->missingWords() : QString();
    if (!missing.isEmpty() && !asked->wentToX())
        return QStringLiteral("no display could be opened: ") + missing;
    const QString cause = missing.isEmpty() ? QString() : missing + QStringLiteral(", and ");
    return cause + noDisplayOpened();
}

// Qt opens a display of fewer colours than it draws in (a 256-colour one), shows blank
// windows on it and crashes at the first picture it paints. Such a display is told in one
// line, as one that cannot be opened is; none when the display is one Qt draws on.
QString undrawableLine() {
    constexpr int kLeastDepth = 15;  // 32,768 colours, the fewest Qt's pictures take
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return QStringLiteral("no screen to draw on was found");
    const int depth = screen->depth();
    if (depth >= kLeastDepth) return {};
    const QString display =
        QGuiApplication::platformName() == QLatin1String("xcb")
            ? QStringLiteral("the X display \"%1\"").arg(qEnvironmentVariable("DISPLAY"))
            : QStringLiteral("the display");
    return QStringLiteral("%1 has %2-bit colour; the screens need %3-bit colour or more")
        .arg(display)
        .arg(depth)
        .arg(kLeastDepth);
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
    PlatformAsked platform;
    QtMessageHandler usual = nullptr;
};

QtStart::QtStart() : held_(new Held) {
    PlatformAsked::current() = &held_->platform;
    held_->usual = qInstallMessageHandler(holdWhileStarting);
}

QtStart::~QtStart() {
    release();
}

bool QtStart::started() {
    if (!held_) return true;
    const QString undrawable = undrawableLine();
    if (!undrawable.isEmpty()) {
        heldMessages().clear();
        std::fprintf(stderr, "Brelin: %s\n", qUtf8Printable(undrawable));
        std::fflush(stderr);
    }
    release();
    return undrawable.isEmpty();
}

void QtStart::release() {
    if (!held_) return;
    qInstallMessageHandler(held_->usual);
    held_->noTrace.started();
    sendHeldMessages();
    held_->platform.started();
    PlatformAsked::current() = nullptr;
    held_.reset();
}

}  // namespace brelin
