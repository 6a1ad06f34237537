#pragma once

#include "data/SharedData/MetaEnums.h"
#include "engine/scene/Component.h"
#include "ui/Background/BackgroundType.h"

/// Registers a window and defines its `Type()`. Write it once, in the window's source file:
///     VORLEN_WINDOW(ShopWindow, .modes = {GameMode::Meta}, .background = BlurredCameraView, .visibility = Hud);
#define VORLEN_WINDOW(Class, ...)                                  \
    const ::Vorlen::UI::WindowType& Class::Type() {                \
        using enum ::Vorlen::UI::BackgroundType;                   \
        using enum ::Vorlen::UI::VisibilityThroughWindowMode;      \
        static const WindowType type{.name = #Class, __VA_ARGS__}; \
        return type;                                               \
    }                                                              \
    VORLEN_COMPONENT(Class)

namespace Vorlen::UI {

/// What becomes of the windows below one.
enum class VisibilityThroughWindowMode : uint8_t {
    NothingIsVisible = 10,           ///< They are hidden.
    TintedRaycastBlocker = 20,       ///< They are dimmed and can't be touched.
    TransparentRaycastBlocker = 30,  ///< They can't be touched.
    Hud = 50,                        ///< They are hidden, and the scene shows.
};

/// How a class of window stacks. There is one for each class, so they are compared by address.
struct WindowType {
    std::string_view name;        ///< Of the class and of its template.
    std::vector<GameMode> modes;  ///< A change to any other mode destroys it; with none listed, no change does.
    bool priority = false;        ///< Stays above the windows without.
    BackgroundType background = BackgroundType::None;  ///< Any but `None` hides the windows below.
    std::optional<VisibilityThroughWindowMode> visibility;

    bool IsAllowedIn(GameMode mode) const { return modes.empty() || std::ranges::count(modes, mode) > 0; }
};

}  // namespace Vorlen::UI
