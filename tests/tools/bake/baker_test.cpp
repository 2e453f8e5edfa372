/*
 * Runs the baker over small content trees in a temporary folder and checks the output, the number
 * of step runs and the problems returned. The fixture writes sources under `root`, `bakeInto`
 * builds them into a named output with one shared cache, and `built` reads a result back. A step
 * for `.join.yaml` counts its runs in a global, which tells a fresh run from a cached result.
 */
#include "platform/files.h"
#include "tools/bake/bake_step.h"
#include "tools/bake/core/baker.h"
#include "tools/bake/pictures/raster.h"

#include <gmock/gmock.h>

namespace tidelark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

int runs = 0;

// The note is read through the job, and a change to it alone is enough to run the step again.
// `text: one` with the note `!` gives `one!`.
void joinWithShared(BakeJob& job) {
    ++runs;
    job.addResource(job.resourcePath() + ".txt", job.yaml().at("text").text() + job.read("shared.note"));
}

const BakeStep joinStep({.suffix = ".join.yaml", .code = {"generator"}, .run = joinWithShared});

struct BakerTest : testing::Test {
    BakerTest() {
        runs = 0;
        write("generator/code.cpp", "1");
        write("tools/bake/pictures/code.cpp", "1");
        write("content/shared.note", "!");
    }

    void write(const std::string& file, std::string_view text) { writeFileAtomically(root / file, text); }
    std::string built(const std::string& file) { return readFileIfExists(root / "out" / file).value_or("missing"); }
    std::vector<std::string> bakeInto(const std::string& output = "out") {
        return bake({root, root / "content", root / output, root / "cache"});
    }

    // `folder` has to stay above `root`: members are initialised in the order of declaration, and
    // `root` takes its path.
    TemporaryFolder folder;
    Path root = folder.path();
};

TEST_F(BakerTest, RunsAStepAgainOnlyWhenAnInputOrItsCodeChanges) {
    write("content/lake/a.join.yaml", "text: one");
    bakeInto();
    bakeInto();
    bakeInto("another-checkout");
    // Three bakes, one run: nothing changed before the second, and the third goes to another
    // output but uses the same cache.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(built("resources/a.txt"), "one!");

    write("content/shared.note", "?");
    bakeInto();
    EXPECT_EQ(built("resources/a.txt"), "one?");
    write("generator/code.cpp", "2");
    bakeInto();
    EXPECT_EQ(runs, 3);

    removeFile(root / "content/lake/a.join.yaml");
    bakeInto();
    EXPECT_EQ(built("resources/a.txt"), "missing");
}

TEST_F(BakerTest, ForgetsWhatNoBuildHasAskedForInTwoWeeks) {
    write("content/a.join.yaml", "text: one");
    bakeInto();
    write("content/a.join.yaml", "text: two");
    bakeInto();
    // Thirty days puts every cache entry past the two weeks. The next bake still asks for `two`,
    // which stays without another run, while `one` is dropped and has to be made again once its
    // text returns.
    const auto monthAgo = std::filesystem::file_time_type::clock::now() - std::chrono::days(30);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "cache"))
        std::filesystem::last_write_time(entry.path(), monthAgo);
    const auto cached = [&] {
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator(root / "cache/files"))
            texts.push_back(readFileIfExists(entry.path()).value_or(""));
        return texts;
    };
    ASSERT_THAT(cached(), testing::Contains("one!"));

    bakeInto();
    EXPECT_THAT(cached(), testing::AllOf(testing::Contains("two!"), testing::Not(testing::Contains("one!"))));
    EXPECT_EQ(runs, 2);
    write("content/a.join.yaml", "text: one");
    bakeInto();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(built("resources/a.txt"), "one!");
}

TEST_F(BakerTest, SendsResourcesToTheirBundleAndRefusesTwoOfOneName) {
    write("content/bundles.yaml", "river: [location_2/]");
    write("content/fish/resources/location_2/Fish/chub.join.yaml", "text: chub");
    bakeInto();
    EXPECT_EQ(built("bundled/river/location_2/Fish/chub.txt"), "chub!");

    // Folders outside `resources/` are no part of a resource's name, so both sources would become
    // a.txt.
    write("content/one/a.join.yaml", "text: a");
    write("content/two/a.join.yaml", "text: b");
    EXPECT_THROW(bakeInto(), SourceError);
}

TEST_F(BakerTest, ReportsEveryBadSourceWithItsLine) {
    write("content/a.join.yaml", "size: 1\ntext: [x]");
    write("content/b.join.yaml", "text: x\ntext: y");
    write("content/c.join.yaml", "text: {x");
    EXPECT_THAT(bakeInto(),
                ElementsAre(HasSubstr("a.join.yaml:2: expected text"),
                            HasSubstr("b.join.yaml:2: 'text' is written twice"), HasSubstr("c.join.yaml:")));
}

TEST_F(BakerTest, PacksADrawingWithItsBorders) {
    write("content/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" data-scale="2"
        data-slice="1 2 3 1"><rect width="8" height="6" fill="red"/></svg>)");
    ASSERT_THAT(bakeInto(), ElementsAre());
    // The scale of 2 turns 8 by 6 into 16 by 12 pixels and the slice 1 2 3 1 into the border 2, 4,
    // 6, 2.
    EXPECT_EQ(
        built("resources/dot.sprite"),
        R"({"picture":"Atlases/out_0#mipmapped,interface","rect":[8,8,16,12],"border":[2,4,6,2],"pixelsPerUnit":2})");
    // Column 7 lies just left of the picture, which starts at 8, and is red all the same: the edge
    // colour carries on outside the drawing.
    EXPECT_EQ(Raster::fromPng(built("resources/Atlases/out_0.png")).at(7, 7), (Raster::Pixel{255, 0, 0, 255}));
}

TEST_F(BakerTest, KeepsEveryLevelOnlyOfAPicture) {
    const std::string wide = R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="2"><rect width="600"
        height="2" fill="red"/></svg>)";
    write("content/wide.svg", wide);
    write("content/resources/Images/small.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    write("content/sky.picture.svg", wide);
    // The wide picture and the one in Images each get a picture of their own instead of a place in
    // an atlas. Only the `.picture.svg` source goes without `#mipmapped,interface`.
    ASSERT_THAT(bakeInto(), ElementsAre());
    EXPECT_THAT(built("resources/wide.sprite"),
                HasSubstr(R"("picture":"wide#mipmapped,interface","rect":[0,0,600,2])"));
    EXPECT_THAT(built("resources/Images/small.sprite"), HasSubstr(R"("picture":"Images/small#mipmapped,interface")"));
    EXPECT_THAT(built("resources/sky.sprite"), HasSubstr(R"("picture":"sky","rect":[0,0,600,2])"));
    EXPECT_EQ(Raster::fromPng(built("resources/sky.png")).width, 600);
}

TEST(Yaml, BecomesJsonWithItsKindsAndOrder) {
    const Yaml yaml =
        Yaml::parse("b: &base {x: 1, y: '2'}\n7: {<<: *base, x: 0.5}\na: [true, ~, no, 9007199254740993]", "");
    // The key's own `x: 0.5` wins over the merged 1, and `no` stays text. 9007199254740993 is 2^53
    // + 1, which a double would round to an even neighbour.
    EXPECT_EQ(yaml.toJson(), R"({"b":{"x":1,"y":"2"},"7":{"x":0.5,"y":"2"},"a":[true,null,"no",9007199254740993]})");
}

} // namespace
} // namespace tidelark
