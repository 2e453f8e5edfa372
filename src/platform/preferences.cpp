/*
 * Keeps typed values in memory and writes them as one text file. The constructor parses the file
 * into the map, setters change the map and mark it as changed, and save prints the whole map
 * again. Parsing is strict: a deviation throws CorruptFile, which the constructor answers by
 * renaming the file and starting empty.
 */
#include "platform/preferences.h"

#include "platform/errors.h"
#include "platform/log.h"

#include <charconv>

// The file is a first line, one line "KEY <tab> TYPE <tab> VALUE" for each entry, and a last line.
// Backslashes, tabs and line breaks in keys and values are escaped.

namespace tidelark {
namespace {

constexpr std::string_view FIRST_LINE = "tidelark preferences 1\n";
// Shows that the file is whole: one cut off at a line break lacks it and counts as corrupt.
constexpr std::string_view LAST_LINE = "end\n";
// Indexed by Value::index(), so the order must match the alternatives of Preferences::Value.
constexpr std::string_view TYPE_NAMES[] = {"text", "int", "float"};

struct CorruptFile : Exception {};

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '\\') escaped += "\\\\";
        else if (letter == '\t') escaped += "\\t";
        else if (letter == '\n') escaped += "\\n";
        else escaped += letter;
    }
    return escaped;
}

// Reverses escape: a backslash followed by t gives a tab, by n a line break, and by another letter
// that letter itself. A backslash at the very end is corrupt.
std::string unescape(std::string_view escaped) {
    std::string text;
    for (auto letter = escaped.begin(); letter != escaped.end(); ++letter) {
        if (*letter != '\\') text += *letter;
        else if (++letter == escaped.end()) throw CorruptFile();
        else text += *letter == 't' ? '\t' : *letter == 'n' ? '\n' : *letter;
    }
    return text;
}

// Returns the part before the separator and moves `text` past it: "a\tb" yields "a" and leaves
// "b".
std::string_view takeUntil(std::string_view& text, char separator) {
    const auto end = text.find(separator);
    if (end == text.npos) throw CorruptFile();
    const auto taken = text.substr(0, end);
    text.remove_prefix(end + 1);
    return taken;
}

template <class Number>
Number parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12x" is corrupt instead of 12.
    if (error != std::errc() || end != text.end()) throw CorruptFile();
    return number;
}

Preferences::Value parseValue(std::string_view type, std::string_view text) {
    if (type == TYPE_NAMES[0]) return unescape(text);
    if (type == TYPE_NAMES[1]) return parseNumber<int>(text);
    if (type == TYPE_NAMES[2]) return parseNumber<float>(text);
    throw CorruptFile();
}

Preferences::Values parse(std::string_view text) {
    if (!text.starts_with(FIRST_LINE)) throw CorruptFile();
    text.remove_prefix(FIRST_LINE.size());
    Preferences::Values values;
    // Ends only when exactly the last line is left. If it is missing, the text runs out and
    // takeUntil throws.
    while (text != LAST_LINE) {
        auto line = takeUntil(text, '\n');
        const auto key = takeUntil(line, '\t');
        const auto type = takeUntil(line, '\t');
        // After key and type are taken, the rest of the line is the value. A repeated key keeps
        // its last value.
        values[unescape(key)] = parseValue(type, line);
    }
    return values;
}

std::string print(const Preferences::Values& values) {
    std::string text(FIRST_LINE);
    for (const auto& [key, value] : values) {
        const auto valueText = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        // Escaping leaves no raw tab or line break inside a field, which the splitting in parse
        // relies on.
        text += fmt::format("{}\t{}\t{}\n", escape(key), TYPE_NAMES[value.index()], escape(valueText));
    }
    return text.append(LAST_LINE);
}

// Renames the file to the first free name: ".corrupt", then ".corrupt2", ".corrupt3". If the
// rename fails, it throws, so the constructor fails too and the unreadable file is not overwritten
// by a later save.
void setAside(const Path& file) {
    std::error_code error;
    Path aside = file.string() + ".corrupt";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.corrupt{}", file.string(), number);
    std::filesystem::rename(file, aside, error);
    if (error) throw IoError(fmt::format("Cannot set aside {}: {}", file.string(), error.message()));
    logWarning("The preferences are corrupt; the file is kept as {}", aside.string());
}

} // namespace

Preferences::Preferences(Path file) : _file(std::move(file)) {
    try {
        // _values is assigned only after the whole text has parsed, so a corrupt file leaves no
        // partial entries. A file that does not exist leaves the store empty.
        if (const auto text = readFileIfExists(_file)) _values = parse(*text);
    } catch (const CorruptFile&) {
        setAside(_file);
    }
}

Preferences::~Preferences() {
    save();
}

template <class T>
T Preferences::get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

void Preferences::set(std::string_view key, Value value) {
    // Setting an equal value causes no write. Variants of different types are unequal, so
    // replacing the int 1 with the float 1 does count as a change.
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void Preferences::remove(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::clear() {
    _changed |= !_values.empty();
    _values.clear();
}

void Preferences::save() {
    if (!_changed) return;
    try {
        writeFileAtomically(_file, print(_values), FileAccess::OwnerOnly);
        // Reached only if the write did not throw; otherwise the flag stays set for the next
        // attempt.
        _changed = false;
    } catch (const IoError& error) {
        logError("The preferences were not saved. {}", error.what());
    }
}

} // namespace tidelark
