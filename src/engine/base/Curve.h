#pragma once

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Vorlen::inline Engine {

/// How a value travels from the key before to this one.
VORLEN_ENUM(Ease, uint8_t, Linear, Smooth, In, Out, Step);

float Eased(Ease ease, float share);

/// A value over time, held at its ends. Content lists its keys in order of time: `[[0, 0], [0.3, 1, Smooth]]`.
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;

        void Describe(Fields& fields) {
            fields.Required("time", time);
            fields.Required("value", value);
            fields.Add("ease", ease);
        }
    };

    std::vector<Key> keys;

    /// The default of `T` when there are no keys.
    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        const Key& last = *std::prev(next);
        return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
    }

    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    void Describe(Fields& fields) { fields.Add("keys", keys); }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace Vorlen::inline Engine
