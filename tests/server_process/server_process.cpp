/*
 * Runs the server program as a child process and learns its address from what it prints, since it
 * is started with port 0. While it runs, its use of processor, memory and disk is read from /proc
 * under its process id; killing it also reaps it. Two helpers open a connection that sends nothing
 * and watch whether the other side ends it.
 */
#include "tests/server_process/server_process.h"

#include "platform/errors.h"
#include "server/printed_address.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace tidelark::server {

ServerProcess::ServerProcess(const Options& options) : _dataFolder(options.dataFolder) {
    if (_dataFolder.empty()) _dataFolder = _ownFolder.emplace().path();
    const auto program = options.program.empty() ? executableFolder() / "tidelark-server" : options.program;
    std::vector<std::string> words{program.string(), "--port", "0", "--seed", "1", "--data-dir", _dataFolder.string()};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    // Points into the strings of words, which must not change from here on. Built before the fork,
    // because allocating memory is not safe between fork and exec.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) throw IoError("Cannot make a pipe");
    _pid = fork();
    if (_pid == 0) {
        // Only calls that are safe between fork and exec.
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        if (options.openFiles) {
            const rlimit limit{rlim_t(*options.openFiles), rlim_t(*options.openFiles)};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        execv(argv[0], argv.data());
        // Reached only if execv() fails. Unlike exit(), it runs no exit handlers and flushes no
        // buffers copied from the parent.
        _exit(127);
    }
    // While the parent held this end open, reading would never meet the end of the output, even
    // with the child dead.
    close(output[1]);
    if (_pid < 0) {
        close(output[0]);
        throw IoError("Cannot start tidelark-server");
    }

    try {
        _url = readPrintedAddress(output[0], options.listenWithin);
    } catch (...) {
        close(output[0]);
        // A constructor that throws gets no destructor call, so the child would be left running.
        kill();
        throw;
    }
    close(output[0]);
}

ServerProcess::~ServerProcess() {
    kill();
}

int ServerProcess::port() const {
    return portOf(_url);
}

double ServerProcess::processorSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", _pid));
    std::string stat;
    std::getline(file, stat);
    // The name in parentheses may hold spaces; the fields after it are numbered from the state, the third.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    // Fields 14 and 15 are user and system time in clock ticks: 150 and 50 at 100 ticks a second
    // give 2 seconds.
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number >= 14) ticks += std::stod(field);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double ServerProcess::residentKb() const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
    return 0;
}

double ServerProcess::bytesWritten() const {
    std::ifstream io(fmt::format("/proc/{}/io", _pid));
    // Matching the start of the line keeps cancelled_write_bytes out.
    for (std::string line; std::getline(io, line);)
        if (line.starts_with("write_bytes:")) return std::stod(line.substr(12));
    return 0;
}

void ServerProcess::kill() {
    // Makes a second call harmless, and keeps -1 from ::kill(), which would signal every process
    // it may.
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
}

// The caller owns the descriptor and closes it; -1 means that no connection was made.
int openSilentConnection(int port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (descriptor >= 0 && connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return descriptor;
    if (descriptor >= 0) close(descriptor);
    return -1;
}

bool endsWithin(int descriptor, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < giveUp) {
        pollfd readable{descriptor, POLLIN, 0};
        // Waits at most 50 ms at a time, so the deadline is overrun by little.
        if (poll(&readable, 1, 50) <= 0) continue;
        char byte;
        // Data is read and dropped. Zero is an orderly close, and an error such as a reset counts
        // as an end too.
        if (recv(descriptor, &byte, 1, 0) <= 0) return true;
    }
    return false;
}

} // namespace tidelark::server
