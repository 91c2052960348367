#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace prxm2 {

/// A field's value in a record made by a test: a number or a text.
struct FieldValue {
    FieldValue(int number) : text(std::to_string(number)) {}
    FieldValue(std::string value) : text(std::move(value)) {}
    FieldValue(const char* value) : text(value) {}

    std::string text;
};

/// Adds a row with these fields. Every other field is absent: it reads as 0 or "", and the server sends it as
/// "0", so a text that must arrive empty, such as a missing emblem, is given as "".
///
///     AddRow(list, {{ClubID, 7}, {ClubName, "North"}});
template <typename List>
typename List::Row& AddRow(List& list,
                           std::initializer_list<std::pair<typename List::Row::Field, FieldValue>> fields) {
    using Row = typename List::Row;
    auto& row = *list.rows.emplace_back(std::make_shared<Row>());
    for (const auto& [field, value] : fields)
        row.Set(field, value.text);
    return row;
}

} // namespace prxm2
