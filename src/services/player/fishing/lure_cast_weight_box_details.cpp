/*
 * Writes a weight box as labelled text or as a CSV row. Both go through formatBox, which passes
 * the six values in the order of CSVHeader.
 */
#include "services/player/fishing/lure_cast_weight_box_details.h"

#include <fmt/format.h>

namespace tidelark {

// With weightBoxPos 2 and availableWeightRange 4, low, high and mid are 2, 6 and 4. The pattern is
// checked only at run time, where a bad one throws.
static std::string formatBox(const LureCastWeightBoxDetails& box, std::string_view pattern) {
    return fmt::format(fmt::runtime(pattern), box.weightBoxPos, box.weightBoxPos + box.availableWeightRange,
                       box.weightBoxPos + box.availableWeightRange * 0.5f, box.orig_x, box.orig_x + box.weightRange,
                       box.orig_x + box.weightRange * 0.5f);
}

std::string LureCastWeightBoxDetails::ToString() const {
    return formatBox(*this, "low {:.2f} high = {:.2f} mid {:.2f} min {:.2f} max {:.2f} base {:.2f}");
}

std::string LureCastWeightBoxDetails::ToCSV() const {
    return formatBox(*this, "{:.2f},{:.2f},{:.2f},{:.2f},{:.2f},{:.2f}");
}

} // namespace tidelark
