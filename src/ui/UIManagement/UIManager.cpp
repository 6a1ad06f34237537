/*
 * Turns a stack of window requests into what is on screen. Showing or hiding a window edits
 * windowsStack inside a step of transitionQueue and then calls RefreshStackVisibility, which picks
 * the visible items, shows them, sets the background and hides the other windows. Windows are
 * instantiated on first need and kept in windows until a change of game mode or the manager's end
 * removes them. Init has to come before a refresh or a server response, because both use
 * eventSystemControl.
 */
#include "ui/UIManagement/UIManager.h"

#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "ui/Background/BackgroundManager.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UIManager);

namespace {

using enum VisibilityThroughWindowMode;

std::string TemplatePath(const WindowType& type) {
    return Format("Windows/Client/{0}", type.name);
}

std::string MissingTemplate(const WindowType& type) {
    return Format("cant load window resource: '{0}'", TemplatePath(type));
}

}  // namespace

void UIManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("windowsParent", windowsParent);
    fields.Required("windowCover", windowCover);
    fields.Required("canvas", canvas);
    fields.Required("serverBusyIndicator", serverBusyIndicator);
    fields.Required("criticalErrorPanel", criticalErrorPanel);
}

void UIManager::OnCreate() {
    windowCover->OnCoverClick.Add(this, &UIManager::OnWindowCoverClick);
    windowCover->SetMode(false);
}

void UIManager::OnDestroy() {
    // The list is emptied before the loop, so whatever an unload sets off finds no windows here.
    for (const CreatedWindow& created : std::exchange(windows, {})) {
        if (created.window) created.window->Unload();
    }
}

void UIManager::Init(IEventSystemControl& control) {
    eventSystemControl = &control;
}

void UIManager::ListenToServer(IServerAPIClient& serverAPI) {
    serverAPI.WaitingForResponseState().OnValueChanged.Add(this, &UIManager::WaitingForResponseStateValueChanged);
}

void UIManager::WaitingForResponseStateValueChanged(bool waiting) {
    serverBusyIndicator->SetActive(waiting);
    if (waiting) {
        eventSystemControl->Block(EventSystemClient::ServerRequest);
    } else {
        eventSystemControl->Release(EventSystemClient::ServerRequest);
    }
}

IPromise<> UIManager::NotifyAboutNewGameMode(GameMode newGameMode) {
    std::vector<std::function<IPromise<>()>> destructions;
    // Runs from the end so that an erase shifts only entries already visited, and so that the
    // windows made last are destroyed first.
    for (auto index = std::ssize(windows) - 1; index >= 0; --index) {
        if (windows[index].type->IsAllowedIn(newGameMode)) continue;
        // The step holds its own handle because the entry is erased right below, and checks it
        // when its turn comes, as the window may be gone by then.
        destructions.push_back(
            [window = windows[index].window] { return window ? window->SmoothDestroy() : Deferred<>::Resolved(); });
        windows.erase(windows.begin() + index);
    }
    return Deferred<>::Sequence(this, destructions);
}

BaseWindow* UIManager::GetExistingWindow(const WindowType& type) const {
    for (const CreatedWindow& created : windows) {
        if (created.type == &type && created.window) return created.window.Get();
    }
    return nullptr;
}

BaseWindow* UIManager::GetOrCreateWindowInstance(const WindowType& type) {
    if (BaseWindow* existing = GetExistingWindow(type)) return existing;

    const auto resource = Resources::Load<Template>(TemplatePath(type));
    const BaseWindow* original = resource ? resource->Root().GetComponent<BaseWindow>() : nullptr;
    if (!original) {
        Log::Error(MissingTemplate(type));
        return nullptr;
    }
    BaseWindow* window = Instantiate(*original, windowsParent.Get());
    // Recorded before its hooks run, so that a lookup from inside them finds this window and
    // doesn't make a second.
    windows.push_back({&type, window});
    window->InitFromUIManager([this, &type] { return StackingHide(type); });
    Log::Guard([window] { window->OnLoad(); });
    return window;
}

IWindow* UIManager::WarmUpWindow(const WindowType& type) {
    return GetOrCreateWindowInstance(type);
}

IUIManager& UIManager::ClearStack() {
    windowsStack.clear();
    return *this;
}

