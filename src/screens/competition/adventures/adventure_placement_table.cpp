/*
 * Pairs ranks with prizes by scanning the table for each rank, which relies on rows sorted by
 * ascending place. An empty table or no players gives no rows.
 */
#include "screens/competition/adventures/adventure_placement_table.h"

#include <algorithm>

namespace tidelark {

std::vector<Ref<TournamentRewardViewModel>> placementRewardRows(const AdventureGroupRewards& table,
                                                                std::size_t players) {
    std::vector<Ref<TournamentRewardViewModel>> rows;
    if (table.empty()) return rows;
    const auto last = std::min<std::int64_t>(std::int64_t(players), table.back()->place);
    for (int rank = 1; rank <= last; ++rank) {
        // With rows for places 1, 3 and 10, ranks 2 and 3 take the second row and rank 4 the
        // third.
        const auto covering = std::ranges::find_if(table, [rank](const auto& row) { return row->place >= rank; });
        auto& row = rows.emplace_back(makeRef<TournamentRewardViewModel>());
        row->rank = rank;
        row->adventureReward = covering == table.end() ? table.back() : *covering;
        row->isLastRank = rank >= last;
    }
    return rows;
}

} // namespace tidelark
