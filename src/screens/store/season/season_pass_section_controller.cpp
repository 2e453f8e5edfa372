#include "screens/store/season/season_pass_section_controller.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(SeasonPassSectionController, Component) {}

} // namespace tidelark
