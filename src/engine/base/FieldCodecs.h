/*
 * Turns plain values, containers and references into JSON and back, and clones those for which
 * assignment is not enough. A container hands its items to the codec of the item type, so nested
 * types resolve step by step. The `content` pointer goes down with each nested read: when it is
 * null, the JSON is stored or transmitted, and enumerations, handles and assets are then read
 * differently. The clone map goes down through `Copy` in the same way, so that a handle deep
 * inside a container still finds its clone.
 */
#pragma once

// The codecs of the language's and the standard library's types. Include Fields.h, not this.

namespace Vorlen::inline Engine {

// bool also satisfies std::unsigned_integral, but this full specialization is preferred to the
// constrained one below, so a flag stays true or false in JSON.
template <>
struct Codec<bool> {
    static void Read(bool& flag, const Json& json, ContentReader*) { flag = json.AsBool(); }
    static Json Write(bool flag) { return flag; }
};

template <std::signed_integral T>
struct Codec<T> {
    static void Read(T& number, const Json& json, ContentReader*) {
        // The limits of T, -128 and 127 for int8_t, go along as the bounds, because the cast
        // itself would not notice a number that does not fit.
        number = static_cast<T>(json.AsInt64(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Json Write(T number) { return int64_t{number}; }
};

template <std::unsigned_integral T>
struct Codec<T> {
    static void Read(T& number, const Json& json, ContentReader*) {
        number = static_cast<T>(json.AsUInt64(std::numeric_limits<T>::max()));
    }
    static Json Write(T number) { return uint64_t{number}; }
};

template <>
struct Codec<float> {
    static void Read(float& number, const Json& json, ContentReader*) { number = json.AsFloat(); }
    static Json Write(float number) { return number; }
};

template <>
struct Codec<double> {
    static void Read(double& number, const Json& json, ContentReader*) { number = json.AsDouble(); }
    static Json Write(double number) { return number; }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& text, const Json& json, ContentReader* content);
    static Json Write(const std::string& text) { return text; }
};

template <>
struct Codec<Json> {
    static void Read(Json& value, const Json& json, ContentReader*) { value = json; }
    static Json Write(const Json& value) { return value; }
};

int64_t ReadEnumName(const EnumTable& table, const Json& json);

// Content gives names, other JSON the underlying number. `Write` gives the number in either case,
// so its result can be read back only without a content reader.
template <NamedEnum T>
struct Codec<T> {
    using Number = std::underlying_type_t<T>;

    static void Read(T& value, const Json& json, ContentReader* content) {
        Number number;
        if (content) {
            number = static_cast<Number>(ReadEnumName(EnumTableOf(value), json));
        } else {
            Codec<Number>::Read(number, json, content);
        }
        value = static_cast<T>(number);
    }
    static Json Write(T value) { return Codec<Number>::Write(static_cast<Number>(value)); }
};

template <class Sequence>
Json WriteItems(const Sequence& items) {
    Json::List list;
    for (const auto& item : items) list.push_back(Codec<typename Sequence::value_type>::Write(item));
    return list;
}

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Json& json, ContentReader* content) {
        items.clear();
        if (json.IsNull()) return;
        for (const Json& each : json.AsList()) {
            // Each item starts from a fresh value, so fields that the JSON leaves out get their
            // defaults. An item whose read throws never enters the list.
            T item{};
            Codec<T>::Read(item, each, content);
            items.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T>& items) { return WriteItems(items); }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        // Items that are copied by assignment are copied together.
        if constexpr (!requires { Codec<T>::Copy(from.front(), to.front(), clones); }) {
            to = from;
        } else {
            // The target is emptied first, so it must not be the source itself.
            to.clear();
            for (const T& each : from) {
                T item{};
                CopyField(each, item, clones);
                to.push_back(std::move(item));
            }
        }
    }
};

template <class T, size_t Count>
struct Codec<std::array<T, Count>> {
    static void Read(std::array<T, Count>& items, const Json& json, ContentReader* content) {
        // The length is checked before any item is read, which keeps the index below in range and
        // leaves the array untouched when the count is wrong.
        if (json.AsList().size() != Count) json.Fail("expected a list of " + std::to_string(Count));
        for (size_t index = 0; index < Count; ++index) Codec<T>::Read(items[index], json.AsList()[index], content);
    }
    static Json Write(const std::array<T, Count>& items) { return WriteItems(items); }
    static void Copy(const std::array<T, Count>& from, std::array<T, Count>& to, const CloneMap& clones) {
        for (size_t index = 0; index < Count; ++index) CopyField(from[index], to[index], clones);
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& map, const Json& json, ContentReader* content) {
        map.clear();
        if (json.IsNull()) return;
        // `map[name]` makes a default value that is then read in place. If that read throws, the
        // entry stays behind, along with those before it.
        for (const auto& [name, member] : json.AsMap()) Codec<T>::Read(map[name], member, content);
    }
    static Json Write(const Map& map) {
        Json::Map members;
        for (const auto& [name, value] : map) members.emplace_back(name, Codec<T>::Write(value));
        return members;
    }
    static void Copy(const Map& from, Map& to, const CloneMap& clones) {
        to.clear();
        for (const auto& [name, value] : from) CopyField(value, to[name], clones);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ContentReader* content) {
        value.reset();
        // A value already held is dropped, not updated: the read starts from `T{}`. An optional
        // that holds 5 becomes empty on null, and 7 on 7.
        if (!json.IsNull()) Codec<T>::Read(value.emplace(T{}), json, content);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        to.reset();
        if (from) CopyField(*from, to.emplace(T{}), clones);
    }
};

/// References exist in content and in clones only; they are never stored or sent.
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& handle, const Json& json, ContentReader* content) {
        handle = nullptr;
        if (!content || json.IsNull()) return;
        // The filter must be a lambda without captures, since `Filter` is a plain function
        // pointer. It picks an object that is a T; the outer cast then only converts the pointer,
        // and keeps null as null.
        handle = dynamic_cast<T*>(content->Resolve(json, [](Object& each) { return !!dynamic_cast<T*>(&each); }));
    }
    static Json Write(const Handle<T>&) { return {}; }
    static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& clones) {
        // A handle to an object inside the cloned tree moves to that object's clone; one that
        // points outside it, or nowhere, is kept. The map must be sealed by now, because `Find` is
        // a binary search.
        Object* clone = clones.Find(from.AsObject());
        to = clone ? dynamic_cast<T*>(clone) : from;
    }
};

template <class T>
struct Codec<std::shared_ptr<const T>> {
    static void Read(std::shared_ptr<const T>& asset, const Json& json, ContentReader* content) {
        asset = nullptr;
        if (json.IsNull()) return;
        if constexpr (Described<T>) {
            if (!json.IsText()) {
                // A record in place gets an asset of its own, shared with no other reader. It is
                // filled before it becomes const, and `asset` stays null if the read throws.
                const auto record = std::make_shared<T>();
                Codec<T>::Read(*record, json, content);
                asset = record;
                return;
            }
        }
        // A path can be looked up only through a content reader; in stored JSON a text therefore
        // ends in the error below, as does an asset of another type.
        if (content) asset = content->LoadAsset(json.AsText()).As<T>();
        if (!asset) json.Fail("there is no asset '" + json.AsText() + "' of the right kind");
    }
    static Json Write(const std::shared_ptr<const T>& asset) {
        if constexpr (Described<T>) {
            // The whole record is written, not the path it came from, and is read back as a record
            // in place. An asset without described fields is written as an empty value.
            if (asset) return Codec<T>::Write(*asset);
        }
        return {};
    }
};

}  // namespace Vorlen::inline Engine
