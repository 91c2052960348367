/*
 * Builds a reply as JSON text from a result number, a parameter and the records added one after
 * another.
 */
#include "standins/server/Answer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace prxm2::server {

Answer Answer::OfResult(int resultNumber) {
    Answer answer;
    answer.m_result = resultNumber;
    return answer;
}

Answer& Answer::WithParam(int param) {
    m_param = param;
    return *this;
}

std::string Answer::ToJson(eKZPMessage message) const {
    return fmt::format(R"({{"Message":{},"ResultNumber":{},"Param":{}{}}})", static_cast<int>(message),
                       m_result, m_param, m_records);
}

std::string Answer::FieldsOf(const CMessageBase& record) {
    auto fields = nlohmann::json::array();
    for (const auto& field : record.param)
        fields.push_back(field.value_or("0"));
    // With `replace`, a text that is not valid UTF-8 gets substitute characters, where the default
    // would throw.
    return fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Answer& Answer::Add(std::string_view key, std::string_view json) {
    // The leading comma is right even for the first record, because "Param" always precedes it.
    m_records += fmt::format(R"(,"{}":{})", key, json);
    return *this;
}

} // namespace prxm2::server
