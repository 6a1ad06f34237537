/*
 * Builds an enumeration's name table by parsing the text of its declaration, then searches it
 * linearly in either direction. Names are views into that text, which must outlive the table.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace Vorlen::inline Engine {

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    int64_t next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const auto sides = Split(entry, '=');
        // A comma after the last member leaves an empty entry.
        if (Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) {
            const std::string literal(Trim(sides[1]));
            size_t used = 0;
            // Base 0 lets the prefix decide, so "0x10" gives 16.
            next = std::stoll(literal, &used, 0);
            if (used != literal.size()) throw std::logic_error("Not an integer literal: " + literal);
        }
        // Counts on as the language does: "A, B = 5, C" gives 0, 5 and 6.
        members.push_back({Trim(sides[0]), next++});
    }
}

std::string EnumTable::NameOf(int64_t value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found != members.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found != members.end() ? std::optional(found->value) : std::nullopt;
}

}  // namespace Vorlen::inline Engine
