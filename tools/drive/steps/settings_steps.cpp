// Steps for what the settings reach: switches, the player's pictures, links and the clipboard.
#include "engine/render/packed_texture.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/toggle.h"
#include "platform/phone/clipboard.h"
#include "platform/phone/gallery.h"
#include "tools/drive/node_query.h"
#include "tools/drive/step.h"
#include "ui_toolkit/images/web_image.h"

namespace tidelark {
namespace {

// addPicture paints with these colours and pictureShownBy compares against them exactly, so both
// must keep using the same constants.
const Color32 leftColor{240, 90, 60, 255}, rightColor{40, 160, 230, 255};

// Takes the first component of that type in or beneath a matching node. It looks once and does not
// wait, so a step that may come too early needs a wait before it. The same message serves when no
// node matches and when the matches lack the component.
template <class T>
Handle<T> componentOf(const std::string& query) {
    for (const auto& node : findNodes(query))
        if (const auto component = node->getComponentInChildren<T>()) return component;
    fail("{}", explainMissingNode(query));
}

void expectToggle(Journey&, const Arguments& arguments) {
    if (componentOf<Toggle>(arguments[0])->isOn() != arguments.flag(1)) fail("it is not {}", arguments[1]);
}
const Step toggle("expect toggle NODE ON/OFF", "The switch is in that position now.", expectToggle);

void addGalleryFile(Journey& journey, const std::string& name, std::string_view bytes) {
    journey.game();
    writeFileAtomically(phone<Gallery>().startFolder() / name, bytes);
}

void addPicture(Journey& journey, const Arguments& arguments) {
    // The whole picture is filled with the left colour, then a 300 by 300 square covers it from x
    // = 300. Columns 0 to 299 stay red and 300 to 599 are blue.
    Bitmap picture(600, 300, leftColor);
    picture.paste(Bitmap(300, 300, rightColor), {300, 0});
    addGalleryFile(journey, arguments[0], picture.encodePng());
}
const Step picture("gallery picture FILE", "Gives the player a wide picture: left half red, right half blue.",
                   addPicture);

const Step junk("gallery junk FILE", "Gives the player a file that is no picture.",
                [](Journey& journey, const Arguments& arguments) { addGalleryFile(journey, arguments[0], "junk"); });

/// "red" and "blue" are the halves of the gallery's picture, filling the whole of it.
std::string pictureShownBy(const WebImage& image) {
    const auto texture = image.currentAssignedTexture();
    // An image with no texture at all counts as the default, just like one that shows its default
    // texture.
    if (!texture || (image.defaultImage && texture == image.defaultImage->texture)) return "default";
    // A downloaded picture may still be packed.
    const Bitmap pixels = pixelsOf(*texture);
    // Two opposite corners are sampled, five pixels in. A 300 by 300 crop of one half has the same
    // colour at (4, 4) and (295, 295); the uncropped picture is red at (4, 4) and blue at (595,
    // 295), and so comes out as "another".
    const auto isAll = [&](Color32 color) {
        return pixels.pixel(4, 4) == color && pixels.pixel(pixels.width() - 5, pixels.height() - 5) == color;
    };
    return isAll(leftColor) ? "red" : isAll(rightColor) ? "blue" : "another";
}

void waitForPicture(Journey& journey, const Arguments& arguments) {
    const auto image = componentOf<WebImage>(arguments[0]);
    // The fetch must be over as well, or the picture shown while a new one is still loading could
    // pass for the result.
    if (!journey.runUntil([&] { return !image->isFetching() && pictureShownBy(*image) == arguments[1]; }))
        fail("the picture is {}", pictureShownBy(*image));
}
const Step shownPicture("wait picture NODE KIND", "Waits until a web image is red, blue or the default.",
                        waitForPicture);

void expectLink(Journey&, const Arguments& arguments) {
    // The phone keeps a record of calls with their arguments: back() is the latest call and
    // front() its first argument. Earlier links are not looked at, and a part of the link is
    // enough to match.
    const auto links = currentPhone().callsOf("LinkOpener.open");
    if (links.empty()) fail("no link has been opened");
    if (links.back().front().find(arguments[0]) == std::string::npos) fail("it was {}", links.back().front());
}
const Step link("expect link TEXT", "The link last opened contains it.", expectLink);

void expectClipboard(Journey&, const Arguments& arguments) {
    const std::string text = phone<Clipboard>().text();
    if (text.find(arguments[0]) == std::string::npos) fail("it holds \"{}\"", text);
}
const Step clipboard("expect clipboard TEXT", "The clipboard contains it.", expectClipboard);

const Step copy("clipboard TEXT", "Puts the text on the clipboard, as another app would.",
                [](Journey& journey, const Arguments& arguments) {
                    journey.game();
                    phone<Clipboard>().setText(arguments[0]);
                });

void copyFrom(Journey& journey, const Arguments& arguments) {
    std::string text;
    // The text is read while the other game is being played and carried over in a local string.
    // journey.game() then comes before the write, so that the text lands on this game's clipboard.
    journey.playAs(arguments[0], [&] { text = phone<Clipboard>().text(); });
    journey.game();
    phone<Clipboard>().setText(text);
}
const Step copyFromGame("clipboard from GAME",
                        "Puts what that game copied on this one's clipboard, as a message would.", copyFrom);

} // namespace
} // namespace tidelark
