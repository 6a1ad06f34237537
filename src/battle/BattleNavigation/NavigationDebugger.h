#pragma once

#include "engine/base/VectorInt.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

/// The base of a view that draws one of the navigation's modules, for development.
template <class Module>
class NavigationDebugger : public Component {
public:
    /// The module lasts until the next battle, which calls this again.
    virtual void Init(RectInt area, Module& module) = 0;
};

}  // namespace Vorlen::Battle
