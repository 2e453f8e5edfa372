// How often a tournament is held.
#pragma once

namespace tidelark {

enum class CategoryType { hourly, daily, special };

} // namespace tidelark
