#pragma once

#include <type_traits>

namespace Vorlen::inline Core {

/// Calls a closure, or a method of `owner`, with all of the arguments or with none, whichever it takes.
template <class Owner, class Function, class... Args>
decltype(auto) CallBack([[maybe_unused]] Owner* owner, Function& function, [[maybe_unused]] const Args&... arguments) {
    if constexpr (std::is_member_function_pointer_v<std::remove_const_t<Function>>) {
        if constexpr (requires { (owner->*function)(arguments...); }) {
            return (owner->*function)(arguments...);
        } else {
            return (owner->*function)();
        }
    } else if constexpr (requires { function(arguments...); }) {
        return function(arguments...);
    } else {
        return function();
    }
}

}  // namespace Vorlen::inline Core
