#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/FieldType.h"
#include "engine/base/Handle.h"

namespace Vorlen::inline Engine {

/// How one type is read, written and cloned: `Read`, and either `Write` and `Copy` or, for a plain value, `Write`
/// alone. Records need none; they have `void Describe(Fields&)`.
template <class T>
struct Codec;

template <class T>
void CopyField(const T& from, T& to, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Copy(from, to, clones); }) {
        Codec<T>::Copy(from, to, clones);
    } else {
        to = from;
    }
}

template <class T>
inline constexpr FieldType FieldTypeOf = {
    [](void* value, const Json& json, ContentReader* content) {
        Codec<T>::Read(*static_cast<T*>(value), json, content);
    },
    [](const void* value) -> Json { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](const void* from, void* to, const CloneMap& clones) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), clones);
    },
};

/// The fields of one record or component, as its `Describe` lists them. This one list serves JSON, content, cloning
/// and the packer's checks.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        const FieldType* type;
        bool required = false;
        std::string_view linkKind = {};
    };

    template <class T>
    static Fields Of(const T& record) {
        Fields fields;
        const_cast<T&>(record).Describe(fields);
        return fields;
    }

    Fields();
    Fields(Fields&&) noexcept;
    ~Fields();

    /// A field that keeps its default when it is not given.
    template <class T>
    void Add(std::string_view name, T& value) {
        Append({name, &value, &FieldTypeOf<T>});
    }

    /// A field that content must give.
    template <class T>
    void Required(std::string_view name, T& value) {
        Append({name, &value, &FieldTypeOf<T>, true});
    }

    /// The id of a link, whose target the packer looks for under `kind`.
    void Link(std::string_view name, std::string& id, std::string_view kind);

    const std::vector<Field>& All() const { return fields; }
    /// For a list that is filled again.
    void Clear() { fields.clear(); }

    void Read(const Json& json, ContentReader* content) const;
    Json Write() const;
    void CopyTo(const Fields& target, const CloneMap& clones) const;

private:
    /// Inline, since every clone lists the fields of each of its parts twice.
    void Append(const Field& field) { fields.push_back(field); }

    std::vector<Field> fields;
};

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// Set for a record whose members are all fields that it lists, each of them a value that a clone copies by assignment:
/// it is then copied whole, by assignment, without its list. Set it beside the record.
template <class T>
inline constexpr bool CopiedWhole = false;

template <Described T>
struct Codec<T> {
    static void Read(T& record, const Json& json, ContentReader* content) { Fields::Of(record).Read(json, content); }
    static Json Write(const T& record) { return Fields::Of(record).Write(); }
    static void Copy(const T& from, T& to, const CloneMap& clones) requires(!CopiedWhole<T>) {
        Fields::Of(from).CopyTo(Fields::Of(to), clones);
    }
};

}  // namespace Vorlen::inline Engine

#include "engine/base/FieldCodecs.h"
