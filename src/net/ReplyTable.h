#pragma once

#include <functional>
#include <map>

#include "net/records/Reply.h"

namespace prxm2 {

/// Shows the text of a refusal's result code, if it has one.
void ToastRefusal(const Reply& reply);

/// What the game does with the reply to each call. Every feature adds the rows of its own calls, so that
/// this floor names no screen. A record that fails to build ends its row at that point.
class ReplyTable {
public:
    using Handler = std::function<void(const Reply&)>;

    /// `onRefusal` gets the results above 0. Throws DataError when the id has a row already.
    void Add(eKZPMessage message, Handler onSuccess, Handler onRefusal = ToastRefusal);

    bool HasRow(eKZPMessage message) const { return m_rows.contains(message); }

    /// A reply without a row is ignored.
    void Dispatch(const Reply& reply) const;

private:
    struct Row {
        Handler onSuccess;
        Handler onRefusal;
    };

    std::map<eKZPMessage, Row> m_rows;
};

/// The rows that reach no screen: they only show a toast, or ask for what the call has changed.
void AddPlainReplies(ReplyTable& replies);

} // namespace prxm2
