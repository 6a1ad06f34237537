#pragma once

#include <functional>

#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// Repeats one element of a template, which is also the first of the set, beside itself. Elements that are not needed
/// are put aside and used again, so wire their clicks with a `ButtonListener` or in their `OnCreate`.
///
/// `T` is the class of the elements.
class ElementSet final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows `count` elements, and calls `initializer(T&, int index)` for each.
    template <class T, class Initializer>
    void Init(size_t count, Initializer initializer) {
        Show(count, [&](ElementBase& each, int index) { initializer(*As<T>(each), index); });
    }

    /// Shows an element for each value, and calls `initializer(T&, value)`.
    template <class T, class Values, class Initializer>
    void InitFrom(const Values& values, Initializer initializer) {
        auto value = std::begin(values);
        Init<T>(std::size(values), [&](T& each, int) { std::invoke(initializer, each, *value++); });
    }

    void Clear() { Show(0, {}); }

    /// Also one that is put aside; null for an index beyond those.
    template <class T>
    T* GetElement(int index) {
        return index >= 0 && index < std::ssize(Elements()) ? As<T>(*Elements()[index]).Get() : nullptr;
    }

    template <class T>
    std::vector<T*> ActiveElements() {
        std::vector<T*> active;
        for (const Handle<ElementBase>& each : Elements()) {
            if (each->GetObject().ActiveSelf()) active.push_back(As<T>(*each).Get());
        }
        return active;
    }

    /// Adds an inactive element.
    ElementBase& AddNew();

    /// Takes the elements that content placed beside the first one into the set.
    template <class T>
    void AddAllChildElementsToTheList() {
        const auto found = element->GetObject().Parent()->GetComponentsInChildren<T>(Inactive::Include);
        elementsList.assign(found.begin(), found.end());
    }

private:
    template <class T>
    static Handle<T> As(const ElementBase& each) {
        return each.GetComponent<T>();
    }

    std::vector<Handle<ElementBase>>& Elements();
    void Show(size_t count, const std::function<void(ElementBase&, int)>& initializer);

    Handle<ElementBase> element;
    /// A field, so that the copy of an element that holds a set knows the elements that were copied with it.
    std::vector<Handle<ElementBase>> elementsList;
};

}  // namespace Vorlen::UI
