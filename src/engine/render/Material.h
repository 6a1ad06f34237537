#pragma once

#include "engine/base/Color.h"

namespace Vorlen::inline Engine {

/// How a surface is coloured, and the named values that each way reads:
///  - `Lit`: a solid model. `_Color`; `_TeamColor` for its team's parts; `_HeatValue`, from 0 to 1, for those that
///  glow.
///  - `Marker`: unlit, transparent and seen from both sides. `_Color`.
///  - `Blur`: one pass of `Graphics::Blit`. `_Distance`, as a share of the picture's height, and `_Color`.
///  - `Grayscale`: a graphic of the canvas. `_GrayAmount`.
///  - `Sector`: a region of a map on the canvas. `_Color`, `_LineColor`, `_LineWidth`, `_FlashColor` and `_FlashRate`.
VORLEN_ENUM(Shader, uint8_t, Lit, Marker, Blur, Grayscale, Sector);

/// A shader with its values. To change one that content shares, copy it.
class Material {
public:
    explicit Material(Shader shader = Shader::Lit) : shader(shader) {}

    Shader GetShader() const { return shader; }

    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = {}) const;
    void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
    void SetColor(std::string_view name, Color value) { colors[std::string(name)] = value; }

    void Describe(Fields& fields);

private:
    Shader shader;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace Vorlen::inline Engine
