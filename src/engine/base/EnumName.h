#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

constexpr int kFirstEnumValue = -1;
constexpr int kEnumValueCount = 80;

/// The compiler spells the value in this function's signature: "[... value = Shape::Round; ...]" for an
/// enumerator, and "[... value = (Shape)7; ...]" for any other number.
template <auto value>
constexpr std::string_view SpellEnum() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("value = ") + 8);
    name = name.substr(0, name.find_first_of(";]"));
    return name.starts_with('(') ? "" : name.substr(name.rfind(':') + 1);
}

template <typename Enum>
constexpr auto kEnumNames = []<int... index>(std::integer_sequence<int, index...>) {
    return std::array{SpellEnum<static_cast<Enum>(index + kFirstEnumValue)>()...};
}
(std::make_integer_sequence<int, kEnumValueCount>{});

} // namespace detail

/// The name of an enumerator of a scoped enum whose values lie from -1 to 78, or "" for any other value.
template <typename Enum>
constexpr std::string_view EnumName(Enum value) {
    const long index = static_cast<long>(value) - detail::kFirstEnumValue;
    return index >= 0 && index < detail::kEnumValueCount ? detail::kEnumNames<Enum>[index] : "";
}

/// The same for a constant, which may have any value.
template <auto value>
constexpr std::string_view EnumName() {
    return detail::SpellEnum<value>();
}

/// The enumerator of that name. The first letter may be in either case.
template <typename Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int index = 0; index < detail::kEnumValueCount && !name.empty(); ++index) {
        const std::string_view known = detail::kEnumNames<Enum>[index];
        if (!known.empty() && (known[0] | 0x20) == (name[0] | 0x20) && known.substr(1) == name.substr(1))
            return static_cast<Enum>(index + detail::kFirstEnumValue);
    }
    return std::nullopt;
}

/// An enumerator as an array index.
template <typename Enum>
constexpr size_t Index(Enum value) {
    return static_cast<size_t>(value);
}

} // namespace engine
