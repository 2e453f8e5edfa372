// For diagnostics: the box of weights that a lure can catch, and the part of it that a cast's boosts leave.
#pragma once

#include <string>

namespace tidelark {

struct LureCastWeightBoxDetails {
    static constexpr const char* CSVHeader = "low,high,mid,min,max,base,";

    float orig_x = 0;
    float weightRange = 0;
    float weightBoxPos = 0;
    float availableWeightRange = 0;

    std::string ToString() const;
    std::string ToCSV() const;
};

} // namespace tidelark
