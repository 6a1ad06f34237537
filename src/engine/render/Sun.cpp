/*
 * An enabled sun stands in the list of the current Graphics, newest last, and leaves it when
 * disabled.
 */
#include "engine/render/Sun.h"

#include "engine/render/Graphics.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Sun);

void Sun::Describe(Fields& fields) {
    Component::Describe(fields);
    lighting.Describe(fields);
}

void Sun::OnEnable() {
    Graphics::Current().suns.push_back(this);
}

void Sun::OnDisable() {
    std::erase(Graphics::Current().suns, this);
}

}  // namespace Vorlen::inline Engine
