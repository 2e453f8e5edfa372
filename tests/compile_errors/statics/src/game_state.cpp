// The statics check fails the declarations named "wrong..." and passes the rest.
#include <map>
#include <random>
#include <string>

namespace tidelark {
namespace {

// Each thread has its own copy, so this counts as no shared state and passes.
thread_local int castsToday = 0;
constexpr int maxCasts = 30;
const std::map<std::string, int> baitPrices{{"worm", 1}};
const char* const lakeName = "Mirror Lake";
// Process-wide: filled as the program loads, the same for every game.
std::map<std::string, int> knownLures;
// Passes as knownLures does, with no blank line between them; wrongLastCatch follows one and must
// fail.
std::map<std::string, int> knownRods;

std::string wrongLastCatch;

} // namespace

struct Tally {
    static inline thread_local int total = 0;
    static constexpr int most = 99;
    static inline int wrongBest = 0;
    static int count(int fish);
};

int Tally::count(int fish) {
    static thread_local int calls = 0;
    static int wrongCalls = 0;
    static Catch wrongTemporary(Bait{});
    static Catch wrongConstant(kBait);
    static std::mt19937 wrongSeeded(fish);
    static Catch wrongMade(make());
    static Catch wrongMoved(std::move(fish));
    // The declaration-like line inside this raw string is text, so the check must not read it as a
    // variable.
    const auto shader = R"(
uniform vec4 tint;
)";
    return fish + ++calls + ++wrongCalls + int(*shader);
}

using RNG = std::mt19937;
static std::mt19937 wrongEngine(42);
static std::string wrongMemo("a");
static RNG wrongCapsType;
// From here to weigh come function declarations: defaults, function pointers and unnamed
// parameters must not make them look like variables built with parentheses.
static int pick(int fish, std::map<std::string, int> weights, int most = 3);
static RNG seeded(RNG::result_type seed, void (*onDraw)(int), ...);
static int roll(RNG&);
static void weigh(size_t, int);
// No static keyword is needed at namespace scope, so these three must fail as well.
Catch wrongByConstant(kBait);
Catch wrongByCall(makeCatch());
Catch wrongByTemporary(Bait{});
Catch land(Bait, RNG (*draw)());
STATIC_REGISTER(Tally);

} // namespace tidelark
