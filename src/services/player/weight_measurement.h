// Weights are kept in pounds, and shown in the unit that the player has chosen.
#pragma once

#include <string>

namespace tidelark {

/// "2.50 LB". Without the abbreviation the text still ends in the space.
std::string getLocalizedWeightMeasurement(double lbs, bool displayAbbreviation = true);

} // namespace tidelark
