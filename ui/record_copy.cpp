#include "record_copy.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>

#include "check_record.h"

namespace brelin {

namespace {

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
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
        copy_->trigger();
        return true;
    }

  private:
    QAction* copy_;
};

}  // namespace

QString recordCopyHint() {
    const QString keys = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    // Heard on every verdict, so said in a few words; the context menu says the rest.
    return QStringLiteral("%1 copies the record of this check.").arg(keys);
}

QMimeData* recordForClipboard(const CheckRecord& record) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
    for (const std::string& entry : record.entries())
        html += QStringLiteral("<p>") + QString::fromStdString(entry).toHtmlEscaped() +
                QStringLiteral("</p>\n");
    html += QStringLiteral("</body></html>\n");
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(record.text()));
    data->setHtml(html);
    return data;
}

void offerRecordCopy(QDialog& dialog, const CheckRecord& record) {
    auto* copy = new QAction(QStringLiteral("&Copy Record"), &dialog);
    copy->setObjectName(QStringLiteral("actCopyRecord"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, &dialog, [&record] {
        QGuiApplication::clipboard()->setMimeData(recordForClipboard(record));
    });
    dialog.addAction(copy);
    dialog.setContextMenuPolicy(Qt::ActionsContextMenu);

    const QString hint = recordCopyHint();
    dialog.setAccessibleDescription(hint);
    dialog.setToolTip(hint);

    auto* inBox = new CopyInTextBox(copy, &dialog);
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) box->installEventFilter(inBox);
}

}  // namespace brelin
