#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dialog_builder.h"
#include "screen.h"
#include "told_screen.h"

class QDialog;
class QLayout;
class QScrollArea;
class QWidget;

namespace brelin {

// One screen's dialog, kept in step with its record: the user's actions go to the record,
// and after each of them the widgets are brought back in line with it, so the record stays
// the one truth about what the screen shows.
class ScreenView {
  public:
    explicit ScreenView(Screen& screen);
    ~ScreenView();
    ScreenView(const ScreenView&) = delete;
    ScreenView& operator=(const ScreenView&) = delete;

    Screen& screen() const { return screen_; }
    QDialog* dialog() const;

    // Shows what the record holds now, and gives the focus where the record asks for it.
    void sync();
    // The keyboard comes to the screen: at its showing, and when a help screen over it
    // closes. What it shows now is what it tells on arrival, and keeps telling where it
    // told it while the user moves about the screen.
    void arrive();
    // Before a showing: the window's place, and the focus where the keyboard starts.
    void prepareShowing();
    // The focus where the keyboard starts, unless the screen asked for it elsewhere.
    void focusKeyboardStart();

  private:
    void bind();
    void bindBox(std::size_t i);
    void bindTextBox(std::size_t i);
    void bindButton(std::size_t i);
    void update();  // the widgets from the record
    void fit();
    void resizeTo(int width, int height, QLayout* layout);
    void scrollContent();
    void tell();                     // screen readers told what the record holds now
    QWidget* keyboardStart() const;  // where the keyboard starts, as the screen stands

    Screen& screen_;
    DialogParts parts_;
    std::vector<QWidget*> controlWidgets_;  // a control's widget, the box itself for a box
    ToldScreen arrival_;                    // told as the keyboard last came to the screen
    std::vector<std::pair<std::string, char>> shown_;  // what the widgets show, as of the last sync
    bool sized_ = false;
    bool shownOnScreen_ = false;     // shown for real once: sized to the room it shows in
    QScrollArea* scroll_ = nullptr;  // the view its content scrolls in, where it needs one
    QWidget* band_ = nullptr;        // the band kept below that view
    bool syncing_ = false;
    bool focusRequested_ = false;  // the last sync put the focus where the screen asked
};

}  // namespace brelin
