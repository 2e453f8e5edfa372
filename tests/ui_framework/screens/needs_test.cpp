#include "core/startup/needs.h"
#include "engine/describe/describe.h"
#include "tests/support/inline_template.h"
#include "tests/ui_framework/screens/screen_test.h"

namespace tidelark {
namespace {

/// A service.
struct Quay : Object {
    int berths = 3;
};

/// A manager, of which the latest made is the one.
struct Harbour : SceneObjectSingleton<Harbour> {};

struct Fleet : Object {};

struct DockScreen : UISimpleSceneController {
    Needs<Quay> quay;
    Needs<Harbour> harbour;
    /// Not named in the description, as in a row that is made after its scene.
    Needs<Harbour> laterHarbour;
    Needs<Fleet> fleet;

    int berthsAtSetup = 0;
    Task<> SetupAsync(Ref<ISetupData> setupData) override {
        berthsAtSetup = quay->berths;
        return UISimpleSceneController::SetupAsync(std::move(setupData));
    }

private:
    DESCRIBED;
};

} // namespace

DESCRIBE(Harbour, Component) {}
DESCRIBE(DockScreen, UISimpleSceneController) {
    NEEDS(quay, harbour, fleet);
}

namespace {

struct NeedsTest : ScreenTest {
    void addManagers() override {
        ScreenTest::addManagers();
        ServiceLocator::instance()->register_<Quay>(makeRef<Quay>());
        first = Node::create("FirstHarbour")->addComponent<Harbour>();
    }

    Handle<DockScreen> openDock() {
        const auto source = compileYaml("DockScreen: {}");
        Scenes::define("dock", {noOwner, [source] { return std::vector{cloneDormant(*source->prototype)}; }});
        return await(SceneUtils::LoadSceneAsyncAndShow<DockScreen>("dock"));
    }

    Handle<Harbour> first;
};

TEST_F(NeedsTest, AScreenHasWhatItNamesBeforeItsSetUpAndFindsTheRestOnFirstUse) {
    const auto dock = openDock();
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->berthsAtSetup, 3);

    // Handed over as the scene loaded, so a manager made since is not the one it holds; what nobody handed over
    // is found when it is first asked for.
    const auto second = Node::create("SecondHarbour")->addComponent<Harbour>();
    EXPECT_EQ(dock->harbour.get(), first);
    EXPECT_EQ(dock->laterHarbour.get(), second);

    // Once the one it holds is gone, it finds the present one, as at a soft restart.
    first->node()->destroyNow();
    second->node()->destroyNow();
    EXPECT_FALSE(dock->harbour);
    const auto third = Node::create("ThirdHarbour")->addComponent<Harbour>();
    EXPECT_EQ(dock->harbour.get(), third);

    // What is not there is empty, and reaching into it throws.
    EXPECT_FALSE(dock->fleet);
    EXPECT_THROW((void)dock->fleet->alive(), NullReference);
}

TEST_F(NeedsTest, AStandInGivenFirstIsKeptWhileItLives) {
    const auto dock = Node::create("Dock")->addComponent<DockScreen>();
    const auto standIn = makeRef<Quay>();
    standIn->berths = 7;
    dock->quay.provide(standIn);
    handOverNeeds(*dock);
    EXPECT_EQ(dock->quay->berths, 7);
    EXPECT_EQ(dock->harbour.get(), first);
}

} // namespace
} // namespace tidelark
