#pragma once

#include <memory>

#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// The equality of watched values: a record's `Equals` if it has one, else `==`.
template <class T>
bool IsSameValue(const T& current, const T& next) {
    if constexpr (requires { current.Equals(next); }) {
        return current.Equals(next);
    } else {
        return current == next;
    }
}

/// Shared records are compared by content, and an absent one equals nothing.
template <class T>
bool IsSameValue(const std::shared_ptr<T>& current, const std::shared_ptr<T>& next) {
    return current && next && IsSameValue(*current, *next);
}

template <class... T>
class IStatefulEvent;

template <class... T>
class StatefulEventInt;

/// A value that anyone may read and watch.
template <class T>
class IStatefulEvent<T> {
public:
    Event<T> OnValueChanged;

    const T& Value() const { return value; }

protected:
    explicit IStatefulEvent(T value, Threads threads) : OnValueChanged(threads), value(std::move(value)) {}

    T value;
};

/// Two values that anyone may read, and watch through one event.
template <class T1, class T2>
class IStatefulEvent<T1, T2> {
public:
    Event<T1, T2> OnValueChanged;

    const T1& Value1() const { return value1; }
    const T2& Value2() const { return value2; }

protected:
    IStatefulEvent(T1 value1, T2 value2) : value1(std::move(value1)), value2(std::move(value2)) {}

    T1 value1;
    T2 value2;
};

/// The owner's side of a watched value.
template <class T>
class StatefulEventInt<T> final : public IStatefulEvent<T> {
public:
    StatefulEventInt() : StatefulEventInt(T{}) {}
    explicit StatefulEventInt(const T& defaultValue, Threads threads = Threads::Any)
        : IStatefulEvent<T>(defaultValue, threads), defaultValue(defaultValue) {}

    /// Raises the event only for a value that differs.
    void Set(T newValue) {
        if (IsSameValue(this->value, newValue)) return;
        this->value = newValue;
        this->OnValueChanged.Raise(newValue);
    }

    /// Changes the value without an event, for an owner that sets it back through `Set` before any watcher could
    /// act on the change: they then hear only of the value that they see.
    void SetUnheard(T newValue) { this->value = std::move(newValue); }

    /// Drops the subscribers and goes back to the default, without an event.
    void Reset() {
        this->OnValueChanged.Clear();
        this->value = defaultValue;
    }

    /// Joins this value, as the first part, and `second` into a pair that owns both. Like a reset, it starts from the
    /// two defaults, and what watched either part watches it no more.
    template <class T2>
    StatefulEventInt<T, T2> Add(StatefulEventInt<T2>&& second) && {
        return {defaultValue, second.defaultValue};
    }

private:
    template <class...>
    friend class StatefulEventInt;

    T defaultValue;
};

/// The owner's side of a watched pair.
template <class T1, class T2>
class StatefulEventInt<T1, T2> final : public IStatefulEvent<T1, T2> {
public:
    StatefulEventInt() : StatefulEventInt(T1{}, T2{}) {}
    StatefulEventInt(const T1& default1, const T2& default2)
        : IStatefulEvent<T1, T2>(default1, default2), default1(default1), default2(default2) {}

    void SetValue1(const T1& first) { FireEventIfChanged(Change(this->value1, first)); }
    void SetValue2(const T2& second) { FireEventIfChanged(Change(this->value2, second)); }

    /// Raises the event once, whether one part changes or both.
    void SetValues(T1 first, T2 second) {
        const bool firstChanged = Change(this->value1, first);
        const bool secondChanged = Change(this->value2, second);
        FireEventIfChanged(firstChanged || secondChanged);
    }

    void Reset() {
        this->OnValueChanged.Clear();
        this->value1 = default1;
        this->value2 = default2;
    }

private:
    template <class T>
    static bool Change(T& part, const T& newValue) {
        if (IsSameValue(part, newValue)) return false;
        part = newValue;
        return true;
    }

    /// Raises copies, since a subscriber may set the pair again.
    void FireEventIfChanged(bool someValueChanged) {
        if (someValueChanged) this->OnValueChanged.Raise(T1(this->value1), T2(this->value2));
    }

    T1 default1;
    T2 default2;
};

}  // namespace Vorlen::inline Core
