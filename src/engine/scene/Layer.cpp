/*
 * Numbers layer names in the order of their first use and converts masks to and from lists of
 * names. Numbers can thus differ between runs, and content stores names instead.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>

#include "engine/base/Format.h"

namespace Vorlen::inline Engine {

namespace {

// A deque doesn't move its elements when it grows at the end, so views from Name stay valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) : index(std::ranges::find(Names(), name) - Names().begin()) {
    // An unknown name gets the count of names as its index, so 32 means that the bits 0 to 31 are
    // taken.
    if (index == 32) throw JsonError(Format("no room for the layer '{0}'", name));
    if (index == Names().size()) Names().emplace_back(name);
}

std::string_view Layer::Name() const {
    return Names()[index];
}

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, ContentReader*) {
    if (json == Json("Everything")) {
        mask = LayerMask::Everything();
        return;
    }
    mask = {};
    for (const Json& name : json.AsList()) mask.bits |= Layer(name.AsText()).Bit();
}

Json Codec<LayerMask>::Write(LayerMask mask) {
    Json::List names;
    for (const std::string& name : Names()) {
        if (mask.Contains(Layer(name))) names.emplace_back(name);
    }
    return names;
}

}  // namespace Vorlen::inline Engine
