/*
 * Registers a probe that reads the input lock manager's locks, or gives no values while the
 * manager has no valid instance.
 */
#include "tools/drive/probe.h"
#include "ui_framework/input_lock/input_lock_manager.h"

namespace tidelark {
namespace {

const Probe locks("locks", [] {
    return InputLockManager::instanceValid() ? InputLockManager::instance()->locks() : Probe::Values();
});

} // namespace
} // namespace tidelark
