/*
 * Names a command by its C++ type without the scope: "tidelark::LogCommand" becomes "LogCommand",
 * so renaming the struct renames the command.
 */
#include "connection/connection_service_api.h"

namespace tidelark {

std::string ConnectionServiceApi::commandName(const std::type_info& command) {
    const std::string name = readableTypeName(command);
    const auto scopeEnd = name.rfind(':');
    return scopeEnd == name.npos ? name : name.substr(scopeEnd + 1);
}

} // namespace tidelark
