#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {

/// A named group of objects that cameras and rays can pick or skip. A name becomes a layer when it is first used;
/// there is room for 32.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    uint32_t Bit() const { return 1u << index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t index = 0;
};

/// Content writes a mask as a list of layer names, or as `Everything`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(Layer layer) { return {layer.Bit()}; }

    bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
};

template <>
struct Codec<Layer> {
    static void Read(Layer& layer, const Json& json, ContentReader*) { layer = Layer(json.AsText()); }
    static Json Write(Layer layer) { return layer.Name(); }
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const Json& json, ContentReader*);
    static Json Write(LayerMask mask);
};

}  // namespace Vorlen::inline Engine
