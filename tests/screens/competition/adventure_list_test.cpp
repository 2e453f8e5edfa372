// A row of the adventure list: what waits to be collected, a finished adventure, the time left and the difficulty.
#include "engine/text/label.h"
#include "screens/competition/adventures/events_list_view_controller.h"
#include "services/progression/adventures/adventure_user_data.h"
#include "tests/app/booted_game.h"
#include "tests/support/inline_template.h"

namespace tidelark {
namespace {

class AdventureListRow : public BootedGame {
protected:
    void SetUp() override {
        boot();
        row = instantiateYaml("use: event_list_row")->getComponent<UIWidgetEventListRow>();
    }

    /// Goals given as accomplished or not, and claimed or not.
    static Ref<UserAdventure> adventure(const std::vector<std::pair<bool, bool>>& goals, std::string difficulty) {
        auto result = makeRef<UserAdventure>();
        result->config = makeRef<AdventureConfig>();
        result->config->difficulty = std::move(difficulty);
        for (const auto& [done, claimed] : goals) {
            result->config->items.push_back(makeRef<AdventureConfig::Item>());
            auto& item = result->items.emplace_back(makeRef<UserAdventure::Item>());
            if (done) item->state = UserAdventure::Item::State::Achieved;
            item->rewardClaimed = claimed;
        }
        return result;
    }

    /// "Outer/Inner" finds Inner below Outer.
    Handle<Node> node(std::string_view path) const {
        Handle<Node> found = row->node();
        for (std::size_t start = 0; start <= path.size();) {
            const auto end = std::min(path.find('/', start), path.size());
            found = found->findDescendant(path.substr(start, end - start));
            start = end + 1;
        }
        return found;
    }
    std::string text(std::string_view path) const { return node(path)->getComponent<Label>()->text(); }
    bool shown(std::string_view path) const { return node(path)->activeSelf(); }

    Handle<UIWidgetEventListRow> row;
};

TEST_F(AdventureListRow, CountsWhatWaitsAndTellsAFinishedAdventureApart) {
    // Two reached, one of them claimed.
    row->SetData(adventure({{true, true}, {true, false}, {false, false}}, "hard"), {});
    EXPECT_TRUE(shown("Collect"));
    EXPECT_EQ(text("Collect/Text"), "1 to collect");
    EXPECT_EQ(text("Done"), "02");
    EXPECT_EQ(text("Total"), "/03");
    EXPECT_TRUE(shown("Difficulty"));

    // All reached and claimed, no end and no known difficulty: a row that was hard before keeps no stale collect.
    const auto finished = adventure(std::vector<std::pair<bool, bool>>(12, {true, true}), "extreme");
    row->SetData(finished, {});
    EXPECT_FALSE(shown("Collect"));
    EXPECT_TRUE(shown("Completed"));
    EXPECT_EQ(text("Done"), "12");
    EXPECT_EQ(text("Total"), "/12");
    EXPECT_EQ(text("Timer/Time"), "");
    EXPECT_TRUE(shown("Timer/Ended"));
}

} // namespace
} // namespace tidelark
