/*
 * Quitting leaves a breadcrumb before it asks the runtime to quit, and the two sleep calls pass
 * opposite constants to the same device setter.
 */
#include "core/startup/application_ext.h"

#include "core/diagnostics/crash_manager.h"
#include "engine/runtime/runtime.h"
#include "platform/phone/device.h"

namespace tidelark {

void ApplicationExt::Quit() {
    CrashManager::leaveBreadcrumb("Quitting application");
    Runtime::requestQuit();
}

void ApplicationExt::neverSleep() {
    phone<Device>().setSleepTimeout(Device::NEVER_SLEEP);
}

void ApplicationExt::resetSleepTimeout() {
    phone<Device>().setSleepTimeout(Device::SYSTEM_SLEEP_SETTING);
}

} // namespace tidelark
