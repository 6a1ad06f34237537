/*
 * Holds a JSON value as one variant and hands it out through checked readers. `As` does the check
 * of the kind, and a reader that refuses ends in `Fail`, which throws with this value's `origin`.
 * Integers are stored signed whenever they fit, and both the integer readers and the comparison
 * rest on that.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Format.h"

namespace Vorlen::inline Engine {

namespace {

/// The double that prints as briefly as the float does (0.1, not 0.10000000149) and still narrows to it.
double Widen(float number) {
    const double brief = std::strtod(ToText(number).c_str(), nullptr);
    // NaN equals nothing, itself included, so it takes the plain conversion.
    return static_cast<float>(brief) == number ? brief : number;
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(float number) : value(Widen(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(List items) : value(std::move(items)) {}
Json::Json(Map members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(uint64_t number) : value(number) {
    // Without this, an unsigned 5 and a signed 5 would sit in different alternatives and compare
    // unequal.
    if (std::in_range<int64_t>(number)) value = static_cast<int64_t>(number);
}

// `other` is already a value of its own, so a member of this tree can be assigned to the tree
// itself.
Json& Json::operator=(Json other) noexcept {
    origin = other.origin;
    value = std::move(other.value);
    return *this;
}

template <class T>
const T& Json::As(const char* expected) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    Fail(Format("expected {0}", expected));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int64_t Json::AsInt64(int64_t min, int64_t max) const {
    const bool tooLarge = std::holds_alternative<uint64_t>(value);
    // An unsigned value here is above INT64_MAX, so it fails as out of range, not as the wrong
    // kind; the 0 only skips `As`.
    const int64_t number = tooLarge ? 0 : As<int64_t>("a whole number");
    if (tooLarge || number < min || number > max) Fail(Format("{0} is out of range", Compact()));
    return number;
}

uint64_t Json::AsUInt64(uint64_t max) const {
    const uint64_t* large = std::get_if<uint64_t>(&value);
    // A signed value goes through `AsInt64(0)`, which refuses negative numbers such as -1.
    const uint64_t number = large ? *large : AsInt64(0);
    if (number > max) Fail(Format("{0} is out of range", number));
    return number;
}

float Json::AsFloat() const {
    const auto number = static_cast<float>(AsDouble());
    // A double too large for a float, such as 1e39, arrives here as infinity.
    if (std::isinf(number)) Fail(Format("{0} is out of range", Compact()));
    return number;
}

double Json::AsDouble() const {
    if (const auto* number = std::get_if<int64_t>(&value)) return static_cast<double>(*number);
    if (const auto* number = std::get_if<uint64_t>(&value)) return static_cast<double>(*number);
    return As<double>("a number");
}

const std::string& Json::AsText() const {
    return As<std::string>("a text");
}

const Json::List& Json::AsList() const {
    return As<List>("a list");
}

const Json::Map& Json::AsMap() const {
    return As<Map>("named members");
}

Json::List& Json::AsList() {
    return const_cast<List&>(std::as_const(*this).AsList());
}

Json::Map& Json::AsMap() {
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    // Members are searched in order, so the first of two equal names is found.
    const auto found = std::ranges::find(AsMap(), name, &Member::first);
    return found != AsMap().end() ? &found->second : nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) value = Map();
    if (Json* member = Find(name)) return *member;
    // Adding a member may move the others, which ends references to them. A value that is neither
    // null nor a map throws in `AsMap`.
    return AsMap().emplace_back(name, Json()).second;
}

void Json::Fail(const std::string& message) const {
    throw JsonError(message, origin);
}

bool Json::operator==(const Json& other) const {
    return value == other.value;
}

}  // namespace Vorlen::inline Engine
