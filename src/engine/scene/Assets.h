#pragma once

#include "engine/base/Fields.h"

/// Lets content hold a record type as an asset of its own. Write it once, in the record's source file.
#define VORLEN_ASSET(Type) \
    static const bool registeredAsset##Type = ::Vorlen::RegisterAssetType(#Type, &::Vorlen::ReadRecordAsset<Type>)

namespace Vorlen::inline Engine {

class Template;

/// Hands out assets by path.
class IAssetSource {
public:
    virtual ~IAssetSource() = default;

    /// Empty when there is none. The same path gives the same object.
    virtual AnyAsset Load(std::string_view path) = 0;
};

/// Makes an asset from its content. Throws `JsonError`.
using AssetReader = AnyAsset (*)(const Json& json, ContentReader& content);

bool RegisterAssetType(std::string_view name, AssetReader reader);
/// Null for an unknown name.
AssetReader FindAssetType(std::string_view name);

template <class T>
AnyAsset ReadRecordAsset(const Json& json, ContentReader& content) {
    const auto record = std::make_shared<T>();
    if constexpr (requires { record->assetName; }) record->assetName = content.AssetName();
    Codec<T>::Read(*record, json, &content);
    return record;
}

/// The assets that are built into the program.
namespace Resources {

void SetSource(std::shared_ptr<IAssetSource> source);

AnyAsset LoadAny(std::string_view path);

/// Null when there is none of that type.
template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
    return LoadAny(path).As<T>();
}

}  // namespace Resources

}  // namespace Vorlen::inline Engine
