/*
 * Draws SVG text into pixels with the external program rsvg-convert and hands them on as sprites.
 * A step picks the placement from the file's name and folder, and `addSvg` reads the shape from
 * the drawing's attributes, rasterises at that scale and chooses between the atlas and a texture
 * of its own. Text and pixels travel to and from the program through scratch files.
 */
#include "tools/bake/pictures/svg.h"

#include "tools/bake/pictures/atlas.h"
#include "tools/common/disk.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace tidelark {
namespace fs = std::filesystem;

namespace {

constexpr int largestAtlasSide = 512;

// The thread's id in the name keeps parallel workers apart, so one thread may hold only one file
// of each extension at a time. The destructor removes the file also when an exception passes, and
// a copy would remove it twice.
class ScratchFile {
public:
    explicit ScratchFile(std::string_view extension)
        : path(fs::temp_directory_path() / fmt::format("tidelark-bake-{}.{}", gettid(), extension)) {}
    ScratchFile(const ScratchFile&) = delete;
    ~ScratchFile() { unlink(path.c_str()); }

    const fs::path path;
};

// `arguments` is taken by value because the spawn call wants writable strings, and it must outlive
// `pointers`, which ends with the null that marks the end of the list. A non-zero status covers an
// error code as well as death by a signal.
void runProgram(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0)
        throw std::runtime_error(arguments[0] + " is not installed");
    if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(arguments[0] + " failed");
}

// The space in `opening` keeps a longer name with the same ending from matching, and the extra 1
// skips the quote. Reading stops at the first thing that is no number, so ` data-slice="4 8 4 8"`
// gives four numbers up to the closing quote. A missing attribute gives none.
std::vector<float> numbersOfAttribute(std::string_view svg, std::string_view name) {
    const std::string opening = fmt::format(" {}=", name);
    const size_t start = svg.find(opening);
    if (start == std::string_view::npos) return {};
    std::istringstream text(std::string(svg.substr(start + opening.size() + 1, 100)));
    std::vector<float> numbers;
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

SpriteShape shapeOf(std::string_view svg) {
    SpriteShape shape;
    if (const auto scale = numbersOfAttribute(svg, "data-scale"); !scale.empty()) shape.pixelsPerUnit = scale[0];
    const auto slice = numbersOfAttribute(svg, "data-slice");
    if (slice.empty()) return shape;
    if (slice.size() != 1 && slice.size() != 4) throw std::runtime_error("data-slice takes one number or four");
    // Slices are written in the drawing's units but kept in pixels. With data-slice="6" and
    // data-scale="2", the index is 0 for every side and each border is 12.
    for (size_t side = 0; side < 4; ++side) shape.border[side] = slice[side % slice.size()] * shape.pixelsPerUnit;
    return shape;
}

void bakeDrawing(BakeJob& job) {
    const SpritePlacement placement = job.source().suffix() == ".picture.svg" ? SpritePlacement::Picture
                                      : job.source().isInResourcesFolder()    ? SpritePlacement::StandAlone
                                                                              : SpritePlacement::AtlasWhenSmall;
    addSvg(job, job.resourcePath(), job.text(), placement);
}

const BakeStep spriteStep({.suffix = ".svg", .code = {"tools/bake/pictures"}, .run = bakeDrawing});
const BakeStep pictureStep({.suffix = ".picture.svg", .code = {"tools/bake/pictures"}, .run = bakeDrawing});

} // namespace

Raster rasterizeSvg(std::string_view svg, float scale) {
    const ScratchFile input("svg"), output("png");
    replaceFile(input.path, svg);
    runProgram({"rsvg-convert", "--zoom", fmt::to_string(scale), "--output", output.path, input.path});
    return Raster::fromPng(readWholeFile(output.path));
}

void addSvg(BakeJob& job, const std::string& path, std::string_view svg, SpritePlacement placement) {
    const SpriteShape shape = shapeOf(svg);
    // The scale must be known before drawing: 100 units at data-scale="2" become 200 pixels. The
    // size test below therefore counts pixels, not units, so 512 still goes to an atlas and 513
    // does not.
    Raster raster = rasterizeSvg(svg, shape.pixelsPerUnit);
    raster.bleedColors();
    if (placement == SpritePlacement::AtlasWhenSmall && std::max(raster.width, raster.height) <= largestAtlasSide)
        return addAtlasSprite(job, {path, shape, std::move(raster)});
    addPicture(job, path, raster, shape,
               placement == SpritePlacement::Picture ? PictureLevels::All : PictureLevels::Interface);
}

} // namespace tidelark
