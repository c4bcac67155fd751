#pragma once

#include <vector>

#include "scripted_host.h"

namespace brelin::bench {

// The species of 1980 with every answer passing, from the title to the Correct verdict,
// then Exit.
std::vector<test::Answer> speciesRoad();
// The road with the most screens: an infraspecific hybrid of 2026, an original name.
std::vector<test::Answer> longestRoad();
// One name of the species road from the rank screen to New Name on the Correct verdict.
std::vector<test::Answer> speciesName();

}  // namespace brelin::bench
