#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host.h"
#include "screen.h"

class QDialog;
class QFont;
class QImage;
class QWidget;

namespace brelin {

// Draws any screen record as a QDialog: one dialog per screen, built at its first showing
// and afterwards only hidden. Widgets carry their control's name as objectName. After
// every user action the dialog is brought back in line with its record, so the record
// stays the one truth about what the screen shows.
class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;

    void endProgram() override;
    bool ended() const override { return ended_; }
    void message(const std::string& text) override;

    // The dialog of a screen, or null when it has not been shown yet.
    QDialog* dialog(ScreenId id) const;
    int dialogsBuilt() const;
    // How many modal showings (screens and message boxes) have begun; lets a driver tell a
    // screen shown again from one still up.
    int showings() const { return showings_; }

    // Lays the screen's dialog out as its record stands (building it if need be) without
    // showing it, for pictures and layout checks.
    QDialog* layOut(Screen& screen);
    QImage picture(Screen& screen);

protected:
    void runModal(Screen& screen) override;
    void hideScreen(Screen& screen) override;
    void refresh(Screen& screen) override;

private:
    struct View;
    View& viewFor(Screen& screen);
    void build(View& view);
    void sync(View& view);
    void update(View& view);  // the widgets from the record
    void fit(View& view);

    std::array<std::unique_ptr<View>, kScreenCount> views_;
    std::vector<QDialog*> endedShowings_;  // dialogs hidden since the last showing began
    bool ended_ = false;
    int showings_ = 0;
};

// The toolkit's font for a screen font: Arial maps to its metric-compatible face, Bookman
// Old Style to the nearest serif.
QFont toQFont(const Font& font);

}  // namespace brelin
