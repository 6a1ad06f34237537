#pragma once

#include <vector>

namespace Vorlen::Battle {

/// Values by id, kept in slots. A new value takes the slot freed last, and walks go by slot; that order decides which
/// of two effects counts, so it is part of a battle's result. Ids start at 1.
template <class T>
class SlotMap {
public:
    struct Slot {
        int id = 0;  ///< 0 while the slot is free.
        T value;
    };

    SlotMap() {
        slots.reserve(UsualCount);
        freed.reserve(UsualCount);
    }

    /// Free ones included. Adding a value can move them.
    const std::vector<Slot>& Slots() const { return slots; }

    void Add(int id, T value) {
        if (freed.empty()) return slots.push_back({id, std::move(value)});
        slots[freed.back()] = {id, std::move(value)};
        freed.pop_back();
    }

    /// The first slot in use whose value passes the test, or null.
    const Slot* FindFirst(auto test) const {
        for (const Slot& slot : slots) {
            if (slot.id != 0 && test(slot.value)) return &slot;
        }
        return nullptr;
    }

    T* Find(int id) {
        const size_t index = IndexOf(id);
        return index < slots.size() ? &slots[index].value : nullptr;
    }

    void Remove(int id) {
        const size_t index = IndexOf(id);
        if (index == slots.size()) return;
        slots[index].id = 0;
        freed.push_back(index);
    }

    void Clear() {
        slots.clear();
        freed.clear();
    }

private:
    static constexpr size_t UsualCount = 16;

    size_t IndexOf(int id) const {
        if (id == 0) return slots.size();
        size_t index = 0;
        while (index < slots.size() && slots[index].id != id) ++index;
        return index;
    }

    std::vector<Slot> slots;
    std::vector<size_t> freed;
};

}  // namespace Vorlen::Battle
