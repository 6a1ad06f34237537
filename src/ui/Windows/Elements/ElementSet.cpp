/*
 * Grows a list of copies on demand and switches its members on or off, without destroying those
 * left over. Access goes through Elements, which makes the template the first member of an empty
 * list.
 */
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ElementSet);

void ElementSet::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("element", element);
    fields.Add("elementsList", elementsList);
}

std::vector<Handle<ElementBase>>& ElementSet::Elements() {
    if (elementsList.empty() && element) elementsList.push_back(element);
    return elementsList;
}

ElementBase& ElementSet::AddNew() {
    ElementBase* added = Instantiate(*element, element->GetObject().Parent());
    added->GetObject().SetActive(false);
    return *Elements().emplace_back(added);
}

void ElementSet::Show(size_t count, const std::function<void(ElementBase&, int)>& initializer) {
    // Calling Elements in the condition seeds the list even for a count of 0, so the template gets
    // hidden too.
    if (!element) return Log::Error("ElementSet {0} can't init without starting element set", GetObject().Name());
    while (Elements().size() < count) AddNew();
    for (size_t index = 0; index < elementsList.size(); ++index) {
        ElementBase& each = *elementsList[index];
        each.GetObject().SetActive(index < count);
        // With 5 elements and a count of 3, 0 to 2 are filled and 3 and 4 cleared. Clear passes an
        // empty initializer, which a count of 0 never calls.
        if (index < count) {
            each.SetIndex(static_cast<int>(index));
            initializer(each, static_cast<int>(index));
        } else {
            each.Clear();
        }
    }
}

}  // namespace Vorlen::UI
