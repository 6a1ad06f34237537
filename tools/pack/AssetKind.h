#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::Pack {

/// A binary asset that the packer makes from text. Each kind is one file in `kinds/`; the engine reads its entries
/// through `RegisterAssetFormat`.
struct AssetKind {
    /// "sound" takes the files named "*.sound.yaml".
    std::string_view name;
    /// Of its entries, such as ".wav".
    std::string_view extension;
    /// The entry's bytes. `content` reads field lists and loads other assets. Throws `JsonError`.
    std::string (*make)(const Json& source, ContentReader& content);
};

bool RegisterAssetKind(AssetKind kind);
/// Null for an unknown name.
const AssetKind* FindAssetKind(std::string_view name);

}  // namespace Vorlen::Pack
