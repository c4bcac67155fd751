#pragma once

#include <string>
#include <string_view>

namespace brelin {

// The few words a host shows of its own, not of any screen's record, written once so that
// every host shows the same.

// The program's name: the title of its one message box, and the name it gives the desktop.
inline constexpr std::string_view kProgramName = "Brelin";
// The message box's one button.
inline constexpr std::string_view kMessageButton = "OK";
// The verdicts' context menu's one item; '&' marks its access key.
inline constexpr std::string_view kCopyRecordItem = "&Copy Record";

// Told on every verdict, so said in a few words; the context menu says the rest. `copyKeys`
// is the platform's own name of its Copy keys ("Ctrl+C", or "⌘C" on a Mac).
inline std::string recordCopyHint(std::string_view copyKeys) {
    return std::string(copyKeys) + " copies the record of this check.";
}

}  // namespace brelin
