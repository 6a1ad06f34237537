#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vorlen::inline Engine {

/// Text that is not JSON, or a value that does not fit its field.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message, uint32_t origin = 0) : runtime_error(message), origin(origin) {}

    /// Of the offending value.
    uint32_t origin;
};

/// A JSON value. Members keep their order and integers are exact in 64 bits, signed or not.
class Json {
public:
    using List = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Map = std::vector<Member>;

    static constexpr int MaxDepth = 64;

    Json();
    Json(bool flag);
    Json(int64_t number);
    Json(uint64_t number);
    Json(int number) : Json(int64_t{number}) {}
    Json(unsigned number) : Json(uint64_t{number}) {}
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(List items);
    Json(Map members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws `JsonError`. A leading byte-order mark is skipped.
    static Json Parse(std::string_view text);
    std::string Compact() const;
    std::string Pretty() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value) || std::holds_alternative<uint64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsList() const { return std::holds_alternative<List>(value); }
    bool IsMap() const { return std::holds_alternative<Map>(value); }

    /// Each of these throws `JsonError` for another kind of value or a number out of range.
    bool AsBool() const;
    int64_t AsInt64(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    uint64_t AsUInt64(uint64_t max = UINT64_MAX) const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;
    List& AsList();
    Map& AsMap();

    /// Null when there is no such member, or this is no map.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// Adds the member when it is missing; a null value becomes a map first.
    Json& operator[](std::string_view name);

    [[noreturn]] void Fail(const std::string& message) const;

    bool operator==(const Json& other) const;

    /// A tag that travels with the value and its errors. The packer keeps file and line under it.
    uint32_t origin = 0;

private:
    template <class T>
    const T& As(const char* expected) const;

    /// An integer is unsigned only when it is too large to be signed.
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, List, Map> value;
};

}  // namespace Vorlen::inline Engine
