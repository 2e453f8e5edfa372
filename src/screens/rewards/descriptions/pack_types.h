// The grades of packs. A pack's id ends in its grade, which picks the pack's name, picture and case.
#pragma once

namespace tidelark {

enum class LurePackType { free, bronze, silver, gold, platinum, diamond, giant, small, medium, large, medal };
enum class RodPackType { bronze, silver, gold };
enum class BoostPackType { bronze, silver, gold };

} // namespace tidelark
