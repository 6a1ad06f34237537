#pragma once

#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

/// Stacks a window, and hands it to the callback once it is shown.
using WindowOpener = std::function<IPromise<>(const std::function<void(BaseWindow*)>&)>;

/// The part of `AskWindow` that is the same for all windows. It settles as the answer does.
IPromise<> AskInTurn(const WindowType& type, WindowOpener show, std::function<IPromise<>(BaseWindow&)> answerOf);

/// Stacks a window, closes it once it is answered, and passes the answer or the failure on:
///     AskWindow(&ModalYesNo::UserResponsePromise, ModalYesNo::InitData{text})
/// Those who ask for one window at the same time are served in turn. A window that is hidden without an answer is
/// closed too, and the promise stays pending.
template <class Window, class... T, class... Data>
IPromise<T...> AskWindow(IPromise<T...> (Window::*answerOf)(), Data... initData) {
    Object* const always = Object::Process();  // The facade that asks may end with its game mode.
    const auto result = Deferred<T...>::GetFromPool();
    const auto answer = std::make_shared<std::tuple<T...>>();
    const auto listen = [=](BaseWindow& window) -> IPromise<> {
        return (static_cast<Window&>(window).*answerOf)().Done(always,
                                                               [answer](const T&... values) { *answer = {values...}; });
    };
    const auto show = [=](const std::function<void(BaseWindow*)>& onShown) -> IPromise<> {
        return Services::UIManager().StackingShow<Window>(initData...).Done(always, onShown);
    };
    AskInTurn(Window::Type(), show, listen)
        .Done(always, [=] { std::apply([&](const T&... values) { result.Resolve(values...); }, *answer); })
        .Fail(always, [result](const Failure& failure) { result.Reject(failure); });
    return result;
}

}  // namespace Vorlen::UI
