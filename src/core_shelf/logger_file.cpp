/*
 * Turns log entries into lines of text and appends them to a file inside the data folder. The
 * constructor settles the path and opens the file, Log builds each entry outside the lock and
 * writes it under the lock, and the destructor closes the descriptor. A failed write is counted,
 * not thrown. The process log reaches a listener only while the object from listenToProcessLog
 * lives.
 */
#include "core_shelf/logger_file.h"

#include "platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tidelark::Tarsel::Logger {
namespace {

size_t findIgnoringCase(std::string_view text, std::string_view part) {
    // The casts matter: std::tolower is undefined for a negative char, which bytes above 127 can
    // be.
    const auto found = std::ranges::search(text, part, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return found.empty() ? std::string_view::npos : size_t(found.begin() - text.begin());
}

/// True when all of `bytes` went out in one piece.
bool writeWhole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = ::write(descriptor, bytes.data(), bytes.size());
        // A short write is not a failure: the loop goes on with the rest, and a call broken off by
        // a signal is repeated.
        if (count > 0) bytes.remove_prefix(size_t(count));
        else if (count < 0 && errno != EINTR) return false;
    }
    return true;
}

} // namespace

std::string LogStackFrame::FormattedMethodName() const {
    return fmt::format("{}.{}({})", DeclaringType, MethodName, ParameterSig);
}

std::string LogStackFrame::FormattedFileName() const {
    const size_t assets = findIgnoringCase(FileName, "Assets");
    return fmt::format("{}:{}", assets == std::string::npos ? FileName : FileName.substr(assets), LineNumber);
}

std::string LogStackFrame::FormattedMethodNameWithFileName() const {
    return fmt::format("{} (at {})", FormattedMethodName(), FormattedFileName());
}

tidelark::LogListener listenToProcessLog(ILogListener& listener) {
    // The listener is held by reference, so it must outlive the returned object.
    return tidelark::LogListener([&listener](LogLevel, std::string_view line) {
        listener.Log({.Message = std::string(line), .Callstack = {}});
    });
}

LoggerFile::LoggerFile(std::string_view filename, bool includeCallStacks) : IncludeCallStacks(includeCallStacks) {
    const auto inside = safeJoin(platform().settings.dataFolder, filename);
    if (!inside) throw InvalidArgument(fmt::format("The log file \"{}\" would lie outside the data folder", filename));
    _path = std::filesystem::absolute(*inside);
    logInfo("Initialising file logging to {}", _path.string());
    std::filesystem::create_directories(_path.parent_path());
    // O_APPEND also serves Log: after a cut, the next write starts at the new end and leaves no
    // gap.
    LogFileWriter = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    // Throwing here skips the destructor, so close never sees the invalid descriptor.
    if (LogFileWriter < 0)
        throw IoError(fmt::format("Could not open {}: {}", _path.string(), std::string(std::strerror(errno))));
}

LoggerFile::~LoggerFile() {
    ::close(LogFileWriter);
}

void LoggerFile::Log(const LogInfo& logInfo) {
    std::string entry = logInfo.Message.value_or("") + "\n";
    if (IncludeCallStacks && !logInfo.Callstack.empty()) {
        for (const auto& frame : logInfo.Callstack) entry += frame.FormattedMethodNameWithFileName() + "\n";
        entry += "\n";
    }
    const std::scoped_lock lock(_lock);
    struct stat before{};
    // The size must be read before the write and under the same lock, or cutting back could take
    // another thread's entry along.
    const bool sized = ::fstat(LogFileWriter, &before) == 0;
    if (writeWhole(LogFileWriter, entry)) return;
    // What part of the entry got in comes out again, so that the next entry starts on a line of its own.
    if (sized) (void)::ftruncate(LogFileWriter, before.st_size);
    ++_lost;
}

int LoggerFile::lostEntries() const {
    const std::scoped_lock lock(_lock);
    return _lost;
}

} // namespace tidelark::Tarsel::Logger
