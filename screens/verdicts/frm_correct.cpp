#include "screen_records.h"

namespace brelin::records {

VerdictRecord frmCorrect() {
    return {.id = ScreenId::frmCorrect,
            .title = "THE NAME IS CORRECT",
            .titleColour = Rgb{0, 192, 0},
            .bandColour = Rgb{0, 255, 0},
            .exitCaption = "&Exit"};
}

}  // namespace brelin::records
