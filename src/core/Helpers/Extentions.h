#pragma once

#include <algorithm>
#include <iterator>

namespace Vorlen::inline Core::Extentions {

int Count(const auto& collection) {
    return static_cast<int>(std::ranges::distance(collection));
}

/// An absent target, such as a null pointer, is never found.
template <class T>
bool Contains(const auto& collection, const T& target) {
    if constexpr (requires { *target, !target; }) {
        if (!target) return false;
    }
    return std::find(std::begin(collection), std::end(collection), target) != std::end(collection);
}

}  // namespace Vorlen::inline Core::Extentions
