/*
 * Simulates a fishing line over many frames and checks the points it hands to its renderer. The
 * line needs a start point before it draws; an end point is optional and pins the far end.
 */
#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/line/fishing_line.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace tidelark {
namespace {

class FishingLineTest : public EngineTest {
protected:
    const Vector3 tip{0, 2, 0};
    Handle<LineRenderer> renderer = Node::create("Line")->addComponent<LineRenderer>();
    Handle<FishingLine> line = renderer->node()->addComponent<FishingLine>();
};

TEST_F(FishingLineTest, HasAPointForEveryTenthOfItsLengthOnceItHasAStart) {
    runFrames(2);
    EXPECT_TRUE(renderer->positions.empty());
    EXPECT_THAT(line->GetEndLineDirection(), isNear({0, -1, 0}));

    line->SetLineStartPoint(tip);
    // A length of 0.75 gives 7.5 tenths, rounded up to 8 points. The count stops at 249, even for
    // 1e30.
    for (const auto& [length, points] : {std::pair{0.75f, 8u}, {24.9f, 249u}, {1e30f, 249u}, {0.05f, 1u}}) {
        line->lineLength = length;
        runFrames();
        EXPECT_EQ(renderer->positions.size(), points) << length;
    }
}

TEST_F(FishingLineTest, IsTautBetweenItsPinsAndComesToHangWhenLetGo) {
    const Vector3 fish{0, 0, 4};
    line->SetLineStartPoint(tip);
    line->SetLineEndPoint(fish);
    line->lineLength = 2.25f;
    runSeconds(1);
    EXPECT_THAT(line->GetEndLinePosition(), isNear(fish, 0.15f));
    // 2.25 gives 23 points, so index 11 is the middle one.
    EXPECT_THAT(renderer->positions.at(11), isNear((tip + fish) / 2.0f, 0.15f));

    line->SetLineEndPoint({});
    line->lineLength = 0.75f;
    runSeconds(20);
    // Eight points have seven gaps of 0.1, so the free end hangs 0.7 below the tip at 2.
    EXPECT_THAT(line->GetEndLinePosition(), isNear({0, 1.3f, 0}, 0.05f));
}

} // namespace
} // namespace tidelark
