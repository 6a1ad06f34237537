#pragma once

#include "engine/base/Json.h"

namespace Vorlen::Pack {

/// A place in the content, small enough to travel as the `origin` of a JSON value. Both count from 1.
struct Place {
    uint32_t file = 0;
    uint32_t line = 0;

    static Place Of(uint32_t origin) { return {origin >> 16, origin & 0xFFFF}; }
    uint32_t Origin() const { return file << 16 | (line & 0xFFFF); }
};

/// Reads one YAML document; every value remembers its place. Throws `JsonError`.
Json ParseYaml(const std::string& text, uint32_t file);

}  // namespace Vorlen::Pack
