#pragma once

#include <tuple>
#include <utility>

// Puts a record back to its defaults, as `record = Record()` does, while the lists named keep
// their storage (emptied) for the records read next: a mission read then allocates nothing for
// lists no longer than the ones read before.
template <typename Record, typename... List>
void ResetRecord(Record& record, List Record::*... lists) {
    auto kept = std::make_tuple(std::move(record.*lists)...);
    record = Record();
    std::apply([&](auto&... list) { ((list.clear(), record.*lists = std::move(list)), ...); }, kept);
}
