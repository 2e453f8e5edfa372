// What tidelark-server prints on its standard output once it listens, read back by whatever started it.
#pragma once

#include <chrono>
#include <string>

namespace tidelark::server {

/// Reads the server's output from `descriptor` until it has printed its lines, for at most `within`, and returns its
/// plain address ("http://127.0.0.1:8471"). Throws IoError, with what it did print, when no address comes.
std::string readPrintedAddress(int descriptor, std::chrono::milliseconds within);

/// The port of such an address.
int portOf(const std::string& address);

} // namespace tidelark::server
