#include "connection/transport/application_message.h"

#include "connection/service_exception.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ApplicationMessage) {
    POLYMORPHIC("type");
    FIELDS(id, topic);
}

DESCRIBE(ServerErrorMessage, ApplicationMessage) {
    FIELD(exception);
}

std::string ApplicationMessage::toString() const {
    return topic ? "(topic=" + *topic + "):" + className() : className();
}

} // namespace tidelark
