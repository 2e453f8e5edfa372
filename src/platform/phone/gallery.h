// The player's own pictures. On a desktop they are the PNG and JPEG files in the user's folders.
#pragma once

#include "platform/files.h"
#include "platform/phone/phone.h"

namespace tidelark {

class Gallery : public PhoneFacility {
public:
    struct Entry {
        Path path;
        bool isFolder = false;
    };

    static std::unique_ptr<Gallery> createDefault();

    /// Without a window, "Pictures" in the game's data folder.
    virtual Path startFolder() const = 0;
    /// Folders, then pictures, each by name. Empty for a folder that cannot be read.
    virtual std::vector<Entry> browse(const Path& folder) const = 0;
    /// The system's page where access to pictures is granted. Recorded as "Gallery.openApplicationSettings".
    virtual void openApplicationSettings() = 0;
};

} // namespace tidelark
