// The built content folder. Writes only what changed, sends each resource to its bundle, and removes what is no
// longer made.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tidelark {

class OutputTree {
public:
    /// `owner` names the list of files kept between runs, so that two programs can share one folder.
    OutputTree(const std::filesystem::path& contentFolder, std::filesystem::path outputFolder, std::string_view owner);

    const std::filesystem::path& folder() const { return _folder; }

    /// Where a resource file goes: "resources/x.png", or "bundled/<bundle>/x.png" when bundles.yaml claims it.
    std::string placeOfResource(const std::string& file) const;

    /// `bytes` is called only when the file has changed. Two origins for one file are an error.
    void put(const std::string& file, const std::string& origin, const std::string& hash,
             const std::function<std::string()>& bytes);
    void put(const std::string& file, const std::string& origin, const std::string& bytes);

    /// Removes the files of the last run that this one did not put.
    void finish();

private:
    struct Claim {
        std::string prefix;
        std::string bundle;
    };
    struct Entry {
        std::string hash;
        std::string origin;
    };

    std::filesystem::path _folder;
    std::filesystem::path _ledger;
    std::vector<Claim> _claims;
    std::map<std::string, std::string> _previousHashes;
    std::map<std::string, Entry> _entries;
};

} // namespace tidelark
