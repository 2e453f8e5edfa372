/*
 * Keeps the function that supplies the navigation object; provideNavigation must run before the
 * first call of navigation().
 */
#include "screens/common/navigation.h"

#include "engine/object/lifetime.h"

namespace tidelark {
namespace {

Navigation& (*provided)() = nullptr;

} // namespace

Navigation& navigation() {
    if (!provided) throwNullReference(__PRETTY_FUNCTION__);
    return provided();
}

void provideNavigation(Navigation& (*provider)()) {
    provided = provider;
}

} // namespace tidelark
