#include "record_copy.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>

#include "check_record.h"
#include "host_texts.h"
#include "screen_style.h"

namespace brelin {

namespace {

// The platform's Copy keys, and Ctrl+Insert, which copies in other programs on every desktop.
QList<QKeySequence> copyKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Copy);
    const QKeySequence insert(Qt::CTRL | Qt::Key_Insert);
    if (!keys.contains(insert)) keys.append(insert);
    return keys;
}

// A text box takes the Copy shortcut for itself, so the dialog's never fires while the box
// has the focus. With text selected the box copies it, as everywhere; with nothing
// selected Copy would do nothing there, so it copies the record as it does on the rest of
// the verdict.
class CopyInTextBox : public QObject {
  public:
    CopyInTextBox(QAction* copy, QObject* parent) : QObject(parent), copy_(copy) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->hasSelectedText()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!copyKeys().contains(QKeySequence(key->keyCombination()))) return false;
        copy_->trigger();
        return true;
    }

  private:
    QAction* copy_;
};

// The verdict's context menu, of its one item. Opened from the keyboard (the menu key, or
// Shift+F10 as in other programs) it comes with the item chosen, so that Return takes it.
class CopyMenu : public QObject {
  public:
    CopyMenu(QAction* copy, QDialog& dialog) : QObject(&dialog), copy_(copy) {
        dialog.installEventFilter(this);
        auto* open = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &dialog);
        QObject::connect(open, &QShortcut::activated, &dialog, [&dialog] {
            QWidget* at = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            const QPoint middle = at->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, at->mapToGlobal(middle));
            QCoreApplication::sendEvent(at, &event);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return false;
        auto* asked = static_cast<QContextMenuEvent*>(event);
        QMenu menu(static_cast<QWidget*>(watched));
        menu.addAction(copy_);
        if (asked->reason() == QContextMenuEvent::Keyboard) menu.setActiveAction(copy_);
        menu.exec(asked->globalPos());
        return true;
    }

  private:
    QAction* copy_;
};

}  // namespace

QString recordCopyHint() {
    const QString keys = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    return toQString(brelin::recordCopyHint(keys.toStdString()));
}

QMimeData* recordForClipboard(const CheckRecord& record) {
    auto* data = new QMimeData;
    data->setText(toQString(record.text()));
    data->setHtml(toQString(record.html()));
    return data;
}

void offerRecordCopy(QDialog& dialog, const CheckRecord& record) {
    auto* copy = new QAction(toQString(kCopyRecordItem), &dialog);
    copy->setObjectName(QStringLiteral("actCopyRecord"));
    copy->setShortcuts(copyKeys());
    copy->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, &dialog, [&record] {
        QGuiApplication::clipboard()->setMimeData(recordForClipboard(record));
    });
    dialog.addAction(copy);
    new CopyMenu(copy, dialog);

    const QString hint = recordCopyHint();
    dialog.setAccessibleDescription(hint);
    dialog.setToolTip(hint);

    auto* inBox = new CopyInTextBox(copy, &dialog);
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) box->installEventFilter(inBox);
}

}  // namespace brelin
