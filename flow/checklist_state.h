#pragma once

#include <cstdint>
#include <string>

namespace brelin {

// How the last screen was left. Stored as a 16-bit code, as the flow compares it.
enum class NavResult : std::int16_t { Forward = 0, Again = 1, Back = 2 };

// The one record shared by the flow and every screen. Nothing in it is ever saved.
struct ChecklistState {
    std::int16_t RankKind = 0;
    std::int16_t PubYear = 0;
    std::string ArticleRef;
    std::string ParentTerm;
    std::string NameTerm;
    bool IsOriginalName = false;
    bool RankMisplaced = false;
    bool IsSuperfluous = false;
    brelin::NavResult NavResult = brelin::NavResult::Forward;
    bool InfraEpithetFailed = false;
    bool CheckEnded = false;
};

// Sets RankKind with the two words that follow from it: NameTerm is "name" for kinds 1,
// 2, 3 and 7 and "epithet" otherwise; ParentTerm is "family" for 1 and 2, "genus" for 4,
// 5 and 8, "species" for the rest (genera get "species": it names the partner's rank).
void setKindOfName(ChecklistState& state, std::int16_t kind);

// The program's own instance; tests make their own.
ChecklistState& processState();

}  // namespace brelin
