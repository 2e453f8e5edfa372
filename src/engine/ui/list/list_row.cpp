/*
 * Sets up a row from its template; views are collected last, when the copy is active and the index
 * set.
 */
#include "engine/ui/list/list_row.h"

#include "engine/templates/instantiate.h"

namespace tidelark {

void ListRow::init(const Handle<RectTransform>& rowTemplate, const Handle<RectTransform>& parent, int index) {
    root = instantiate(rowTemplate, parent->node());
    root->node()->setActive(true);
    itemIndex = index;
    CollectViews();
}

} // namespace tidelark
