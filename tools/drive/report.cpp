/*
 * Turns the running game into something to read: pictures, one line of JSON, an indented tree of
 * nodes, and the text of a failure. The dump and the failure report both take their values from
 * the probes and from what sight.h finds visible and touchable. Taking a shot also leaves a
 * reduced copy in the journey when a contact sheet is wanted, so the sheet has to be written after
 * the last shot.
 */
#include "tools/drive/report.h"

#include "engine/json/json.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/runtime/frame_time.h"
#include "engine/text/label.h"
#include "tools/drive/node_query.h"
#include "tools/drive/probe.h"
#include "tools/drive/sight.h"

#include <unistd.h>

namespace tidelark {
namespace {

Json jsonList(const std::vector<std::string>& values) {
    return Json::array({values.begin(), values.end()});
}

std::vector<std::string> controlNames() {
    std::vector<std::string> names;
    for (const Handle<Node>& node : liveControls()) names.push_back(node->name);
    return names;
}

// One line without its newline, which appendTree adds. An inactive node gives no more than its
// name, so its rectangle and components are not asked for.
std::string describeNode(const Node& node) {
    if (!node.activeSelf()) return node.name + " (off)";

    std::string line = node.name;
    // Rectangles count y from the bottom, but the line gives the distance from the top: on a
    // screen 1000 high, a rectangle from y 700 to 800 is printed with y 200.
    if (const std::optional<Rect> rect = screenRectOf(node)) {
        line += fmt::format("  {:.0f},{:.0f} {:.0f}x{:.0f}{}", rect->x, float(Screen::height()) - rect->yMax(),
                            rect->width, rect->height, isVisible(node) ? "" : " (unseen)");
    }
    // The RectTransform is left out because its numbers are already on the line.
    for (const Ref<Component>& component : node.components()) {
        if (!is<RectTransform>(component))
            line += fmt::format("  {}{}", component->className(), component->enabled() ? "" : "(off)");
    }
    // The debug format quotes and escapes the text, so a label with a line break still takes one
    // line of the tree.
    if (const Handle<Label> label = node.getComponent<Label>())
        line += fmt::format("  {:?}{}", label->text(), label->layout().truncated ? " (cut)" : "");
    return line;
}

// Pads an empty string to twice the depth, so a node at depth 3 is indented by six spaces. An
// inactive node is listed, but its children are not.
void appendTree(const Node& node, int depth, std::string& tree) {
    tree += fmt::format("{:{}}{}\n", "", 2 * depth, describeNode(node));
    if (!node.activeSelf()) return;
    for (const Ref<Node>& child : node.childList()) appendTree(*child, depth + 1, tree);
}

// Pads the name with its colon to nine columns so that the values line up; a longer name pushes
// its values to the right.
std::string reportLine(const std::string& name, const std::vector<std::string>& values) {
    return fmt::format("  {:<9} {}\n", name + ":", values.empty() ? "none" : fmt::to_string(fmt::join(values, " | ")));
}

constexpr int sheetColumnWidth = 360, sheetColumns = 6, sheetGap = 12;
constexpr Color32 sheetBackground{40, 40, 40, 255};

/// Without a folder for pictures it stays out of the working folder, under a name that no other run has.
Path failurePicture(const Journey& journey) {
    if (!journey.options.shotFolder.empty()) return "failure.png";
    return std::filesystem::temp_directory_path() / fmt::format("tidelark-failure-{}.png", getpid());
}

} // namespace

Path saveShot(Journey& journey, const Path& name) {
    // Never the working folder: a run from the repository's root would leave pictures among the sources.
    const Path folder = journey.options.shotFolder.empty() ? std::filesystem::temp_directory_path() / "tidelark-shots"
                                                           : journey.options.shotFolder;
    // Joining with an absolute name drops the folder, which is how the path that failurePicture
    // makes in the temporary folder survives here.
    Path file = folder / name;
    if (journey.playing() != Journey::firstGameName)
        file.replace_filename(
            fmt::format("{}.{}{}", file.stem().string(), journey.playing(), file.extension().string()));
    const Bitmap picture = Rendering::captureScreen();
    writeFileAtomically(absolute(file), picture.encodePng());
    if (!journey.options.contactSheet.empty()) {
        // Keeps the proportions at the sheet's column width: a picture of 1080 by 1920 becomes 360
        // by 640.
        const int height = int(std::lround(double(picture.height()) * sheetColumnWidth / picture.width()));
        journey.sheetPictures.push_back(picture.resized(sheetColumnWidth, height));
    }
    return file;
}

void writeContactSheet(const Journey& journey) {
    const auto& pictures = journey.sheetPictures;
    // Past this return there is at least one picture, so columns is at least 1 and the division
    // below is defined.
    if (journey.options.contactSheet.empty() || pictures.empty()) return;
    const int columns = std::min(int(pictures.size()), sheetColumns);
    // Rounds up: 8 pictures in 6 columns need (8 + 5) / 6 = 2 rows.
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    // The tallest picture sets the height of every row, since games may differ in the shape of
    // their screens.
    const int rowHeight = std::ranges::max(pictures, {}, &Bitmap::height).height() + sheetGap;
    Bitmap sheet(columns * (sheetColumnWidth + sheetGap) + sheetGap, rows * rowHeight + sheetGap, sheetBackground);
    // The remainder gives the column and the quotient the row: picture 7 of a sheet with 6 columns
    // goes to column 1 of row 1, at x = 12 + 372 = 384.
    for (int i = 0; i < int(pictures.size()); ++i)
        sheet.paste(pictures[i],
                    {sheetGap + i % columns * (sheetColumnWidth + sheetGap), sheetGap + i / columns * rowHeight});
    writeFileAtomically(absolute(journey.options.contactSheet), sheet.encodePng());
}

std::string dumpGame(const Journey& journey) {
    Json dump;
    if (!journey.playsAlone()) dump.set("game", journey.playing());
    for (const auto& [name, values] : Probe::readAll()) dump.set(name, jsonList(values));
    // Replaces the probe's list with its first entry, so it must follow the loop that stores the
    // lists.
    dump.set("state", dump["state"][0]);
    dump.set("texts", jsonList(visibleTexts()));
    dump.set("controls", jsonList(controlNames()));
    dump.set("drawCalls", Rendering::drawFrame().drawCalls);
    return dump.toString();
}

std::string describeTree(const Node& node) {
    std::string tree;
    appendTree(node, 0, tree);
    return tree;
}

std::string failureReport(Journey& journey, const std::string& place, const Error& error) {
    std::string report =
        fmt::format("FAILED {}\n  {}\n", place, error.is<StepFailed>() ? error.message() : error.toString());
    if (!journey.playsAlone()) report += reportLine("game", {journey.playing()});
    // All that follows reads the running game, so without one the report ends with the error.
    if (!journey.gameIsRunning()) return report;

    report += reportLine("time", {fmt::format("{:.2f} s, seed {}", Time::unscaledTime(), journey.options.seed)});
    // Reading a game that has just failed may throw as well. The lines gathered so far are then
    // kept, and the second error is added instead of hiding the first. The picture comes last, so
    // failing to save it costs no other line.
    try {
        for (const auto& [name, values] : Probe::readAll()) report += reportLine(name, values);
        report += reportLine("texts", visibleTexts());
        report += reportLine("controls", controlNames());
        report += reportLine("picture", {saveShot(journey, failurePicture(journey)).string()});
    } catch (const std::exception& another) {
        report += reportLine("no more", {another.what()});
    }
    return report;
}

} // namespace tidelark
