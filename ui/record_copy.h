#pragma once

#include <QString>

class QDialog;
class QMimeData;

namespace brelin {

class CheckRecord;

// What a verdict tells a screen reader on arrival (its accessible description) and a pointer
// user (its tooltip): how to copy the record of the check.
QString recordCopyHint();

// The record for the clipboard: as plain text, a line an entry, and as HTML, a paragraph an
// entry; whatever it is pasted into flows each to its own width.
QMimeData* recordForClipboard(const CheckRecord& record);

// Copy on a verdict's dialog: the platform's Copy shortcut and a context menu with one item
// put the record of the check on the clipboard. A selection in the reference box is copied
// as itself, as in any text box; nothing on the screen's look changes.
void offerRecordCopy(QDialog& dialog, const CheckRecord& record);

}  // namespace brelin
