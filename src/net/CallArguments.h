#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/UrlForm.h"

namespace prxm2 {

/// A call's own fields, in the order in which they travel.
class CallArguments {
public:
    struct Argument {
        std::string name;
        std::variant<int, std::string> value;
    };

    /// A name that is sent with each index after it, and the values for it.
    struct Column {
        std::string_view name;
        std::span<const int> values;
    };

    CallArguments(std::initializer_list<Argument> arguments = {}) : m_arguments(arguments) {}

    CallArguments& Add(std::initializer_list<Argument> arguments);

    /// Adds "A0", "B0", "A1", "B1" ... Throws DataError when a column has fewer than `count` values.
    CallArguments& AddNumbered(int count, std::initializer_list<Column> columns);

    bool IsEmpty() const { return m_arguments.empty(); }

    /// The plain fields of a pre-login call.
    void AppendTo(UrlForm& form) const;

    /// The compact object that an in-game call enciphers.
    std::string ToJson() const;

private:
    std::vector<Argument> m_arguments;
};

} // namespace prxm2
