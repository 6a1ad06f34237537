/*
 * Finds active objects by path and plays touches and keys to them frame by frame. A tap by path
 * goes through Reach, which finds the object, scrolls it into view and waits until the hit test at
 * its centre meets it and it stands still; only then is the finger put down and lifted. Waits run
 * frames until the clock is a minute on, so the frames must move the clock. The finger's last
 * position is kept between calls, so FingerDown comes before FingerTo and FingerUp.
 */
#include "engine/canvas/support/Driver.h"

#include <charconv>

#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Events/EventSystem.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "engine/canvas/Widgets/Selectable.h"
#include "engine/scene/World.h"

namespace Vorlen::Testing {

namespace {

constexpr double PatienceSeconds = 60;
constexpr int FingerId = 0;

using Objects = std::vector<SceneObject*>;

// Lists a parent before its children, depth first, and goes on below a match, so a nested namesake
// counts too. An inactive object hides everything below it.
void CollectNamed(const Objects& objects, std::string_view name, Objects& found) {
    for (SceneObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        if (object->Name() == name) found.push_back(object);
        CollectNamed(object->Children(), name, found);
    }
}

/// What one step of a path names: "Card", or "Card#2" for the third match.
Objects Collect(const Objects& scope, std::string_view step) {
    const size_t hash = step.rfind('#');
    const char* last = step.data() + step.size();
    size_t index = 0;
    // Without a '#', npos + 1 wraps round to 0 and the parsed value goes unused. "Card#2" gives
    // index 2, while "Card#" and "Card#2b" have no whole number after the '#' and stay plain
    // names.
    const auto [end, error] = std::from_chars(step.data() + std::min(hash + 1, step.size()), last, index);
    const bool indexed = hash != step.npos && error == std::errc() && end == last;
    Objects matches;
    CollectNamed(scope, indexed ? step.substr(0, hash) : step, matches);
    if (!indexed) return matches;
    return index < matches.size() ? Objects{matches[index]} : Objects();
}

bool IsSeen(const Text& text) {
    for (const SceneObject* object = &text.GetObject(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->Alpha() == 0) return false;
    }
    return text.IsActiveAndEnabled() && text.GetColor().a > 0 && !text.GetText().empty();
}

Vector2 CenterOf(SceneObject& object) {
    return RectTransform::Of(object).ScreenRect().Center();
}

void ScrollIntoView(SceneObject& object) {
    ScrollRect* scroll = object.GetComponentInParent<ScrollRect>();
    if (!scroll || !object.IsInside(scroll->Content().GetObject())) return;
    const Rect view = scroll->Viewport().ScreenRect();
    if (view.Contains(CenterOf(object))) return;
    const Rect content = scroll->Content().ScreenRect();
    // Puts the object's centre in the middle of the view. With content 1000 high, a view of 200
    // and a centre 600 from the content's minimum, that is (600 - 100) / 800 = 0.625. The floor of
    // 1 keeps content of the view's own size from dividing by zero.
    scroll->SetNormalizedPosition((CenterOf(object) - content.Min() - view.Size() / 2.0f) /
                                  glm::max(content.Size() - view.Size(), Vector2(1)));
}

/// Empty when a tap at its centre would reach it, or the control that it is part of.
std::string ObstacleTo(SceneObject& object) {
    if (!EventSystem::Current()) return "input is switched off";
    const auto* control = object.GetComponentInParent<Selectable>();
    if (control && !control->IsInteractable()) return "it is not interactable";
    const std::vector<CanvasHit> hits = Canvas::RaycastAll(CenterOf(object));
    if (hits.empty()) return "nothing there can be touched";
    const SceneObject& front = *hits.front().object;
    // A hit on a child of the object counts, and so does one on a parent, as when a label lies
    // inside its button.
    return front.IsInside(object) || object.IsInside(front) ? "" : front.Path() + " is in the way";
}

}  // namespace

SceneObject* Driver::TryFind(std::string_view path) {
    Objects matches;
    Objects scope = World::Current().TopObjects();
    const std::vector<std::string_view> steps = Split(path, '/');
    for (size_t first = 0, last = steps.size(); first < steps.size(); first = last, last = steps.size()) {
        // A name may hold a '/' of its own, as a unit's id does, so the longest run of steps that names something wins.
        for (;; --last) {
            // For "a/b/c" this tries "a/b/c", then "a/b", then "a". Once a run has matched, no
            // shorter one is tried, even if the rest of the path then finds nothing.
            const std::string_view step(steps[first].begin(), steps[last - 1].end());
            matches = Collect(scope, step);
            if (!matches.empty() || last == first + 1) break;
        }
        scope.clear();
        for (const SceneObject* match : matches) std::ranges::copy(match->Children(), std::back_inserter(scope));
    }
    return matches.empty() ? nullptr : matches.front();
}

SceneObject& Driver::Find(std::string_view path) {
    WaitUntil([path] { return TryFind(path) != nullptr; }, path);
    // No frame runs between the wait's last check and this second search, so the object is still
    // there.
    return *TryFind(path);
}

std::string Driver::TextOf(std::string_view path) {
    return Get<Text>(path).PlainText();
}

std::vector<std::string> Driver::TextsOf(std::string_view path) {
    std::vector<std::string> texts;
    for (const Text* text : Find(path).GetComponentsInChildren<Text>()) {
        if (IsSeen(*text)) texts.push_back(text->PlainText());
    }
    return texts;
}

std::vector<std::string> Driver::TextFaults() {
    std::vector<std::string> faults;
    for (const Text* text : World::Current().FindComponents<Text>()) {
        if (!IsSeen(*text)) continue;
        const std::string plain = text->PlainText();
        // Tells a key such as "#title" from a rank such as "#1". For a lone "#", plain[1] is the
        // terminating null, which is no letter.
        const bool raw = (plain.starts_with('#') && std::isalpha(static_cast<uint8_t>(plain[1]))) ||
                         plain.find("{0}") != std::string::npos;
        if (raw || text->Overflows()) {
            faults.push_back(Format("{0} {1}: {2}", text->GetObject().Path(), raw ? "is raw" : "overflows", plain));
        }
    }
    return faults;
}

std::vector<SceneObject*> Driver::Tappable() {
    Objects found;
    for (Selectable* control : World::Current().FindComponents<Selectable>()) {
        if (ObstacleTo(control->GetObject()).empty()) found.push_back(&control->GetObject());
    }
    return found;
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    for (const double end = Time::Real() + PatienceSeconds; !condition(); runFrame()) {
        if (Time::Real() > end) throw std::runtime_error(Format("Waited in vain for {0}", what));
    }
}

void Driver::WaitUntilGone(std::string_view path) {
    WaitUntil([path] { return !TryFind(path); }, Format("{0} to go", path));
}

Vector2 Driver::Reach(std::string_view path) {
    // It must be within reach in two frames running, and stand still, as a layout settles at the end of a frame.
    std::optional<Vector2> before;
    for (const double end = Time::Real() + PatienceSeconds;; runFrame()) {
        SceneObject& object = Find(path);
        ScrollIntoView(object);
        const std::string obstacle = ObstacleTo(object);
        const Vector2 center = CenterOf(object);
        if (obstacle.empty() && before && glm::distance(*before, center) < 2) return center;
        // An obstacle wipes the remembered centre, so the count starts over. Unobstructed centres
        // at 100, 140 and 141 pixels return on the third round, the first that moved by less than
        // 2.
        before = obstacle.empty() ? std::optional(center) : std::nullopt;
        if (Time::Real() > end) throw std::runtime_error(Format("Can't reach {0}: {1}", object.Path(), obstacle));
    }
}

void Driver::Type(std::string_view path, std::string_view text) {
    Tap(path);
    Input::Current().TypeText(text);
    runFrame();
}

void Driver::Press(Key key) {
    WaitUntil([] { return EventSystem::Current() != nullptr; }, "input to be switched on");
    Input::Current().PressKey(key);
    runFrame();
    Input::Current().ReleaseKey(key);
    runFrame();
}

void Driver::TapAt(Vector2 point) {
    FingerDown(point);
    FingerUp();
}

void Driver::Drag(Vector2 from, Vector2 to, int frames) {
    FingerDown(from);
    FingerTo(to, frames);
    FingerUp();
}

void Driver::FingerDown(Vector2 point) {
    finger = point;
    Input::Current().PressTouch(FingerId, point);
    runFrame();
}

void Driver::FingerTo(Vector2 point, int frames) {
    const Vector2 from = std::exchange(finger, point);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last step land exactly on the point: from 0 to 100 in 4 frames
        // it goes 25, 50, 75, 100. The cast keeps the division from rounding down to 0 before the
        // last frame.
        Input::Current().MoveTouch(FingerId, Lerp(from, point, static_cast<float>(frame) / frames));
        runFrame();
    }
}

void Driver::FingerUp() {
    Input::Current().ReleaseTouch(FingerId, finger);
    runFrame();
}

}  // namespace Vorlen::Testing