void UIManager::AddWindowToStack(const WindowType& type, IWindow::InitAction initAction) {
    // Goes on top without a refresh, so nothing changes on screen until the next one. With opening
    // left false, an already initialized window doesn't get this initAction.
    windowsStack.insert(windowsStack.begin(), {&type, std::move(initAction)});
}

IPromise<IWindow*> UIManager::ShowWindow(const WindowType& type, IWindow::InitAction initAction) {
    const auto result = Deferred<IWindow*>::GetFromPool();
    transitionQueue
        .Append([this, &type, initAction = std::move(initAction)] {
            // The request joins the stack only when its step runs, after the transitions queued
            // before it. The true marks it as opening, so its data reaches the window even if that
            // was shown before.
            windowsStack.insert(windowsStack.begin(), {&type, initAction, true});
            return RefreshStackVisibility();
        })
        .Done(this,
              [this, &type, result] {
                  // Below a full-screen priority window it has not been made yet.
                  IWindow* window = GetOrCreateWindowInstance(type);
                  window ? result.Resolve(window) : result.Reject(MissingTemplate(type));
              })
        .Fail(this, [result](const Failure& failure) {
            Log::Error(failure.Message());
            result.Reject(failure);
        });
    return result;
}

IPromise<> UIManager::StackingHide(const WindowType& type) {
    return transitionQueue.Append([this, &type] {
        const auto item = std::ranges::find(windowsStack, &type, &WindowStackItem::type);
        if (item != windowsStack.end()) windowsStack.erase(item);
        return RefreshStackVisibility();
    });
}

IPromise<> UIManager::RefreshStackVisibility() {
    eventSystemControl->Block(EventSystemClient::UIManager);
    // Priority windows move to the front and each group keeps its order: A, P, B with only P
    // marked becomes P, A, B.
    std::ranges::stable_partition(windowsStack, &WindowType::priority, &WindowStackItem::type);
    const BackgroundType background = TakeVisibleItems();

    transitions.clear();
    ShowVisibleItems();
    // The loading picture would replace another backdrop at once, under the windows that go as they fade. Over the
    // scene it fades in as they fade out.
    const bool pictureLater = background == BackgroundType::LoadingScreen && lastBackground != BackgroundType::None;
    lastBackground = background;
    if (!pictureLater) BackgroundManager::Set(background);
    HideTheRest();
    Log::Guard([this] { OnStackChanged.Raise(); });
    // Input is released however the transitions end, since a window that can't be made adds a
    // rejected one.
    return Deferred<>::All(transitions).Always(this, [this, pictureLater] {
        eventSystemControl->Release(EventSystemClient::UIManager);
        if (pictureLater) BackgroundManager::Set(BackgroundType::LoadingScreen);
    });
}

/// Walks down the stack as far as anything can be seen, and answers with what lies behind it all. The items are copied,
/// since a window's hooks may change the stack.
BackgroundType UIManager::TakeVisibleItems() {
    visibleItems.clear();
    for (WindowStackItem& item : windowsStack) {
        // Of several requests for one type only the topmost counts; those below it are passed
        // over.
        if (std::ranges::count(visibleItems, item.type, &WindowStackItem::type) > 0) continue;
        visibleItems.push_back(item);
        // Clears the mark in the stack after the copy was made, so this refresh still hands over
        // the data and later ones don't repeat it.
        item.opening = false;
        // For a tinted popup over a window with BlurredCameraView over a third one, the first two
        // are taken, BlurredCameraView is returned and the third is hidden.
        if (item.type->background != BackgroundType::None) return item.type->background;
        if (item.type->visibility == Hud) return BackgroundType::None;
        if (item.type->visibility == NothingIsVisible) break;
    }
    // Reached by an empty stack, by a full-screen window with no background of its own, or when
    // nothing down the stack stops the walk.
    return BackgroundType::LoadingScreen;
}

