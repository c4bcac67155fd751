#pragma once

#include <QString>
#include <functional>
#include <string>

class QDialog;

namespace brelin {

// What a verdict tells a screen reader on arrival (its accessible description) and a pointer
// user (its tooltip): how to copy the record of the check.
QString recordCopyHint();

// Copy on a verdict's dialog: the platform's Copy shortcut and a context menu with one item
// put the record of the check on the clipboard as plain text. A selection in the reference
// box is copied as itself, as in any text box; nothing on the screen's look changes.
void offerRecordCopy(QDialog& dialog, std::function<std::string()> recordText);

}  // namespace brelin
