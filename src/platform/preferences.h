// Small values kept between runs, in one file that only its owner can read: it holds the login tokens.
#pragma once

#include "platform/files.h"

#include <map>
#include <variant>

namespace tidelark {

/// A key holds one value of one type; asking for another type gives the fallback. Main thread only.
class Preferences {
public:
    /// A corrupt file is set aside under another name, and the store starts empty.
    explicit Preferences(Path file);
    /// Saves what is still unsaved.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::string getString(std::string_view key, std::string fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }

    bool has(std::string_view key) const { return _values.contains(key); }
    void remove(std::string_view key);
    void clear();

    /// Writes the file if anything changed. A failure is logged, and the next save tries again.
    void save();

    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);

    Path _file;
    Values _values;
    bool _changed = false;
};

/// The store of the installed platform.
Preferences& preferences();

} // namespace tidelark
