#pragma once

#include <string>
#include <vector>

#include "screen.h"
#include "screen_record.h"

namespace brelin {

// A verdict as data: its coloured title and band, the notes below the title, the "See Article"
// box that shows the reference, the band's Exit caption, and what it composes at activation.
struct VerdictRecord {
    ScreenId id = ScreenId::frmCorrect;
    std::string title{};
    Rgb titleColour{};
    Rgb bandColour{};
    std::string caption{};  // empty: the screen's name
    std::vector<Control> notes{};
    std::string referenceBox{};  // the box that shows ArticleRef; empty: none
    Font referenceFont = arial(9.6);
    std::string exitCaption = "E&xit";
    Compose compose = nullptr;
};

// The verdict family: a white window with a coloured title, fixed notes, a coloured band
// at the foot with New Name and Exit, and Back in the corner.
class VerdictScreen : public Screen {
  public:
    VerdictScreen(Context& context, VerdictRecord record);
    // The reference box shows ArticleRef, then the record composes its own texts.
    void activate() override;

  private:
    std::string referenceBox_;
    Compose compose_;
};

}  // namespace brelin
