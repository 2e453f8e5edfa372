// Copies log entries into a plain text file in the game's data folder, optionally with each entry's call stack.
#pragma once

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tidelark::Tarsel::Logger {

struct LogStackFrame {
    std::string DeclaringType;
    std::string MethodName;
    /// "int count, std::string name".
    std::string ParameterSig;
    std::string FileName;
    int LineNumber = 0;

    /// "Class.Method(parameters)".
    std::string FormattedMethodName() const;
    /// "path:line", the path from its first "Assets" on, where it has one.
    std::string FormattedFileName() const;
    std::string FormattedMethodNameWithFileName() const;
};

struct LogInfo {
    std::optional<std::string> Message;
    std::vector<LogStackFrame> Callstack;
};

class ILogListener {
public:
    virtual ~ILogListener() = default;
    virtual void Log(const LogInfo& logInfo) = 0;
};

/// Hands each line of the process log to `listener`, as an entry without a call stack, for as long as the result
/// lives.
tidelark::LogListener listenToProcessLog(ILogListener& listener);

class LoggerFile final : public ILogListener {
public:
    /// Empties the file. Throws InvalidArgument for a name that would leave the data folder, IoError when the file
    /// cannot be opened.
    LoggerFile(std::string_view filename, bool includeCallStacks);
    ~LoggerFile() override;
    LoggerFile(const LoggerFile&) = delete;
    LoggerFile& operator=(const LoggerFile&) = delete;

    /// Safe on any thread. Each entry goes to the file in one append, whole or not at all: an entry that the disk has
    /// no room for is lost, and the game goes on.
    void Log(const LogInfo& logInfo) override;

    const Path& path() const { return _path; }
    /// Entries that could not be written.
    int lostEntries() const;

    const bool IncludeCallStacks;

private:
    Path _path;
    int LogFileWriter = -1;
    mutable std::mutex _lock;
    int _lost = 0;
};

} // namespace tidelark::Tarsel::Logger
