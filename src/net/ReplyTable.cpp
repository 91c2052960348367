/*
 * Keeps two handlers for each message id and picks one by the result: 0 runs onSuccess, and any
 * other value runs onRefusal. Exceptions from a handler pass to the caller.
 */
#include "net/ReplyTable.h"

#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/base/DataError.h"

namespace prxm2 {

void ToastRefusal(const Reply& reply) {
    // Added in 64 bits, so the sum cannot overflow: id 100 with result 2 looks up 102. A sum
    // outside int shows nothing.
    const std::int64_t code = std::int64_t{static_cast<int>(reply.Message())} + reply.ResultNumber();
    if (std::in_range<int>(code))
        Toasts::Post(KZPDataManager::GetServerErrorMessage(code));
}

void ReplyTable::Add(eKZPMessage message, Handler onSuccess, Handler onRefusal) {
    // On a duplicate id, try_emplace leaves the first row untouched.
    if (!m_rows.try_emplace(message, Row{std::move(onSuccess), std::move(onRefusal)}).second)
        throw DataError("a second reply row for " + MessageName(message));
}

void ReplyTable::Dispatch(const Reply& reply) const {
    if (const auto row = m_rows.find(reply.Message()); row != m_rows.end())
        (reply.ResultNumber() == 0 ? row->second.onSuccess : row->second.onRefusal)(reply);
}

} // namespace prxm2
