/*
 * Collects named call arguments in order and writes them out either as form fields or as a JSON
 * object.
 */
#include "net/CallArguments.h"

#include <nlohmann/json.hpp>

#include "engine/base/DataError.h"

namespace prxm2 {

CallArguments& CallArguments::Add(std::initializer_list<Argument> arguments) {
    m_arguments.insert(m_arguments.end(), arguments);
    return *this;
}

// Goes index by index: count 2 with columns a and b adds a0, b0, a1, b1. Values past count are
// ignored, and a column that is too short throws.
CallArguments& CallArguments::AddNumbered(int count, std::initializer_list<Column> columns) {
    for (int index = 0; index < count; ++index) {
        for (const auto& [name, values] : columns) {
            if (index >= std::ssize(values))
                throw DataError("too few values for " + std::string(name));
            m_arguments.push_back({std::string(name) + std::to_string(index), values[index]});
        }
    }
    return *this;
}

void CallArguments::AppendTo(UrlForm& form) const {
    for (const Argument& argument : m_arguments)
        std::visit([&](const auto& value) { form.Add(argument.name, value); }, argument.value);
}

std::string CallArguments::ToJson() const {
    using Json = nlohmann::ordered_json;
    // Starting from an object makes an empty list give {} and not null. A repeated name keeps only
    // its last value here, while AppendTo passes on each one.
    Json object = Json::object();
    for (const Argument& argument : m_arguments)
        std::visit([&](const auto& value) { object[argument.name] = value; }, argument.value);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace prxm2
