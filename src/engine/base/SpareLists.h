#pragma once

#include <vector>

namespace Vorlen::inline Engine {

/// Lists for work that nests, as a clone within a clone or a search within a search does. Each takes the room that an
/// earlier one gave back, so that work done again and again allocates nothing. Each thread has its own.
template <class T>
class SpareLists {
public:
    /// Empty, with the room of the list given back last.
    static std::vector<T> Take() {
        std::vector<std::vector<T>>& spare = Lists();
        if (spare.empty()) return {};
        std::vector<T> list = std::move(spare.back());
        spare.pop_back();
        return list;
    }

    static void GiveBack(std::vector<T>&& list) {
        if (list.capacity() == 0) return;
        list.clear();
        Lists().push_back(std::move(list));
    }

private:
    static std::vector<std::vector<T>>& Lists() {
        thread_local std::vector<std::vector<T>> lists;
        return lists;
    }
};

}  // namespace Vorlen::inline Engine
