/*
 * Drives a carousel of five pages, a template and its four duplicates, by calls, taps and swipes.
 * Its state is read from the snapped index and from a string of dots in which a lit dot is a star.
 * A move takes 0.5 seconds, so tests run 0.6 to let it end.
 */
#include "tests/core/core_test.h"
#include "tests/engine/ui/ui_test.h"
#include "ui_toolkit/controls/bel_toggle.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"
#include "ui_toolkit/lists/carousel/bel_general_scroll_snap.h"
#include "ui_toolkit/lists/rows/basic_rows.h"

namespace tidelark {
namespace {

class CarouselTest : public UiFixture<CoreTest> {
protected:
    void SetUp() override {
        // The override replaces the base set-up, so that has to be called here, before the scene
        // is built.
        CoreTest::SetUp();
        snap = show(R"(
name: Carousel
size: [800, 600]
BelGeneralScrollAdapter: {direction: horizontal, scrollItems: Page, scrollSettings: {duration: 0.5}}
BelGeneralScrollSnap:
BelGeneralScrollPagination: {paginationTemplate: DotTemplate, paginationParent: Dots}
BelGeneralInstantiation: {instantiationItems: [{template: Page, duplicate: 4}]}
children:
  - {name: Page, active: false}
  - {name: DotTemplate, active: false, size: 100, BelToggle: }
  - {name: Dots, anchor: bottom, Row: }
)")
                   ->getComponent<BelGeneralScrollSnap>();
        runFrames(2);
    }

    std::string dots() const {
        std::string lit;
        for (const auto& dot : find("Dots")->getComponentsInChildren<Toggle>()) lit += dot->isOn() ? '*' : '.';
        return lit;
    }

    Handle<BelGeneralScrollSnap> snap;
};

TEST_F(CarouselTest, NextAndPreviousWrapRound) {
    snap->ScrollToPrevious();
    runSeconds(0.6);
    EXPECT_EQ(dots(), "....*");
    snap->ScrollToNext();
    runSeconds(0.6);
    EXPECT_EQ(dots(), "*....");
}

TEST_F(CarouselTest, ATappedDotStaysLitWhileThePagesPass) {
    find("Dots")->child(3)->name = "Fourth";
    tap("Fourth");
    runSeconds(0.1);
    // The tapped dot is lit before its page has arrived; the pages passed on the way must not
    // light theirs.
    EXPECT_LT(snap->GetCurrentSnappedIndex(), 3);
    EXPECT_EQ(dots(), "...*.");
    runSeconds(0.6);
    swipe("Carousel", {150, 0});
    runSeconds(0.6);
    EXPECT_EQ(dots(), "..*..");

    snap->getComponent<BelGeneralScrollAdapter>()->data.ResetItems({makeRef<BasicModel>("Page")});
    runFrames();
    EXPECT_EQ(snap->GetCurrentSnappedIndex(), 0);
    EXPECT_FALSE(find("Dots")->activeSelf());
}

TEST_F(CarouselTest, AnInterruptedMoveReleasesTheLock) {
    const auto move = snap->GotoIndex(4);
    EXPECT_TRUE(snap->GotoIndex(1).isRejected());
    // While a move runs, a second GotoIndex is rejected. The swipe ends the move, whose promise
    // resolves rather than rejects, and the next GotoIndex is accepted.
    swipe("Carousel", {100, 0});
    EXPECT_TRUE(move.isResolved());
    await(snap->GotoIndex(2));
    EXPECT_EQ(snap->GetCurrentSnappedIndex(), 2);
}

TEST_F(CarouselTest, ItTurnsItsPagesUnlessHeldOrPaused) {
    snap->StartAutoScroll(AutoScrollType::INCREMENT, 2);
    EXPECT_TRUE(runUntil([&] { return snap->GetCurrentSnappedIndex() == 1; }));
    runSeconds(0.5);
    press("Carousel");
    move({-60, 0});
    // Six seconds are enough for three turns at 2 seconds each, so a held carousel that still
    // turned would have left page 1.
    runSeconds(6);
    release();
    snap->PauseAutoScroll();
    runSeconds(6);
    EXPECT_EQ(snap->GetCurrentSnappedIndex(), 1);
}

} // namespace
} // namespace tidelark
