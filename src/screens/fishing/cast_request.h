// Asking the server what is on the hook, for the three screens that can put a lure in the water.
#pragma once

#include "engine/async/promise.h"

namespace tidelark {

class FishServiceApi;
class FishingGameManager;
struct CastResult;

/// Held from the cast until its result has been announced.
inline constexpr const char* CAST_LOCK = "CAST_LOCK";

/// At the selected location, with the boosts that are switched on. The results arrive on the player.
Task<> sendCast(const FishingGameManager& game, FishServiceApi& fishService);
/// The fish to fight. Throws while the player has no open cast.
Ref<CastResult> firstCastResult();
/// For a request that was rejected: no fish will come, so the game goes back to the ready screen.
void abandonCast(const Error& error);
/// Ends the cast or the bite, whichever is current, without a fish.
void abortCastOrBite();

} // namespace tidelark
