#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration whose members have names at run time, for content and for messages:
///     VORLEN_ENUM(Factions, uint8_t, Left = 10, Right = 20);
/// Values are integer literals, decimal or hexadecimal.
#define VORLEN_ENUM(Name, Base, ...) VORLEN_ENUM_WITH(inline, Name, Base, __VA_ARGS__)

/// The same inside a class.
#define VORLEN_NESTED_ENUM(Name, Base, ...) VORLEN_ENUM_WITH(friend, Name, Base, __VA_ARGS__)

#define VORLEN_ENUM_WITH(specifier, Name, Base, ...)                          \
    enum class Name : Base { __VA_ARGS__ };                                   \
    [[maybe_unused]] specifier const ::Vorlen::EnumTable& EnumTableOf(Name) { \
        static const ::Vorlen::EnumTable table(#Name, #__VA_ARGS__);          \
        return table;                                                         \
    }                                                                         \
    static_assert(true)

namespace Vorlen::inline Engine {

/// The members of one enumeration, in declared order.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int64_t value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return typeName; }
    const std::vector<Member>& Members() const { return members; }

    /// The number as text when no member has it.
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    std::string_view typeName;
    std::vector<Member> members;
};

template <class T>
concept NamedEnum = requires(T value) {
    EnumTableOf(value);
};

template <NamedEnum T>
std::string EnumName(T value) {
    return EnumTableOf(value).NameOf(static_cast<int64_t>(value));
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(T{}).ValueOf(name);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const auto& member : EnumTableOf(T{}).Members()) values.push_back(static_cast<T>(member.value));
    return values;
}

}  // namespace Vorlen::inline Engine
