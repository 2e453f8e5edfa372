/*
 * Builds node trees from YAML and JSON templates and checks what comes out: composed parts, event
 * wires, copies of live nodes, layers and error texts. The components described here exist to be
 * filled by those templates, and the kit map holds the templates that inline YAML can name with
 * `use`. A test usually compiles a text, instantiates it, fires an event of a lamp by hand and
 * then reads the lamp's notes and level or which nodes are active. One test goes through a real
 * file in a content folder instead, and another feeds compiled JSON straight to the reader.
 */
#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/math/color.h"
#include "engine/render/layers.h"
#include "engine/render/sprite.h"
#include "engine/templates/template_reader.h"
#include "engine/ui/rect_transform.h"
#include "platform/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

#include <gmock/gmock.h>

namespace tidelark {

enum class LampMode { Steady, Blinking };
DESCRIBE_ENUM(LampMode, Steady, Blinking);

// An interface without a description of its own. A handle to it is filled from a node name by
// finding a component on that node that implements it, and a node without one is refused with "has
// no Switchable".
struct Switchable {
    virtual ~Switchable() = default;
};

struct LampEvents {
    Event<> onLit;
    Event<bool> onSwitched;
    Event<int> onDimmed;
};
DESCRIBE(LampEvents) {
    FIELDS(onLit, onSwitched, onDimmed);
}

struct Lamp : Component, Switchable {
    std::string label;
    int level = 1;
    LampMode mode = LampMode::Steady;
    Color color;
    Ref<Sprite> shade;
    std::string locKey;
    // Templates write this field as `next`, without the leading underscore.
    Handle<Switchable> _next;
    std::vector<Handle<Node>> bulbs;
    LampEvents events;
    std::vector<std::string> notes;
    // Holds the level seen by onCreate, so a test can tell whether fields were filled before the
    // hook ran: a template with level 3 must leave 3 here, not the default 1.
    int levelAtCreation = 0;

