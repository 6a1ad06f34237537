#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Object.h"
#include "engine/base/SpareLists.h"

namespace Vorlen::inline Engine {

/// A piece of shared content of any type.
struct AnyAsset {
    std::shared_ptr<const void> value;
    const std::type_info* type = nullptr;

    AnyAsset() = default;
    template <class T>
    AnyAsset(std::shared_ptr<T> asset) : value(std::move(asset)), type(&typeid(T)) {}

    explicit operator bool() const { return value != nullptr; }

    /// Null when it is of another type.
    template <class T>
    std::shared_ptr<const T> As() const {
        return value && *type == typeid(T) ? std::static_pointer_cast<const T>(value) : nullptr;
    }
};

/// Given to a read of content, which is written by hand and so differs from stored and transmitted JSON:
///  - an enumeration is a name, or a list of names for flags;
///  - a record of one field is that field's value (a link is its id), and any record can be a list of its fields;
///  - a `Handle` names an object, and a `std::shared_ptr<const T>` is an asset's path or a record in place;
///  - an unknown member and a missing required one are errors.
/// Any of the methods may throw `JsonError`.
class ContentReader {
public:
    using Filter = bool (*)(Object&);

    virtual ~ContentReader() = default;

    /// The last part of the path of the asset that is being read.
    virtual std::string_view AssetName() const { return {}; }
    /// Empty when there is no such asset.
    virtual AnyAsset LoadAsset(std::string_view) { return {}; }
    /// The object that the text names, or the first of its components, that passes the filter.
    virtual Object* Resolve(const Json& reference, Filter);

    /// These let the packer check what a link or a text that begins with '#' refers to.
    virtual void OnLink(std::string_view /*kind*/, const Json& /*id*/) {}
    virtual void OnTextKey(const Json& /*key*/) {}
};

/// From each object of a cloned tree to its clone. It is filled while the copies are made, and sealed before their
/// fields are copied. Its list is a spare one, since a pool makes the same tree many times.
class CloneMap {
public:
    CloneMap() = default;
    CloneMap(const CloneMap&) = delete;
    CloneMap& operator=(const CloneMap&) = delete;
    ~CloneMap() { SpareLists<Entry>::GiveBack(std::move(clones)); }

    void Add(const Object* original, Object* clone) { clones.emplace_back(original, clone); }
    void Seal() { std::ranges::sort(clones, std::less<const Object*>(), &Entry::first); }
    /// Null for an object outside the tree.
    Object* Find(const Object* original) const {
        const auto found = std::ranges::lower_bound(clones, original, std::less<const Object*>(), &Entry::first);
        return found != clones.end() && found->first == original ? found->second : nullptr;
    }

private:
    using Entry = std::pair<const Object*, Object*>;

    std::vector<Entry> clones = SpareLists<Entry>::Take();
};

/// What can be done to a field without knowing its type.
struct FieldType {
    /// `content` is null for stored and transmitted JSON.
    void (*read)(void* value, const Json& json, ContentReader* content);
    Json (*write)(const void* value);
    void (*copy)(const void* from, void* to, const CloneMap& clones);
};

}  // namespace Vorlen::inline Engine
