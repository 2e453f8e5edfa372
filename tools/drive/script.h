// Reads a journey one step at a time, following its includes.
#pragma once

#include "platform/errors.h"
#include "platform/files.h"

#include <iosfwd>
#include <memory>
#include <vector>

namespace tidelark {

/// A step could not be read or carried out. The message is for the journey's author.
struct StepFailed : Exception {
    using Exception::Exception;
};

/// Splits at blanks. Double quotes keep a word together, with \" \\ and \n inside; # outside them starts a comment.
std::vector<std::string> splitStep(std::string_view line);

class Script {
public:
    /// "-" is standard input. An include is looked for beside the file that names it, then in `sharedFolder`.
    Script(const Path& file, Path sharedFolder);
    ~Script();

    /// The words of the next step; none at the end.
    std::vector<std::string> nextStep();
    /// The line being run, and the includes that led to it.
    std::string place() const;

private:
    struct Source {
        Path file;
        std::unique_ptr<std::istream> stream;
        int lineNumber = 0;
        std::string line;
    };

    void open(const Path& file);
    void include(const std::string& name);

    Path _sharedFolder;
    std::vector<Source> _sources;
};

} // namespace tidelark
