// The shared analytics vocabulary, with this game's own names added.
#pragma once

#include "analytics/events/event_names.h"
#include "analytics/events/parameter_keys.h"
#include "analytics/events/parameter_values.h"

namespace tidelark::GameAnalyticsConstants {

namespace Event {
using namespace AnalyticsConstants::Event;
// The using-directive above makes the shared names reachable through this namespace as well. A
// constant declared here with the name of a shared one would hide it for qualified access, without
// an error.
inline constexpr auto FIRST_TIER_UNLOCKED = "first-tier-unlocked";
inline constexpr auto CAST_RESULT = "cast-result";
} // namespace Event

namespace Parameter {
using namespace AnalyticsConstants::Parameter;
// In this block the text repeats the constant's name, so renaming a constant calls for a decision
// on whether the key that is sent should change too.
inline constexpr auto TIEBREAKER_DURATION = "TIEBREAKER_DURATION";
inline constexpr auto TIEBREAKER_POINTS = "TIEBREAKER_POINTS";
inline constexpr auto TIEBREAKER_SCORE_IMPROVED = "TIEBREAKER_SCORE_IMPROVED";
inline constexpr auto BAG_EARNED = "BAG_EARNED";
inline constexpr auto CPU_SIM_TIME = "CPU_SIM_TIME";
inline constexpr auto TOTAL_STARS = "TOTAL_STARS";
inline constexpr auto WEIGHT = "WEIGHT";
inline constexpr auto REEL_TIME = "REEL_TIME";
inline constexpr auto FISH_ID = "FISH_ID";
// Tickets have one key for each of three modes, so an event can carry all three counts side by
// side.
inline constexpr auto TICKETS_H2H = "TICKETS_H2H";
inline constexpr auto TICKETS_BATTLE = "TICKETS_BATTLE";
inline constexpr auto TICKETS_TOURNAMENT = "TICKETS_TOURNAMENT";
} // namespace Parameter

namespace UserValue {
using namespace AnalyticsConstants::UserValue;
// Kept apart from Parameter, in a namespace of its own, so the same name could exist in both with
// different texts.
inline constexpr auto LEVEL = "LEVEL";
inline constexpr auto XP = "XP";
} // namespace UserValue

namespace Value {
using namespace AnalyticsConstants::Value;
inline constexpr auto FTUE_STEP_WELCOME = "welcome_lets_go_click";
inline constexpr auto FTUE_STEP_CAST = "cast_action";
inline constexpr auto FTUE_STEP_HOOK = "hook_action";
inline constexpr auto FTUE_STEP_NICE_CATCH = "nice_catch_continue_click";
inline constexpr auto FTUE_STEP_FISH_CAUGHT = "fish_caught";
// The text has an extra "status" that the name lacks.
inline constexpr auto FTUE_STEP_FISH_CAUGHT_CONTINUE = "fish_caught_status_continue_click";
inline constexpr auto FTUE_STEP_LURE_ACCESS = "lure_access";
// No "stage2_" prefix here, though the name says STEP2. The next constant is the one sent as
// "stage2_upgrade_lure", so the two are easily confused.
inline constexpr auto FTUE_STEP2_UPGRADE_LURE = "upgrade_lure";
inline constexpr auto FTUE_STEP2_LURE_UPGRADED = "stage2_upgrade_lure";
// Also without the prefix, so a search for "stage2_" does not find every STEP2 value.
inline constexpr auto FTUE_STEP2_START_LURE_UPGRADE = "upgrade_lure_menu";
inline constexpr auto FTUE_STEP2_LEVEL_UP = "stage2_level_up";
inline constexpr auto FTUE_STEP2_LURE_EQUIPPED = "stage2_equip_lure";
inline constexpr auto FTUE_STEP2_BOOST_APPLIED = "stage2_equip_boost";
inline constexpr auto FTUE_STEP2_CAST = "stage2_cast_action";
inline constexpr auto FTUE_STEP2_HOOK = "stage2_hook_action";
inline constexpr auto FTUE_STEP2_CAUGHT = "stage2_fish_caught";
// Begins with "stage_2_", not "stage2_" as its neighbours do; a filter on the shorter form misses
// this step.
inline constexpr auto FTUE_STEP2_FISH_CAUGHT_CONTINUE = "stage_2_fish_caught_continue_click";
// Hyphenated, unlike the steps around it.
inline constexpr auto PRE_CAST = "pre-cast";
// The text starts with "fishing_ftue_", which the name does not show.
inline constexpr auto PRE_STEP_COMPLETE_LETS_GO = "fishing_ftue_lets_go_click";
inline constexpr auto FTUE_STEP_STAR_MENU_CONTINUE = "star_menu_continue_click";
inline constexpr auto FTUE_STEP_STAR_MENU_NEW_FISH = "new_fish_caught_continue_click";
inline constexpr auto FTUE_STEP_STAR_MENU_LOCATION = "location_collection_click";
inline constexpr auto FTUE_STEP_OPEN_LURE_BOX = "open_lure_box";
inline constexpr auto FTUE_STEP_START_UNLOCK_LURE_BOX = "start_unlock_lure_box";
inline constexpr auto FTUE_STEP_OPEN_NOW_LURE_BOX = "open_now_lure_box";
inline constexpr auto FTUE_STEP_CLAIM_LURE_BOX_TIMER_DONE = "claim_lure_box_timer_done";
inline constexpr auto FTUE_STEP_TAP_TO_OPEN_LURE_BOX = "tap_to_open_lure_box";
inline constexpr auto FTUE_STEP_CLAIM_LURE_BOX_PRIZES = "claim_lure_box_prizes";
inline constexpr auto FTUE_STEP_CLICK_PLAY_1V1 = "click_play_1v1";
// Differs from "select_lure_menu" further down only in its ending, so matching on "select_lure"
// catches both.
inline constexpr auto FTUE_STEP_SELECT_LURE_1V1 = "select_lure_1v1";
inline constexpr auto FTUE_STEP_BOOST_INSTRUCTIONS_1V1 = "boost_instructions_1v1";
inline constexpr auto FTUE_STEP_BOOST_1_SELECTED = "boost_1_selected";
inline constexpr auto FTUE_STEP_BOOST_2_SELECTED = "boost_2_selected";
inline constexpr auto FTUE_STEP_CLAIM_PRIZE_1V1 = "claim_prize_1v1";
inline constexpr auto FTUE_STEP_SELECT_LURE_MENU = "select_lure_menu";
// Nearly the same words as the next value in another order: "click_lure_to_upgrade" here,
// "click_to_upgrade_lure" there. They are two steps and must not be merged.
inline constexpr auto FTUE_STEP_CLICK_LURE_TO_UPGRADE = "click_lure_to_upgrade";
inline constexpr auto FTUE_STEP_CLICK_TO_UPGRADE_LURE = "click_to_upgrade_lure";
inline constexpr auto FTUE_STEP_UPGRADE_LURE_TO_LEVEL_UP = "upgrade_lure_to_level_up";
// The stage 2 counterpart is "stage2_equip_lure", which contains this text; match the whole value,
// not a part of it.
inline constexpr auto FTUE_STEP_EQUIP_LURE = "equip_lure";
} // namespace Value

namespace GameMode = AnalyticsConstants::GameMode;

} // namespace tidelark::GameAnalyticsConstants
