// Steps that look at the game: waits, expectations and pictures.
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "tools/drive/node_query.h"
#include "tools/drive/probe.h"
#include "tools/drive/report.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"

namespace tidelark {
namespace {

/// Says what is amiss; nothing when all is as the step wants it.
using Check = std::string (*)(const Arguments&);

// Repeats the check until it has no complaint. After a timeout the check runs again, so the
// message tells what is amiss at the end of the wait and not at its start. As the check is a
// template argument, each instance is a plain function that the table of steps can hold.
template <Check check>
void waitFor(Journey& journey, const Arguments& arguments) {
    if (!journey.runUntil([&] { return check(arguments).empty(); }))
        fail("after {} s, {}", journey.timeLimit, check(arguments));
}

// Runs the same kind of check once, with no waiting, so a state that is still on its way fails the
// step.
template <Check check>
void expect(Journey& journey, const Arguments& arguments) {
    journey.game();
    if (const std::string complaint = check(arguments); !complaint.empty()) fail("{}", complaint);
}

// findNodes also returns nodes that cannot be seen. Checks that need to tell "hidden" from
// "missing" call it directly, and the others come through here.
std::vector<Handle<Node>> visibleNodes(const std::string& query) {
    std::vector<Handle<Node>> nodes = findNodes(query);
    std::erase_if(nodes, [](const Handle<Node>& node) { return !isVisible(*node); });
    return nodes;
}

// Tells a screen that is loaded but not shown from one that is not loaded, since the two point to
// different causes when a wait runs out.
std::string screenIsOpen(const Arguments& arguments) {
    if (Probe::shows("screens", arguments[0])) return {};
    return Scenes::find(arguments[0]) ? "that screen is loaded but not shown" : "that screen is not loaded";
}

std::string stateIs(const Arguments& arguments) {
    return Probe::shows("state", arguments[0]) ? "" : "the game is not in that state";
}

std::string nothingIsLocked(const Arguments&) {
    return Probe::read("locks").empty() ? "" : "input is locked";
}

// One visible match is enough, however many others are hidden. Otherwise the complaint separates a
// query that matches nothing from nodes that exist but cannot be seen, and names the first of
// those.
std::string nodeIsShown(const Arguments& arguments) {
    if (!visibleNodes(arguments[0]).empty()) return {};
    const std::vector<Handle<Node>> nodes = findNodes(arguments[0]);
    if (nodes.empty()) return explainMissingNode(arguments[0]);
    return fullPath(*nodes.front()) + " is faded out, clipped or off the screen";
}

// All visible matches must be whole, while hidden ones are ignored as long as at least one can be
// seen. With none visible, nodeIsShown supplies the reason, and its answer cannot be empty here
// because it looks for the same visible nodes.
std::string nodeIsWhole(const Arguments& arguments) {
    const std::vector<Handle<Node>> nodes = visibleNodes(arguments[0]);
    if (nodes.empty()) return nodeIsShown(arguments);
    for (const Handle<Node>& node : nodes)
        if (!isWhole(*node)) return fullPath(*node) + " is cut by a clip or the screen's edge";
    return {};
}

std::string isGone(const Arguments& arguments) {
    // The name of a loaded scene is settled here and is not tried as a node query. A scene that is
    // loaded but not shown counts as gone.
    if (Scenes::find(arguments[0])) return Probe::shows("screens", arguments[0]) ? "that screen is open" : "";
    const std::vector<Handle<Node>> nodes = visibleNodes(arguments[0]);
    // A query that matches nothing also counts as gone, the opposite of nodeIsShown, so a node
    // that has been destroyed passes.
    return nodes.empty() ? "" : fullPath(*nodes.front()) + " is shown";
}

std::string textIsShown(const Arguments& arguments) {
    const std::vector<Handle<Node>> labels = findLabels(arguments[0]);
    if (arguments.size() == 1) return labels.empty() ? "no visible label says that" : "";
    // The label may lie beneath any of the matching nodes: with three rows that match, a label in
    // the third is enough. The nodes are looked up again afterwards just to choose between "no
    // such node" and "the node is there without that text".
    for (const Handle<Node>& node : findNodes(arguments[1]))
        if (std::ranges::any_of(labels, [&](const Handle<Node>& label) { return label->isDescendantOf(node); }))
            return {};
    return findNodes(arguments[1]).empty() ? explainMissingNode(arguments[1])
                                           : "no visible label in that node says that";
}

std::string textIsGone(const Arguments& arguments) {
    const std::vector<Handle<Node>> labels = findLabels(arguments[0]);
    return labels.empty() ? "" : fullPath(*labels.front()) + " says that";
}

std::string cannotBeTouched(const Arguments& arguments) {
    const std::vector<Handle<Node>> nodes = findNodes(arguments[0]);
    // A missing node is a complaint, so that "blocked" cannot pass merely because the control does
    // not exist.
    if (nodes.empty()) return explainMissingNode(arguments[0]);
    // All matches must be out of reach; the first one that offers a point to touch fails the
    // check.
    for (const Handle<Node>& node : nodes)
        if (aimAt(node).point) return fullPath(*node) + " can be touched";
    return {};
}

// Collects the rectangles of the visible matches for both queries, then compares each of one side
// with each of the other: two nodes against three make six pairs. The first overlap found is
// reported.
std::string areApart(const Arguments& arguments) {
    std::vector<std::pair<Handle<Node>, Rect>> sides[2];
    for (int side = 0; side < 2; ++side) {
        for (const Handle<Node>& node : visibleNodes(arguments[side]))
            if (const auto rect = screenRectOf(*node)) sides[side].emplace_back(node, *rect);
        // A side without rectangles must end in a complaint; otherwise the loops below would have
        // no pairs to compare and the check would pass. nodeIsShown reads its query from index 0,
        // which is why it is given a list holding just this side's argument.
        if (!sides[side].empty()) continue;
        // Shown, but with no rectangle to compare, as a node of the world: nothing can be said of what it covers.
        const std::string hidden = nodeIsShown(Arguments({arguments[side]}));
        return hidden.empty() ? arguments[side] + " has no rectangle on the screen" : hidden;
    }
    for (const auto& [one, oneRect] : sides[0])
        for (const auto& [other, otherRect] : sides[1])
            if (oneRect.overlaps(otherRect)) return fmt::format("{} overlaps {}", fullPath(*one), fullPath(*other));
    return {};
}

// Gathers the path of every cut label it finds before it answers, so one run shows all the places
// to mend and not just the first.
std::string everyTextFits(const Arguments&) {
    std::vector<std::string> cut;
    for (const Handle<Node>& node : findLabels(""))
        if (node->getComponent<Label>()->layout().truncated) cut.push_back(fullPath(*node));
    return cut.empty() ? "" : fmt::format("text is cut in {}", fmt::join(cut, ", "));
}

void printTree(Journey& journey, const Arguments& arguments) {
    journey.game();
    if (arguments.size()) {
        if (findNodes(arguments[0]).empty()) fail("{}", explainMissingNode(arguments[0]));
        for (const Handle<Node>& node : findNodes(arguments[0])) fmt::print("{}", describeTree(*node));
        return;
    }
    // Without a query the scenes are printed one after another, each under its name, from its
    // roots down.
    for (const Handle<Scene>& scene : Scenes::all()) {
        fmt::print("scene {}\n", scene->name);
        for (const Handle<Node>& root : scene->roots()) fmt::print("{}", describeTree(*root));
    }
}

void takeShot(Journey& journey, const Arguments& arguments) {
    // A frame is run first, so that what the steps before have changed is drawn before the picture
    // is taken. printDump does the same before it reads the game.
    journey.runFrame();
    saveShot(journey, arguments[0]);
}

void printDump(Journey& journey, const Arguments&) {
    journey.runFrame();
    fmt::print("{}\n", dumpGame(journey));
}

// A wait and an expectation on the same subject share one check and differ in the template around
// it, so a change to a check alters both steps. nodeIsWhole, areApart, cannotBeTouched and
// everyTextFits are offered as expectations alone. Arguments reach a check by position, in the
// order the pattern names them.
const Step steps[] = {
    {"wait screen SCREEN", "Waits until it is open.", waitFor<screenIsOpen>},
    {"wait state CLASS", "Waits for that game state.", waitFor<stateIs>},
    {"wait unlocked", "Waits until no input lock is held.", waitFor<nothingIsLocked>},
    {"wait node NODE", "Waits until it can be seen.", waitFor<nodeIsShown>},
    {"wait text TEXT [NODE]", "Waits until a label, anywhere or in that node, says it.", waitFor<textIsShown>},
    {"wait gone SCREEN/NODE", "Waits until it is not shown.", waitFor<isGone>},
    {"wait gone text TEXT", "Waits until no label says it.", waitFor<textIsGone>},
    {"expect screen SCREEN", "It is open now.", expect<screenIsOpen>},
    {"expect state CLASS", "The game is in that state now.", expect<stateIs>},
    {"expect node NODE", "It can be seen now.", expect<nodeIsShown>},
    {"expect whole NODE", "It can be seen now, and no part of it is clipped or off the screen.", expect<nodeIsWhole>},
    {"expect text TEXT [NODE]", "A label says it now.", expect<textIsShown>},
    {"expect no SCREEN/NODE", "It is not shown now.", expect<isGone>},
    {"expect no text TEXT", "No label says it now.", expect<textIsGone>},
    {"expect apart NODE NODE", "Both can be seen, and no part of one lies over the other.", expect<areApart>},
    {"expect blocked NODE", "It is there, but disabled, covered or locked.", expect<cannotBeTouched>},
    {"expect fitting", "No visible text ends in an ellipsis for lack of room.", expect<everyTextFits>},
    {"shot FILE", "Saves a picture of the screen.", takeShot},
    {"dump", "Prints screens, state, locks, texts, controls and drawCalls as JSON.", printDump},
    {"tree [NODE]", "Prints the nodes, with their rectangles in a shot's pixels.", printTree},
};

} // namespace
} // namespace tidelark
