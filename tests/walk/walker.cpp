#include "walker.h"

namespace brelin::test {

namespace {

bool in(int kind, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (k == kind) return true;
    return false;
}

}  // namespace

bool mayShow(ScreenId id, int k, int y) {
    using S = ScreenId;
    switch (id) {
        case S::frmBotSplash:
        case S::frmRank:
        case S::frmPubTime:
        case S::frmCorrect:
        case S::frmIncorrect:
        case S::frmInvalid:
        case S::frmIllegit:
        case S::frmUncertainApp:
        case S::frmPub:
        case S::frmAuthAccept:
        case S::frmKnownTaxon:
        case S::frmPriority:
        case S::frmPriorNotes:
        case S::frmAuthorNotes:
            return true;
        case S::frmAutonym:
            return in(k, {4, 6, 9});
        case S::frmMisapplied:
            return k != 2;
        // status
        case S::frmProscribed:
            return in(k, {3, 5, 6}) && ((y > 1752 && y < 1793) || (y > 1882 && y < 1894));
        case S::frmConserve:
        case S::frmConserveNotes:
            return in(k, {1, 3, 4, 5, 8});
        case S::frmConserveUnlist:
            return in(k, {3, 4, 5, 8});
        case S::frmRelOrder:
            return in(k, {2, 4, 6, 9});
        // name form
        case S::frmNameOfFamLegit:
        case S::frmNameOfFamInval:
            return in(k, {1, 2});
        case S::frmNameOfGenus:
            return k == 3;
        case S::frmNameOfSubgen:
            return k == 4;
        case S::frmOrthHelp:
            return in(k, {3, 4});
        case S::frmNameOfSp:
            return k == 5;
        case S::frmNameOfInfrasp:
            return k == 6;
        case S::frmOrthSpHelp:
            return in(k, {5, 6});
        case S::frmNameOfHybGen:
        case S::frmNameOfHybGenRight:
        case S::frmNameOfHybGenCorrect:
        case S::frmHybGenHelp:
            return k == 7;
        case S::frmHybParent:
        case S::frmNameOfHybSp:
        case S::frmHybRank:
        case S::frmHybSpHelp:
            return in(k, {8, 9});
        // type repetition
        case S::frmValidPartner:
            return in(k, {3, 4, 5, 6, 8, 9});
        case S::frmIncludeType:
        case S::frmRepeat:
        case S::frmRepeatIllegit:
            return in(k, {4, 6, 9});
        case S::frmIncludeTypeFam:
        case S::frmRepeatFam:
            return k == 2;
        // valid publication
        case S::frmKindOfName:
        case S::frmDesc:
        case S::frmDesNotes:
        case S::frmCombBas:
        case S::frmCombNotes:
            return k != 7;
        case S::frmBasIllegit:
        case S::frmCombMade:
            return k > 3 && k != 7;
        case S::frmTypeRequired:
        case S::frmTypeNotes:
            return k > 2 && k != 7 && y > 1957;
        case S::frmTypeCit:
            return k > 4 && k != 7 && y > 1989;
        case S::frmDescrPiecemeal:
            return k != 7 && y > 1972;
        // homonymy
        case S::frmSuperfl:
        case S::frmSuperfBas:
            return k != 7;
        case S::frmHomoName:
            return in(k, {1, 3, 5, 7, 8});
        case S::frmHomoSub:
            return in(k, {4, 6, 9});
        case S::frmUnaware:
        case S::frmOrthVarNotes:
            return k != 2;
        // final
        case S::frmCombLegit:
            return in(k, {4, 5, 6, 8, 9});
        case S::frmDescRank:
            return in(k, {2, 4, 6, 9});
        case S::frmRelOrderVar:
            return k == 6 && y < 1890;
    }
    return false;
}

const std::vector<std::string>& awkwardYears() {
    static const std::vector<std::string> years = [] {
        std::vector<std::string> v = {"1980",   "1753",   "1752",
                                      "1752.5", "1752.6", "1753.5",
                                      "2026",   "2027",   " 1890 ",
                                      "1889",   "1792",   "1793",
                                      "1882",   "1883",   "1893",
                                      "1894",   "1763",   "1764",
                                      "1885",   "1886",   "1907",
                                      "1908",   "1911",   "1912",
                                      "1934",   "1935",   "1952",
                                      "1953",   "1957",   "1958",
                                      "1972",   "1973",   "1989",
                                      "1990",   "2000",   "2001",
                                      "2006",   "2007",   "2011",
                                      "2012",   "",       "abc",
                                      "1e3",    "0x7BC",  "1,980",
                                      "1980,0", "inf",    "nan",
                                      "-1800",  "17",     "20000",
                                      "32767",  "32768",  "-32768",
                                      "-32769", "+1900",  "1900.",
                                      ".5",     "--1",    "\xd9\xa1\xd9\xa9\xd9\xa8\xd9\xa0",
                                      "1980\t", "  ",     "9999999999999999999999"};
        v.push_back(std::string(100000, '9'));
        v.push_back(std::string(100000, ' ') + "1900");
        return v;
    }();
    return years;
}

WalkAction Walker::pick(const Screen& screen, bool allowExit) {
    std::vector<WalkAction> choices;
    for (const Control& c : screen.controls()) {
        if (!c.visible || !c.enabled) continue;
        switch (c.type) {
            case ControlType::Button:
                if (c.name == "cmdExit" && !allowExit) break;
                choices.push_back({WalkAction::Press, c.name, {}});
                break;
            case ControlType::Option:
                choices.push_back({WalkAction::Select, c.name, {}});
                break;
            case ControlType::CheckBox:
                choices.push_back({WalkAction::Tick, c.name, {}});
                break;
            case ControlType::TextBox: {
                const auto& years = awkwardYears();
                std::uniform_int_distribution<std::size_t> which(0, years.size() - 1);
                choices.push_back({WalkAction::Type, c.name, years[which(random_)]});
                break;
            }
            default:
                break;
        }
    }
    if (allowExit) {
        for (const auto& choice : choices)
            if (choice.control == "cmdExit") return choice;
    }
    if (choices.empty()) return {};
    std::uniform_int_distribution<std::size_t> which(0, choices.size() - 1);
    return choices[which(random_)];
}

void Walker::perform(Screen& screen, const WalkAction& action) {
    switch (action.kind) {
        case WalkAction::Press:
            screen.press(action.control);
            break;
        case WalkAction::Select:
            screen.setChecked(action.control, true);
            break;
        case WalkAction::Tick:
            screen.setChecked(action.control, !screen.control(action.control).checked);
            break;
        case WalkAction::Type:
            screen.setText(action.control, action.text);
            break;
    }
}

}  // namespace brelin::test
