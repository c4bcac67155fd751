#pragma once

#include <cstdint>
#include <string>

#include "kind_of_name.h"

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

// Sets RankKind with the two words that follow from it: NameTerm is "epithet" for an
// epithet and "name" otherwise; ParentTerm is "family" at family rank, "genus" for a
// subdivision of a genus, a species and a hybrid species, "species" for the rest (genera
// get "species": it names the partner's rank).
void setKindOfName(ChecklistState& state, std::int16_t kind);

// The program's own instance; tests make their own.
ChecklistState& processState();

}  // namespace brelin
