#pragma once

#include <vector>

#include "screen_id.h"

namespace brelin::test {

// A text or box that an answer brings up while its screen is up, and the answer that takes
// it away again.
struct Appearing {
    ScreenId screen;
    const char* choice;              // the option that brings it up
    const char* undo;                // the option that takes it away
    std::vector<const char*> shown;  // what comes up: labels, or a box
};

inline const std::vector<Appearing>& appearingTexts() {
    static const std::vector<Appearing> rows = {
        {ScreenId::frmRank, "optFamily", "optGenus", {"lblNote"}},
        {ScreenId::frmDescrPiecemeal, "opt2", "opt1", {"chk1"}},
        {ScreenId::frmBasIllegit, "optIllegit", "optLegit", {"lbl1", "lbl2"}},
    };
    return rows;
}

}  // namespace brelin::test
