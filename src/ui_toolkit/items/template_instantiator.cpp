/*
 * Puts the copy under target, shows it and, for a positive delay, starts the timer that removes
 * it. A copy still held goes first, so a repeated request raises onDestroy before onInstantiate.
 */
#include "ui_toolkit/items/template_instantiator.h"

#include "engine/describe/describe.h"
#include "engine/templates/instantiate.h"
#include "platform/log.h"
#include "ui_toolkit/delays/delayed_action_dispatcher.h"

namespace tidelark {

DESCRIBE(TemplateInstantiator::Events) {
    FIELDS(onInstantiate, onDestroy);
}

DESCRIBE(TemplateInstantiator, Component) {
    FIELDS(template_, target, destroyAfterSeconds, events);
    METHODS(InstantiateTemplate, DestroyInstantiatedTemplate);
}

void TemplateInstantiator::InstantiateTemplate() {
    if (instantiatedTemplate) DestroyInstantiatedTemplate();
    if (template_) {
        instantiatedTemplate = instantiate(template_, target);
        instantiatedTemplate->show();
    }
    // Raised even when no template is set and nothing was made.
    events.onInstantiate();
    if (destroyAfterSeconds > 0)
        DelayedActionDispatcher::start(this, &TemplateInstantiator::DestroyInstantiatedTemplate, destroyAfterSeconds);
}

// The handle is emptied before the copy goes, so a second call finds nothing to destroy. The event
// is raised in that case too.
void TemplateInstantiator::DestroyInstantiatedTemplate() {
    if (const auto copy = std::exchange(instantiatedTemplate, nullptr)) copy->destroy();
    events.onDestroy();
}

void TemplateInstantiator::onCreate() {
    if (!template_) logError("There is no template referenced on TemplateInstantiator on {}", node()->name);
    if (!target) target = node();
}

// Takes the copy along without raising the event.
void TemplateInstantiator::onDestroy() {
    if (instantiatedTemplate) instantiatedTemplate->destroy();
}

} // namespace tidelark
