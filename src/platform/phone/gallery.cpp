/*
 * Lets the player walk the file system for pictures, one folder at a time: startFolder gives the
 * first path, and browse lists whichever folder it is handed. Nothing is cached, so each call
 * reads the disk again.
 */
#include "platform/phone/gallery.h"

#include "platform/phone/desktop.h"
#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tidelark {
namespace {

namespace fs = std::filesystem;

std::string lowerCase(std::string text) {
    for (char& byte : text) byte = char(std::tolower(static_cast<unsigned char>(byte)));
    return text;
}

// Judges by the name alone, without opening the file; "Photo.JPG" passes because the extension is
// lowered first.
bool isPicture(const Path& file) {
    const auto extension = lowerCase(file.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

class DesktopGallery final : public Gallery {
public:
    Path startFolder() const override {
        const char* home = std::getenv("HOME");
        if (!isOnDesktop() || !home) return fs::absolute(platform().settings.dataFolder) / "Pictures";
        std::error_code ignored;
        const Path pictures = Path(home) / "Pictures";
        return fs::is_directory(pictures, ignored) ? pictures : Path(home);
    }

    std::vector<Entry> browse(const Path& folder) const override {
        std::vector<Entry> entries;
        std::error_code failure, ignored;
        // The error_code forms keep an unreadable folder from throwing: the iterator then equals
        // the end and the list stays empty.
        for (fs::directory_iterator item(folder, failure), end; !failure && item != end; item.increment(failure)) {
            if (item->path().filename().string().starts_with('.')) continue;
            if (item->is_directory(ignored)) entries.push_back({item->path(), true});
            else if (item->is_regular_file(ignored) && isPicture(item->path())) entries.push_back({item->path()});
        }
        // false sorts before true, so the negated flag puts folder "Zoo" ahead of "apple.png";
        // names then compare without regard to ASCII case.
        std::ranges::sort(entries, {}, [](const Entry& entry) {
            return std::pair(!entry.isFolder, lowerCase(entry.path.filename().string()));
        });
        return entries;
    }

    void openApplicationSettings() override { recordPhoneCall("Gallery.openApplicationSettings"); }
};

} // namespace

std::unique_ptr<Gallery> Gallery::createDefault() {
    return std::make_unique<DesktopGallery>();
}

} // namespace tidelark
