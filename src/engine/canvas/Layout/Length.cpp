/*
 * Reads lengths and edges from content and writes single lengths back: a fixed length is a plain
 * number, the other kinds are the words 'fit' and 'fill'.
 */
#include "engine/canvas/Layout/Length.h"

namespace Vorlen::inline Engine {

void Codec<Length>::Read(Length& length, const Json& json, ContentReader*) {
    if (json.IsNumber()) {
        length = {Length::Kind::Fixed, json.AsFloat()};
    } else if (json == Json("fit") || json == Json("fill")) {
        length = {json == Json("fit") ? Length::Kind::Fit : Length::Kind::Fill};
    } else {
        json.Fail("expected a number, 'fit' or 'fill'");
    }
}

Json Codec<Length>::Write(Length length) {
    if (length.kind == Length::Kind::Fixed) return length.units;
    return length.kind == Length::Kind::Fit ? "fit" : "fill";
}

void Codec<Lengths>::Read(Lengths& lengths, const Json& json, ContentReader* content) {
    // One value serves both axes: 100 reads as [100, 100].
    Codec<decltype(lengths.along)>::Read(lengths.along, json.IsList() ? json : Json(Json::List{json, json}), content);
}

void Codec<Edges>::Read(Edges& edges, const Json& json, ContentReader*) {
    const Json::List values = json.IsList() ? json.AsList() : Json::List{json};
    if (values.size() != 1 && values.size() != 2 && values.size() != 4) json.Fail("expected 1, 2 or 4 numbers");
    // Repeats a shorter list: [8, 4] gives 8, 4, 8, 4. The size is checked first, as an empty list
    // would mean a remainder by 0.
    const auto at = [&values](size_t index) { return values[index % values.size()].AsFloat(); };
    edges = {at(0), at(1), at(2), at(3)};
}

}  // namespace Vorlen::inline Engine
