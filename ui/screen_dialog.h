#pragma once

#include <QCloseEvent>
#include <QDialog>

namespace brelin {

// A dialog that the window manager, Escape and Alt+F4 cannot close: its buttons are the
// only way out, and only the host ends its showing.
class ScreenDialog : public QDialog {
  public:
    using QDialog::QDialog;
    void reject() override {}

  protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    void showEvent(QShowEvent* event) override;
};

}  // namespace brelin
