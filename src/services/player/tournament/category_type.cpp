/*
 * Registers the category names, which `TournamentConfig` also uses for theme lookups and
 * translation keys.
 */
#include "services/player/tournament/category_type.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(CategoryType, hourly, daily, special);

} // namespace tidelark
