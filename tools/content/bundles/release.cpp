/*
 * Packs each folder below "bundled" into a zip and puts the zips on the host folder with a
 * catalog, a manifest and the manifest's id. gatherAll reads the files into memory and names each
 * bundle after its content; buildRelease compares those names with the host folder and stops if it
 * is current. Otherwise it clears stale files and writes the missing bundles, the catalog, the
 * manifest and last the id. The order matters: the manifest records the sizes of finished bundles,
 * and the id names a finished manifest.
 */
#include "tools/content/bundles/release.h"

#include "engine/content/asset_bundle.h"
#include "engine/json/json.h"
#include "engine/strings/strings.h"
#include "platform/files.h"
#include "tools/common/disk.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <chrono>
#include <set>

namespace tidelark {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view assetKeyPrefix = "assets/postlaunchresources/ondemand/_resources/";
constexpr std::string_view packageId = "com.belvane.tidelarka";
/// A small bundle that lists the others with their dependencies.
constexpr std::string_view catalogBundle = "catalog";

struct Bundle {
    /// Ends in a hash of the content, so that a device never takes an older file for it.
    std::string name;
    std::map<std::string, std::string> entries;
    Json assets = Json::object();
    Json scenes = Json::array();
};

constexpr int compressionLevel = 3;
/// Part of every bundle's name, so that a change of what is deflated writes the bundles anew and players fetch them.
constexpr std::string_view packing = "models stored";

/// Pictures do not shrink, and models would be inflated at every location load, on the main thread, in the frame that
/// reads the scene or the fish that holds them: a location's scenery costs some 2 ms of inflating for 40% less
/// download.
bool worthDeflating(const std::string& name, const std::string& bytes) {
    if (name.ends_with(".png") || name.ends_with(".glb")) return false;
    // A trial at the level the archive will use. compressBound gives the largest possible result,
    // so the buffer suffices.
    uLongf size = compressBound(bytes.size());
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), compressionLevel) != Z_OK)
        return true;
    // 1000 bytes have to shrink below 600; an empty file grows and is stored.
    return double(size) < 0.6 * double(bytes.size());
}

Bundle gather(const Path& folder) {
    Bundle bundle;
    std::string fingerprint(packing);
    for (const Path& file : filesBelow(folder)) {
        const Path name = file.lexically_relative(folder);
        // Keeps the bytes and hashes them in one go. The name counts too, so a renamed file gives
        // the bundle a new name, and the sorted listing gives equal content an equal one.
        fingerprint += name.string() + contentHash(bundle.entries[name] = readFile(file));
        const std::string path = Path(name).replace_extension();
        // A template is a scene only at the top of the bundle; one in a subfolder is an asset. An
        // asset's key keeps the extension, its path does not.
        if (name.extension() == ".template" && !name.has_parent_path()) bundle.scenes.append(path);
        else bundle.assets.set(toLower(fmt::format("{}{}", assetKeyPrefix, name.string())), path);
    }
    // The precision cuts the hash to 8 digits: the folder "sea" gives a name like "sea_1a2b3c4d".
    bundle.name = fmt::format("{}_{:.8}", folder.filename().string(), contentHash(fingerprint));
    return bundle;
}

void writeZip(const Path& file, Bundle bundle) {
    bundle.entries[std::string(AssetBundle::INDEX_ENTRY)] =
        Json::object({{"assets", bundle.assets}, {"scenes", bundle.scenes}}).toString();
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw IoError("cannot write " + file.string());
    for (const auto& [name, bytes] : bundle.entries) {
        // The 0 leaves the bytes in our ownership. libzip reads them in zip_close, so bundle must
        // live and stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        const bool deflate = worthDeflating(name, bytes);
        zip_set_file_compression(archive, index, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compressionLevel);
    }
    if (zip_close(archive) != 0) throw IoError("cannot write " + file.string());
}

void writeCatalog(const Path& file, const std::vector<Bundle>& bundles) {
    Json dependencies = Json::object();
    for (const Bundle& bundle : bundles) dependencies.set(bundle.name, Json::array());
    writeZip(file, {.entries = {{"assetbundlemanifest.json", dependencies.toString()}},
                    .assets = Json::object({{"assetbundlemanifest", "assetbundlemanifest"}})});
}

// Needs the bundles on disk, for their sizes. gitHash covers the bundle list but not the id, so
// equal bundles give an equal hash.
Json manifestOf(int id, const std::vector<Bundle>& bundles, const Path& host) {
    Json deployed = Json::object(), bundleOfAsset = Json::object();
    for (const Bundle& bundle : bundles) {
        Json keys = Json::array();
        for (const auto& [key, path] : bundle.assets.members()) keys.append(key);
        for (const Json& scene : bundle.scenes.elements()) keys.append(toLower(scene.asString()));
        for (const Json& key : keys.elements()) bundleOfAsset.set(key.asString(), bundle.name);
        deployed.set(bundle.name, Json::object({{"entryName", bundle.name},
                                                {"size", fs::file_size(host / bundle.name)},
                                                {"assets", keys},
                                                {"dependencies", Json::array()}}));
    }
    return Json::object({{"manifestId", id},
                         {"gitHash", contentHash(deployed.toString())},
                         {"deployedBundles", deployed},
                         {"assetToBundle", bundleOfAsset}});
}

/// Taken from the clock, so that it rises even across build folders that share one player's data.
int nextManifestId(int previous) {
    using namespace std::chrono;
    const auto elapsed = duration_cast<seconds>(system_clock::now() - sys_days(2025y / January / 1));
    // After 500, a clock that gives 400 yields 501, so the id rises even when the clock was set
    // back.
    return std::max(previous + 1, int(elapsed.count()));
}

std::vector<Bundle> gatherAll(const Path& folder) {
    std::set<Path> folders;
    // The first part of the path below the folder names the bundle; the set drops repeats and
    // fixes the order.
    for (const Path& file : filesBelow(folder)) folders.insert(folder / *file.lexically_relative(folder).begin());
    std::vector<Bundle> bundles;
    bundles.reserve(folders.size());
    for (const Path& bundleFolder : folders) bundles.push_back(gather(bundleFolder));
    return bundles;
}

} // namespace

void buildRelease(const Path& output) {
    const Path host = output / "host/android";
    const std::vector<Bundle> bundles = gatherAll(output / "bundled");
    // Read before the clearing below, which deletes this file too. A missing file counts as 0.
    const int released = parseInt(readFileIfExists(host / packageId).value_or("")).value_or(0);

    // The catalog, the manifest and the file with its id, so two bundles make 5 files. After the
    // clearing the count stays short until the id is written, so a run broken off in between is
    // made up for by the next.
    constexpr size_t filesBesidesBundles = 3;
    const bool isCurrent = filesBelow(host).size() == bundles.size() + filesBesidesBundles &&
                           std::ranges::all_of(bundles, [&](auto& bundle) { return exists(host / bundle.name); });
    if (isCurrent) return;

    for (const Path& file : filesBelow(host))
        if (std::ranges::find(bundles, file.filename().string(), &Bundle::name) == bundles.end()) fs::remove(file);
    fs::create_directories(host);
    // The name holds a hash of the content, so a bundle already there under it need not be written
    // again.
    for (const Bundle& bundle : bundles)
        if (!exists(host / bundle.name)) writeZip(host / bundle.name, bundle);
    writeCatalog(host / catalogBundle, bundles);
    const int id = nextManifestId(released);
    replaceFile(host / fmt::format("manifest_{}.json", id), manifestOf(id, bundles, host).toString());
    replaceFile(host / packageId, fmt::to_string(id));
}

} // namespace tidelark
