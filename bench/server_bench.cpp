#include "bench/figure.h"
#include "platform/files.h"
#include "server/shared/leaderboards.h"
#include "server/storage/database.h"

#include <fmt/format.h>

namespace tidelark {
namespace {

using server::LeaderboardKind;

constexpr int ENTRIES = 100'000;
constexpr int PAGE = 50;

/// A tournament round of that many entries, with scores in no order, on disk as the server keeps it.
struct Round {
    TemporaryFolder folder;
    server::Database database{folder.path() / "players.sqlite"};
    server::Leaderboards boards{database};
    server::Leaderboard& board = boards.of(LeaderboardKind::TournamentRound);

    Round() {
        database.run("PRAGMA journal_mode = WAL");
        database.run("BEGIN");
        std::uint64_t state = 1;
        for (int entry = 0; entry < ENTRIES; ++entry) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            board.set("round", fmt::format("player-{}", entry), std::int64_t(state >> 44));
        }
        database.run("COMMIT");
        // The first page of a round reads its order; those after it are what a player waits for.
        board.around("round", "player-0", PAGE);
    }
};

// Players all over the board, the middle as often as the ends, since a rank costs most there.
void leaderboardPageAroundAPlayer(benchmark::State& state) {
    static Round round;
    int next = 0;
    for (auto _ : state) {
        next = (next + 7919) % ENTRIES;
        benchmark::DoNotOptimize(round.board.around("round", fmt::format("player-{}", next), PAGE));
    }
}
BENCHMARK(leaderboardPageAroundAPlayer);

const Figure figure("leaderboard_ms", [] { return nanosecondsPerItem("leaderboardPageAroundAPlayer") / 1e6; });

} // namespace
} // namespace tidelark