    void onCreate() override { levelAtCreation = level; }
    // Keeps calls in order, which lets tests check both that a wire fired and when. A number
    // passed by an event arrives as text, so onDimmed(2) notes "2".
    void note(std::string text) { notes.push_back(std::move(text)); }
};
DESCRIBE(Lamp, Component) {
    FIELDS(label, level, mode, color, shade, locKey, _next, bulbs, events);
    METHOD(note);
}

// Adds nothing to its base. It lets a template that uses another one turn the inherited Lamp into
// a more derived component while keeping the values already set.
struct DeskLamp : Lamp {};
DESCRIBE(DeskLamp, Lamp) {}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In `stand`, a null onLit adds no wire, a false cord leaves out the Cord node, and `slot` marks
// where the children of the user go, between First and Last. `Lamp: plug` is the short form that
// sets the label. `loop` names itself and can only fail.
const std::map<std::string, std::string> kit{{"stand", R"(
params: {label: required, level: 3, onLit: null, cord: false}
Lamp: {label: "lamp $label", level: $level, events: {onLit: [root.note(kit), $onLit]}}
children:
  - {name: Base, children: [{name: First}, slot, {name: Last}]}
  - {name: Cord, if: $cord}
  - {name: Plug, Lamp: plug}
)"},
                                             {"loop", "use: loop"}};

// Takes direct children only, in their order, so expectations also pin where a slot put its nodes.
std::vector<std::string> namesBelow(const Handle<Node>& node) {
    std::vector<std::string> names;
    for (const auto& child : node->children()) names.push_back(child->name);
    return names;
}

using TemplateTest = EngineTest;

TEST_F(TemplateTest, AFileParsedAheadIsBuiltFromTheBytesItHasWhenLoaded) {
    // Searched from here on by every test of this program, and named so that no other looks for its file.
    static const TemporaryFolder content;
    // The comma expression makes the call an initializer, so the folder is added once even if the
    // test is repeated in one process.
    static const bool searched = (addContentFolder(content.path()), true);
    ASSERT_TRUE(searched);
    const Path file = content.path() / "resources" / "parsed_ahead.template";
    create_directories(file.parent_path());
    const auto write = [&](std::string_view child) {
        writeFileAtomically(file, fmt::format(R"({{"name": "parsed_ahead", "children": [{{"name": "{}"}}]}})", child));
    };

    // As when a new bundle replaces the file between the parse and the load.
    write("Old");
    // Waiting here fixes the order. If the parse were still running at the next write it might
    // read the new bytes itself, and the test would pass without proving anything.
    await(parseTemplateAhead("parsed_ahead"));
    write("New");
    const auto loaded = loadResource<Template>("parsed_ahead");
    EXPECT_THAT(namesBelow(loaded->prototype), ElementsAre("New"));
}

TEST_F(TemplateTest, ComposesPartsWithParametersSlotsAndOverrides) {
    const auto root = instantiate(compileYaml(R"(
use: stand
with: {label: one}
DeskLamp: {mode: blinking, color: "#FF0000/0.2", bulbs: Base/*, next: Plug, events: {onLit: note(own)}}
parts: {Plug: {active: false, position: [1, 2, 3], Lamp: {level: 7}}, First: remove}
children:
  - {name: Bulb$number, each: 2}
)",
                                              kit));
    // Cord is missing because `cord` keeps its default of false.
    EXPECT_THAT(namesBelow(root), ElementsAre("Base", "Plug"));
    EXPECT_THAT(namesBelow(root->child(0)), ElementsAre("Bulb1", "Bulb2", "Last"));
    // The DeskLamp took the place of the Lamp from the kit; a second component here would mean the
    // two were not merged.
    ASSERT_EQ(root->components().size(), 1u);
    const auto lamp = root->getComponent<DeskLamp>();
    EXPECT_EQ(lamp->label, "lamp one");
    EXPECT_EQ(lamp->levelAtCreation, 3);
    EXPECT_EQ(lamp->mode, LampMode::Blinking);
    // The part after the slash is the opacity: 0.2 * 255 = 51.
    EXPECT_EQ(Color32(lamp->color), Color32(255, 0, 0, 51));
    EXPECT_EQ(lamp->bulbs, root->child(0)->children());

    const auto plug = root->child(1)->getComponent<Lamp>();
    EXPECT_EQ(as<Lamp>(lamp->_next), plug);
    EXPECT_EQ(std::tuple(plug->label, plug->level, plug->node()->activeSelf()), std::tuple("plug", 7, false));
    EXPECT_EQ(plug->node()->localPosition(), Vector3(1, 2, 3));
    lamp->events.onLit();
    // Wires add up rather than replace each other: the one from the kit runs first, then the one
    // from the using file.
    EXPECT_THAT(lamp->notes, ElementsAre("kit", "own"));
}

TEST_F(TemplateTest, NamesMeanTheNodesOfTheFileThatWroteThem) {
    // Both files have a `root` and a `Plug`. The wires given through `with` were written in the
    // outer file, so they reach the outer root and the outer Plug even though they end up in the
    // event of Stand's lamp.
    const auto root = instantiate(compileYaml(R"(
Lamp:
children:
  - {name: Stand, use: stand, with: {label: a, onLit: [root.note(outer), Plug.hide]}}
  - {name: Plug}
)",
                                              kit));
    const auto stand = root->child(0)->getComponent<Lamp>();
    stand->events.onLit();
    EXPECT_THAT(stand->notes, ElementsAre("kit"));
    EXPECT_THAT(root->getComponent<Lamp>()->notes, ElementsAre("outer"));
    EXPECT_FALSE(root->child(1)->activeSelf());
    EXPECT_TRUE(root->findChild("Stand/Plug")->activeSelf());
}

TEST_F(TemplateTest, WiresPassArgumentsConstantsAndWait) {
    const auto root = instantiateYaml(R"(
Lamp:
  events:
    onSwitched: [A+B.setActive, C.setActive(not)]
    onDimmed: [note, self.level, {when: 2, after: 0.5, call: [note(late), C.showOnly]}]
children: [{name: A}, {name: B}, {name: C}]
)");
    const auto lamp = root->getComponent<Lamp>();
    const auto shown = [&] {
        std::string names;
        for (const auto& child : root->children()) names += child->activeSelf() ? child->name : "";
        return names;
    };
    // `A+B` aims one wire at two nodes and `not` inverts the argument, so false hides A and B and
    // shows C.
    lamp->events.onSwitched(false);
    EXPECT_EQ(shown(), "C");
    lamp->events.onSwitched(true);
    EXPECT_EQ(shown(), "AB");

    // Only the first call matches `when: 2` and starts the half second wait. The second overwrites
    // the level with 5 and notes "5", but schedules nothing, so "late" appears once.
    lamp->events.onDimmed(2);
    lamp->events.onDimmed(5);
    EXPECT_EQ(lamp->level, 5);
    EXPECT_THAT(lamp->notes, ElementsAre("2", "5"));
    runSeconds(1);
    EXPECT_THAT(lamp->notes, ElementsAre("2", "5", "late"));
    EXPECT_EQ(shown(), "C");
}

TEST_F(TemplateTest, ACopyOfALiveNodeRemapsOnlyWhatLiesInsideIt) {
    const auto root = instantiateYaml(R"(
Lamp:
children:
  - name: Row
    Lamp: {next: Inner, bulbs: [root, Inner], events: {onLit: [root.note(outside), Inner.note(inside)]}}
    children: [{name: Inner, Lamp: }]
)");
    const auto original = root->child(0)->getComponent<Lamp>();
    // Changed after creation, so the copy can only get 9 from the live component and not from the
    // template.
    original->level = 9;
    const Handle<Lamp> copy = instantiate(original, root);
    const auto inner = copy->node()->child(0);
    EXPECT_EQ(copy->levelAtCreation, 9);
    EXPECT_EQ(as<Lamp>(copy->_next), inner->getComponent<Lamp>());
    // The root lies outside Row and stays the same node in the copy, while Inner lies inside and
    // becomes the copied Inner.
    EXPECT_EQ(copy->bulbs, (std::vector{root, inner}));

    copy->events.onLit();
    EXPECT_THAT(root->getComponent<Lamp>()->notes, ElementsAre("outside"));
    EXPECT_THAT(inner->getComponent<Lamp>()->notes, ElementsAre("inside"));
    // Had the handle or wire still pointed at the old Inner, the note would have landed here.
    EXPECT_THAT(as<Lamp>(original->_next)->notes, ElementsAre());
}

TEST_F(TemplateTest, NodesInARectangleGetOneAndTheirParentsLayer) {
    // `tile` is defined in the same text, and each entry of the list gives its own side, so Large
    // is 90 wide instead of the default 10. A position with a depth keeps InWorld out of the
    // rectangle layout, unlike Plain.
    const auto root = instantiateYaml(R"(
define:
  tile: {params: {side: 10}, size: [$side, 20], anchor: top-left}
layer: UI
size: [400, 300]
children:
  - {name: $label, use: tile, with: {side: $side}, each: [{label: Small, side: 30}, {label: Large, side: 90}]}
  - {name: Plain}
  - {name: InWorld, position: [0, 0, 5]}
)");
    EXPECT_EQ(root->findChild("Large")->getComponent<RectTransform>()->size(), Vector2(90, 20));
    EXPECT_TRUE(root->findChild("Plain")->getComponent<RectTransform>());
    EXPECT_FALSE(root->findChild("InWorld")->getComponent<RectTransform>());
    EXPECT_EQ(root->findChild("Small")->layer, InterfaceLayer);
}

TEST_F(TemplateTest, AMistakeIsReportedWithItsLineAndTheNearestName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Lmap:", "inline:2: unknown component 'Lmap'; did you mean 'Lamp'?"},
        {"chilren: []", "inline:2: unknown node setting 'chilren'; did you mean 'children'?"},
        {"Lamp: {levle: 1}", "inline:2: unknown Lamp field 'levle'; did you mean 'level'?"},
        {"Lamp: {level: high}", "inline:2: expected a whole number for level, found 'high'"},
        {"Lamp: {level: 3000000000}", "inline:2: int: expected a number that fits int"},
        {"Lamp: {mode: Stedy}", "unknown LampMode 'Stedy'; did you mean 'Steady'?"},
        {"Lamp: {color: bakdrop}", "unknown colour 'bakdrop'; did you mean 'backdrop'?"},
        {"Lamp: {shade: test_fram}", "unknown Sprite 'test_fram'; did you mean 'test_frame'?"},
        {"Lamp: {locKey: no.such-key}", "inline:2: unknown text key 'no.such-key'"},
        {"Lamp: {bulbs: Bulp}\nchildren: [{name: Bulb}]", "inline:2: unknown node 'Bulp'; did you mean 'Bulb'?"},
        {"Lamp: {bulbs: A}\nchildren: [{name: A}, {name: A}]", "'A' could be"},
        {"Lamp: {next: A}\nchildren: [{name: A}]", "'A' has no Switchable"},
        {"Lamp: {events: {onLit: root.nete(x)}}", "unknown method 'nete'; did you mean 'note'?"},
        {"Lamp: {events: {onLit: note}}", "note takes string but the event passes nothing"},
        {"Lamp: {events: {onLit: hide(1)}}", "hide takes no argument"},
        {"use: stant", "inline:2: unknown template 'stant'; did you mean 'stand'?"},
        {"use: stand", "inline:2: the parameter 'label' is required"},
        {"use: stand\nwith: {label: a, levl: 1}", "inline:3: unknown parameter 'levl'; did you mean 'level'?"},
        {"use: stand\nwith: {label: a, level: x}", "inline:3: expected a whole number"},
        {"use: loop", "loop:1: this template uses itself"},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { compileYaml(std::string("name: Top\n") + yaml, kit); },
                    testing::ThrowsMessage<InvalidArgument>(HasSubstr(message)));
}

// A downloaded bundle may hold what the content build would never have let through.
TEST_F(TemplateTest, ACompiledWireThatCannotWorkFailsTheLoad) {
    const auto read = [](const std::string& wire) {
        return readTemplate(Json::parse(R"({"name": "Top", "components": [{"class": "Lamp", "fields": {"events":
            {"onLit": [)" + wire + "]}}}]}"));
    };
    // The good wire comes first, to show that the surrounding JSON is valid and that the failures
    // below come from the wire alone.
    EXPECT_TRUE(read(R"({"target": 1, "member": "level", "constant": 2})"));
    // The first has no value to write, since onLit passes nothing and no constant is given. The
    // second has a negative target, and the third differs from the good wire only in its target.
    for (const char* wire : {R"({"target": 1, "member": "level"})", R"({"target": -1, "member": "hide"})",
                             R"({"target": 0, "member": "level", "constant": 2})"})
        EXPECT_THROW(read(wire), JsonError) << wire;
}

} // namespace
} // namespace tidelark
