#pragma once

#include "screen.h"

namespace brelin {

// What the seven verdicts share: a white window with a coloured title, fixed notes, a
// coloured band at the foot with New Name and Exit, and Back in the corner.
class VerdictScreen : public Screen {
  public:
    void cmdBack();
    void cmdNewName();
    void cmdExit();

  protected:
    VerdictScreen(Context& context, ScreenId id, std::string titleText, Rgb titleColour,
                  Rgb bandColour);
    void note(std::string name, std::string text, Font font = arial(9.6));
    // "See Article" and the borderless box that holds ArticleRef.
    void articleBox(std::string boxName, Font labelFont = arial(9.6));
    // The band's buttons; added last so that they follow the notes in the Tab order.
    void bandButtons(std::string exitCaption = "E&xit");
};

}  // namespace brelin
