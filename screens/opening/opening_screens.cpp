#include "frm_bot_splash.h"
#include "frm_pub_time.h"
#include "frm_rank.h"
#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makeOpeningScreen(ScreenId id, Context& context) {
    switch (id) {
        case ScreenId::frmBotSplash:
            return std::make_unique<frmBotSplash>(context);
        case ScreenId::frmRank:
            return std::make_unique<frmRank>(context);
        case ScreenId::frmPubTime:
            return std::make_unique<frmPubTime>(context);
        default:
            return nullptr;
    }
}

}  // namespace brelin
