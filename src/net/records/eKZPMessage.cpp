/*
 * Turns message ids into names and back by searching tables that are built at compile time from
 * the enum itself. A table covers an unbroken range of multiples, so it may hold numbers without
 * an enumerator, and Find treats those as not found. A new enumerator outside the ranges of
 * kAllMessages stays unknown here until a range covers it.
 */
#include "net/records/eKZPMessage.h"

#include <algorithm>
#include <array>

#include "engine/base/EnumName.h"

namespace prxm2 {
namespace {

struct NamedMessage {
    eKZPMessage id;
    std::string_view name; ///< empty for a number that has no enumerator
};

/// The ids first x step, (first + 1) x step ... with the names that the enum gives them.
template <int first, int last, int step>
constexpr auto kNames = []<int... index>(std::integer_sequence<int, index...>) {
    return std::array{NamedMessage{eKZPMessage{(first + index) * step},
                                   EnumName<eKZPMessage{(first + index) * step}>()}...};
}
(std::make_integer_sequence<int, last - first + 1>{});

constexpr int kCallStep = 1'000'000;
constexpr std::span<const NamedMessage> kStatuses = kNames<1, 6, 10'000>;
constexpr std::span<const NamedMessage> kAllMessages[] = {
    kStatuses, kNames<1, 143, kCallStep>, kNames<901, 904, kCallStep>, kNames<999, 999, kCallStep>};

template <typename Value>
const NamedMessage* Find(Value NamedMessage::*member, Value value) {
    for (const auto messages : kAllMessages) {
        // An empty name matches the first gap, 52'000'000, so the check for an empty name has to
        // follow the search.
        if (const auto found = std::ranges::find(messages, value, member); found != messages.end())
            return found->name.empty() ? nullptr : &*found;
    }
    return nullptr;
}

} // namespace

std::string MessageName(eKZPMessage message) {
    const NamedMessage* found = Find(&NamedMessage::id, message);
    return found ? std::string(found->name) : std::to_string(static_cast<int>(message));
}

std::optional<eKZPMessage> FindCall(std::string_view name) {
    const NamedMessage* found = Find(&NamedMessage::name, name);
    // "ServerCheck" is found in kStatuses, and only this test turns it into nullopt.
    return found && !IsStatus(found->id) ? std::optional(found->id) : std::nullopt;
}

bool IsStatus(eKZPMessage message) {
    return std::ranges::count(kStatuses, message, &NamedMessage::id) > 0;
}

} // namespace prxm2
