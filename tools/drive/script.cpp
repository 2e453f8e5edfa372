/*
 * Reads steps from a stack of open sources whose last entry is the one being read. An include
 * pushes a source, the end of a file pops one, and the file below goes on after its include line.
 * Each source remembers its current line, from which the place of a failure is told.
 */
#include "tools/drive/script.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <ranges>

namespace tidelark {
namespace {

// Counts the sources open at once, the first file included. A file that includes itself runs into
// this limit.
constexpr std::size_t deepestInclude = 16;
// The carriage return is here so that lines ending in CR LF leave none in their last word.
constexpr std::string_view blanks = " \t\r";

// Expects the line to start with the opening quote, and moves it past the closing one.
std::string takeQuoted(std::string_view& line) {
    std::string word;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return word;
        }
        // A backslash takes the next character with it, so an escaped quote does not end the word.
        // One at the very end of the line has nothing to escape and falls through to the error.
        if (line[i] != '\\' || i + 1 == line.size()) word += line[i];
        else word += line[++i] == 'n' ? '\n' : line[i];
    }
    throw StepFailed("a quotation is not closed");
}

// A quote or # inside a word is an ordinary character: a#b stays one word.
std::string takeWord(std::string_view& line) {
    std::string word(line.substr(0, line.find_first_of(blanks)));
    line.remove_prefix(word.size());
    return word;
}

} // namespace

std::vector<std::string> splitStep(std::string_view line) {
    std::vector<std::string> words;
    while (true) {
        line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
        if (line.empty() || line[0] == '#') return words;
        words.push_back(line[0] == '"' ? takeQuoted(line) : takeWord(line));
    }
}

Script::Script(const Path& file, Path sharedFolder) : _sharedFolder(std::move(sharedFolder)) {
    if (file == "-") _sources.push_back({"stdin", std::make_unique<std::istream>(std::cin.rdbuf())});
    else open(file);
}

// Defined here because the header only declares std::istream, and destroying the sources needs the
// whole type.
Script::~Script() = default;

void Script::open(const Path& file) {
    if (!is_regular_file(file)) throw StepFailed(fmt::format("there is no journey {}", file.string()));
    _sources.push_back({file, std::make_unique<std::ifstream>(file)});
}

void Script::include(const std::string& name) {
    if (_sources.size() == deepestInclude) throw StepFailed("the includes go round in a circle");
    // Standard input is named by a bare word without a folder, so its includes are first looked
    // for in the working folder.
    const Path beside = _sources.back().file.parent_path() / name;
    open(exists(beside) ? beside : _sharedFolder / name);
}

std::vector<std::string> Script::nextStep() {
    while (!_sources.empty()) {
        Source& source = _sources.back();
        if (!std::getline(*source.stream, source.line)) {
            _sources.pop_back();
            continue;
        }
        ++source.lineNumber;
        std::vector<std::string> words = splitStep(source.line);
        // An include may move the vector's elements, so the reference to the source must not be
        // used after it; the loop takes a new one.
        if (words.size() == 2 && words[0] == "include") include(words[1]);
        else if (!words.empty()) return words;
    }
    return {};
}

std::string Script::place() const {
    std::string place;
    for (const Source& source : _sources | std::views::reverse) {
        if (!place.empty()) place += "\n  from ";
        place += fmt::format("{}:{}: {}", source.file.string(), source.lineNumber, source.line);
    }
    return place.empty() ? "after the last step" : place;
}

} // namespace tidelark
