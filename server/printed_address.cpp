/*
 * Collects a started server's output until its address can be cut out of it, and takes the port
 * from such an address.
 */
#include "server/printed_address.h"

#include "platform/errors.h"

#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

namespace tidelark::server {

// The address comes first, then the certificate's line: once that has come, the address is whole.
std::string readPrintedAddress(int descriptor, std::chrono::milliseconds within) {
    std::string printed;
    const auto giveUp = std::chrono::steady_clock::now() + within;
    while (printed.find("\ncertificate") == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
        pollfd readable{descriptor, POLLIN, 0};
        // Waits in steps of 100 ms, so that the deadline is looked at again even when nothing
        // arrives.
        if (poll(&readable, 1, 100) <= 0) continue;
        char bytes[256];
        const auto count = read(descriptor, bytes, sizeof bytes);
        if (count <= 0) break;
        printed.append(bytes, std::size_t(count));
    }
    const auto start = printed.find("url ");
    const auto end = printed.find('\n', start);
    if (start == std::string::npos || end == std::string::npos || printed.rfind(':', end) < start)
        throw IoError(fmt::format("tidelark-server did not start: {}", printed));
    return printed.substr(start + 4, end - start - 4);
}

int portOf(const std::string& address) {
    // The last colon is the port's, as the scheme has one too. std::stoi throws when no number
    // follows.
    return std::stoi(address.substr(address.rfind(':') + 1));
}

} // namespace tidelark::server
