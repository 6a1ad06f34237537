#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Assets.h"

struct zip;

namespace Vorlen::inline Engine {

/// A file of assets: a ZIP archive whose entries are named by a path and an extension that tells their format.
class Bundle {
public:
    /// These three hold JSON: {"asset": the name of its type, "content": what that type's reader takes}.
    static constexpr std::string_view RecordExtension = ".asset";
    static constexpr std::string_view TemplateExtension = ".template";
    static constexpr std::string_view SceneExtension = ".scene";

    /// The bytes of a bundle of these entries, by name; the same entries give the same bytes.
    static std::string Write(const std::map<std::string, std::string>& entries);

    /// Throws when the file is missing or damaged.
    explicit Bundle(const std::filesystem::path& file);
    Bundle(const Bundle&) = delete;
    ~Bundle();

    std::vector<std::string> EntryNames() const;
    /// What an entry may inflate to, so that a small file cannot fill the memory. JSON is parsed into several times
    /// its size, and so has a lower bound.
    static constexpr size_t MaxEntryBytes = 64 << 20;
    static constexpr size_t MaxJsonEntryBytes = 4 << 20;
    /// What all of a bundle's pictures and sounds may decode to, so that many small entries that each inflate a great
    /// deal cannot fill the memory either. Room for one picture of the largest size.
    static constexpr size_t MaxDecodedBytes = size_t{256} << 20;

    /// Throws when the entry is missing, damaged or too long.
    std::string ReadEntry(const std::string& name) const;

    /// A new asset from the entry that has this path and any extension; empty when there is none. What it refers to
    /// comes from `others`. Throws when the entry is damaged.
    AnyAsset ReadAsset(std::string_view path, IAssetSource& others) const;

private:
    zip* archive;
    std::map<std::string, std::string, std::less<>> namesByPath;
    mutable std::vector<std::string> beingRead;
    /// By the assets read so far.
    mutable size_t decodedBytes = 0;
};

/// Makes an asset from the bytes of a binary entry. Throws when they are damaged.
using AssetDecoder = AnyAsset (*)(std::string_view path, std::string_view bytes);
/// What an asset of these bytes takes once decoded, told before it is decoded.
using DecodedSize = size_t (*)(std::string_view bytes);

/// Without a size, the asset is taken to be no larger than its bytes.
bool RegisterAssetFormat(std::string_view extension, AssetDecoder decoder, DecodedSize decodedSize = nullptr);
/// Null for an unknown extension.
AssetDecoder FindAssetFormat(std::string_view extension);

}  // namespace Vorlen::inline Engine
