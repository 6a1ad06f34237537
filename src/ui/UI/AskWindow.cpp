#include "ui/UI/AskWindow.h"

#include <map>

#include "engine/scene/World.h"

namespace Vorlen::UI {

namespace {

/// For each window, a promise that resolves when the last one to ask has had a turn.
struct Turns {
    Handle<IUIManager> manager;
    std::map<const WindowType*, IPromise<>> last;
};

IPromise<> TakeTurn(const WindowType& type, const IPromise<>& over) {
    auto& turns = World::Current().System<Turns>();
    // A restart brings a new manager, and leaves the old one's questions unanswered for good.
    if (turns.manager != &Services::UIManager()) turns = {&Services::UIManager()};
    const IPromise<> before = std::exchange(turns.last[&type], over);
    return before ? before : Deferred<>::Resolved();
}

}  // namespace

IPromise<> AskInTurn(const WindowType& type, WindowOpener show, std::function<IPromise<>(BaseWindow&)> answerOf) {
    Object* const always = Object::Process();
    const auto answered = Deferred<>::GetFromPool();
    const auto turnOver = Deferred<>::GetFromPool();

    const auto listen = [=](BaseWindow* window) {
        const auto hiding = std::make_shared<Subscription>();
        const auto close = [=] {
            hiding->Cancel();
            window->StackingHide();
            turnOver.Resolve();
        };
        answerOf(*window)
            .Always(window, close)
            .Done(always, [answered] { answered.Resolve(); })
            .Fail(always, [answered](const Failure& failure) { answered.Reject(failure); });
        *hiding = window->OnWindowEvent.Add(window, [close](WindowEventType event) {
            if (event == WindowEventType::OnHiding) close();
        });
    };
    TakeTurn(type, turnOver).Done(always, [=] {
        show(listen).Fail(always, [=](const Failure& failure) {
            turnOver.Resolve();
            answered.Reject(failure);
        });
    });
    return answered;
}

}  // namespace Vorlen::UI
