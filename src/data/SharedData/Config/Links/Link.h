/*
 * Gives each kind of content its own link type around a plain string id. The kind's name and id
 * field are template arguments, so links of two kinds are unrelated types even when their ids
 * match. Hashing goes from std::hash through GetHashCode to StringHash, with a logged detour for
 * empty ids in the kinds that ask for it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <functional>

#include "data/SharedData/StringHash.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

namespace LinkHelper {

inline constexpr std::string_view EmptyLinkKeywordPrimary = "null";
inline constexpr std::string_view EmptyLinkKeywordSecondary = "No Link";
inline constexpr std::string_view EmptyLinkDisplayValue = "No Link";

// An empty text, "null" and "No Link" all count as no link; the match is exact, so "Null" counts
// as a value.
constexpr bool HasValue(std::string_view link) {
    return !link.empty() && link != EmptyLinkKeywordPrimary && link != EmptyLinkKeywordSecondary;
}

/// Logs the mistake and gives 0.
int32_t HashOfEmptyId(std::string_view kind, std::string_view idField);

}  // namespace LinkHelper

/// A text that can be a template argument.
template <size_t Size>
struct Literal {
    char text[Size];

    constexpr Literal(const char (&characters)[Size]) { std::ranges::copy(characters, text); }
    // Size includes the closing zero, which the view leaves out: "LinkToUnit" has Size 11 and a
    // view of 10 characters.
    constexpr std::string_view View() const { return {text, Size - 1}; }
};

enum class EmptyIdHash { Plain, Logged };

/// Names a content item of one kind by its id. Links of different kinds neither compare nor convert.
template <Literal KindName, Literal IdField, EmptyIdHash WhenEmpty = EmptyIdHash::Plain>
class Link {
    // Joined at compile time into a static array because TypeName is only a view and needs storage
    // that outlives it.
    static constexpr auto FullName = [] {
        constexpr std::string_view prefix = "Vorlen.SharedData.Config.Links.";
        std::array<char, prefix.size() + KindName.View().size()> name{};
        std::ranges::copy(KindName.View(), std::ranges::copy(prefix, name.begin()).out);
        return name;
    }();

public:
    /// The name under which the path provider lists the kind's folder.
    static constexpr std::string_view Kind = KindName.View();
    static constexpr std::string_view TypeName{FullName.data(), FullName.size()};

    Link() = default;
    explicit Link(std::string id) : id(std::move(id)) {}

    const std::string& LinkedObjectId() const { return id; }
    bool HasValue() const { return LinkHelper::HasValue(id); }

    // Compares the raw ids, so an empty link and one holding "null" differ although HasValue is
    // false for both.
    auto operator<=>(const Link&) const = default;

    int32_t GetHashCode() const {
        // Only a truly empty id is caught; "null" is hashed as ordinary text.
        if (WhenEmpty == EmptyIdHash::Logged && id.empty()) return LinkHelper::HashOfEmptyId(Kind, IdField.View());
        return StringHash(id);
    }

    const std::string& ToString() const { return id; }
    void Describe(Fields& fields) { fields.Link(IdField.View(), id, Kind); }

private:
    std::string id;
};

template <class T>
concept ILink = requires(const T& link) {
    T::Kind;
    link.LinkedObjectId();
};

}  // namespace Vorlen::inline Data

template <Vorlen::Literal KindName, Vorlen::Literal IdField, Vorlen::EmptyIdHash WhenEmpty>
inline constexpr bool Vorlen::CopiedWhole<Vorlen::Link<KindName, IdField, WhenEmpty>> = true;

template <Vorlen::ILink T>
struct std::hash<T> {
    // Passing through uint32_t stops a negative hash from being sign-extended: -1 becomes
    // 4294967295 in a 64-bit size_t.
    size_t operator()(const T& link) const { return static_cast<uint32_t>(link.GetHashCode()); }
};
