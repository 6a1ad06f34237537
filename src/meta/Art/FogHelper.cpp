/*
 * Overwrites the scene's fog with described values whenever one of the two components is enabled.
 * Neither puts the earlier fog back when it is disabled, so of two enabled in turn the later one
 * stands.
 */
#include "engine/render/Atmosphere.h"
#include "engine/scene/Component.h"

namespace Vorlen::Meta {
namespace {

/// Gives the scene a linear fog each time it is enabled.
class FogHelper final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("fogEnabled", fogEnabled);
        fields.Add("fogColor", fogColor);
        fields.Add("start", start);
        fields.Add("end", end);
    }

private:
    void OnEnable() override {
        // The braces fill the fog by position and replace it whole. This component has no density
        // of its own, so the scene's present one is read back in; without that it would be lost.
        Fog::OfScene() = {fogEnabled, FogMode::Linear, fogColor, start, end, Fog::OfScene().density};
    }

    bool fogEnabled = false;
    Color fogColor;
    float start = 0;
    float end = 0;
};
VORLEN_COMPONENT(FogHelper);

/// The same for a fog of any mode.
class FogHelper_v2 final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("fogEnabled", fog.enabled);
        fields.Add("fogMode", fog.mode);
        fields.Add("fogColor", fog.color);
        fields.Add("linearStart", fog.start);
        fields.Add("linearEnd", fog.end);
        fields.Add("expDensity", fog.density);
    }

private:
    void OnEnable() override { Fog::OfScene() = fog; }

    Fog fog{.start = 25, .end = 180, .density = 0.03f};
};
VORLEN_COMPONENT(FogHelper_v2);

}  // namespace
}  // namespace Vorlen::Meta
