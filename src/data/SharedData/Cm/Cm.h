#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A length in whole centimetres, which computes alike on every device. Arithmetic wraps and never rescales: a product
/// of two lengths is in square centimetres.
class Cm {
public:
    constexpr Cm() = default;
    constexpr explicit Cm(std::integral auto value) : value_cm(static_cast<int32_t>(value)) {}

    static constexpr Cm zero() { return Cm(0); }
    static constexpr Cm one() { return Cm(1); }
    /// Ties go to the even number.
    static Cm RoundToCm(float meters);
    static constexpr Cm IntToCm(int32_t meters) { return Cm(meters * 100); }
    static constexpr Cm SquareIntToSquareCm(int32_t meters) { return Cm(meters * 10000); }

    constexpr int32_t Value() const { return value_cm; }
    constexpr float ToMeters() const { return static_cast<float>(value_cm) * 0.01f; }
    /// Truncated; 0 for a negative value.
    Cm GetSquareRootCm() const;

    constexpr Cm operator-() const { return Cm(-value_cm); }
    constexpr Cm operator+(Cm other) const { return Cm(value_cm + other.value_cm); }
    constexpr Cm operator-(Cm other) const { return Cm(value_cm - other.value_cm); }
    constexpr Cm operator*(Cm other) const { return Cm(value_cm * other.value_cm); }
    constexpr Cm operator/(Cm other) const { return Cm(value_cm / other.value_cm); }
    constexpr Cm operator*(std::same_as<int32_t> auto times) const { return Cm(value_cm * times); }
    constexpr Cm operator/(std::same_as<int32_t> auto parts) const { return Cm(value_cm / parts); }
    auto operator<=>(const Cm&) const = default;

    int32_t GetHashCode() const { return value_cm; }
    std::string ToString() const;

    void Describe(Fields& fields);

private:
    int32_t value_cm = 0;
};

}  // namespace Vorlen::inline Data

template <>
inline constexpr bool Vorlen::CopiedWhole<Vorlen::Cm> = true;
