#pragma once

#include <algorithm>
#include <vector>

namespace Vorlen::Meta {

/// The first record with that key, or null.
template <class List, class Key, class Field>
auto FindBy(List& records, const Key& key, Field field) -> decltype(records.data()) {
    const auto found = std::ranges::find(records, key, field);
    return found != records.end() ? &*found : nullptr;
}

/// Puts a record in the place of the first with its key, or else at the end. True when it replaced one.
template <class Record, class Key>
bool ReplaceOrAppend(std::vector<Record>& records, const Record& record, Key Record::*field) {
    Record* const held = FindBy(records, record.*field, field);
    (held ? *held : records.emplace_back()) = record;
    return held != nullptr;
}

template <class Record, class Test>
std::vector<Record> Where(const std::vector<Record>& records, Test test) {
    std::vector<Record> kept;
    std::ranges::copy_if(records, std::back_inserter(kept), test);
    return kept;
}

template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace Vorlen::Meta
