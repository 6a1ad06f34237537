/*
 * Keeps the list of renderers in `Graphics` in step with which ones are enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"

namespace Vorlen::inline Engine {

void Renderer::OnEnable() {
    Graphics::Current().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Graphics::Current().renderers, this);
}

}  // namespace Vorlen::inline Engine