/// Each window, and the cover just behind the first that wants it, goes behind those before it, unless a window could
/// not be made.
void UIManager::ShowVisibleItems() {
    visibleObjects.clear();
    bool coverUsed = false;
    bool allMade = true;
    for (const WindowStackItem& item : visibleItems) {
        const WindowType& type = *item.type;
        if (BaseWindow* window = GetOrCreateWindowInstance(type)) {
            const bool first = &item == &visibleItems.front();
            // A window that was never initialized needs its data even if it was only added to the
            // stack without being shown.
            const bool needsData = item.opening || !window->Initialized();
            visibleObjects.push_back(&window->GetObject());
            transitions.push_back(window->ShowFromUIManager(first, needsData ? item.initAction : nullptr));
        } else {
            allMade = false;
            transitions.push_back(Deferred<>::Rejected(MissingTemplate(type)));
        }

        // A window without a visibility mode wants no cover, and neither does one that brings a
        // background.
        const bool wantsCover = type.background == BackgroundType::None && type.visibility && type.visibility != Hud;
        if (wantsCover && !std::exchange(coverUsed, true)) {
            windowCover->SetMode(true, type.visibility == TintedRaycastBlocker);
            visibleObjects.push_back(&windowCover->GetObject());
        }
    }
    if (!coverUsed) windowCover->SetMode(false);
    if (allMade) {
        // Each object jumps to the front of the sibling list in turn, so visible objects A, cover,
        // B end up as B, cover, A, with A drawn last.
        for (SceneObject* object : visibleObjects) object->SetAsFirstSibling();
    }
}

/// The windows that are no longer seen go, the last made first.
void UIManager::HideTheRest() {
    for (auto index = std::ssize(windows) - 1; index >= 0; --index) {
        const CreatedWindow created = windows[index];
        if (created.window && std::ranges::count(visibleItems, created.type, &WindowStackItem::type) == 0) {
            transitions.push_back(created.window->HideFromUIManager());
        }
    }
}

void UIManager::OnUpdate() {
    if (!eventSystemControl) return;
    if (lastShownErrorType) {
        // The error panel has to stay usable.
        if (eventSystemControl->IsBlocked()) eventSystemControl->ReleaseAll();
    } else if (Input::Current().WasPressed(Key::Back) && !eventSystemControl->IsBlocked()) {
        // Waits for the queued transitions, so Back reaches the window that is on top after them;
        // the handler then checks again, since the state may have changed.
        transitionQueue.End().Done(this, &UIManager::HandleEscapeButton);
    }
}

void UIManager::HandleEscapeButton() {
    if (eventSystemControl->IsBlocked() || windowsStack.empty()) return;
    if (BaseWindow* top = GetExistingWindow(*GetActiveWindowType())) top->HandleEscapeButton();
}

void UIManager::OnWindowCoverClick() {
    if (windowsStack.empty()) return;
    if (BaseWindow* top = GetOrCreateWindowInstance(*GetActiveWindowType())) top->OnWindowCoverClick();
}

const WindowType* UIManager::GetActiveWindowType() const {
    return windowsStack.empty() ? nullptr : windowsStack.front().type;
}

bool UIManager::IsFullscreenWindowShown() const {
    return std::ranges::any_of(windowsStack,
                               [](const auto& item) { return item.type->visibility == NothingIsVisible; });
}

void UIManager::IsPointHandledByUI(Vector2 screenPosition, bool& handlesClick, bool& handlesDrag) {
    handlesClick = handlesDrag = IsFullscreenWindowShown();
    if (handlesDrag) return;
    hits.clear();
    canvas->Raycast(screenPosition, hits);
    handlesDrag = std::ranges::any_of(hits, &CanvasHit::handlesDrag);
    // Whatever handles a drag counts as handling a click too, but not the other way round.
    handlesClick = handlesDrag || std::ranges::any_of(hits, &CanvasHit::handlesClick);
}

IPromise<bool> UIManager::ShowErrorMessage(ErrorType type, const std::string& message,
                                           const std::string& buttonActionText, const std::string& processMessage,
                                           const std::string& cancelButtonText) {
    // A critical error stays until it is hidden; a later message is answered with false at once
    // and isn't shown. Errors of other types may be replaced.
    if (lastShownErrorType == ErrorType::CriticalError) return Deferred<bool>::Resolved(false);
    lastShownErrorType = type;
    return criticalErrorPanel->Show(message, buttonActionText, processMessage, cancelButtonText);
}

void UIManager::HideErrorMessage(ErrorType type) {
    // With nothing shown, value_or makes the types match and the panel is hidden anyway; a
    // different shown type is left alone.
    if (lastShownErrorType.value_or(type) != type) return;
    criticalErrorPanel->Hide();
    lastShownErrorType.reset();
}

}  // namespace Vorlen::UI
