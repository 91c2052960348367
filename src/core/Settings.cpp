/*
 * Turns the user's settings into one comma-separated line and back. Fields are known by position
 * alone, so ReadOptionLine must take them in the order in which OptionLine writes them.
 * FieldReader moves along the line, and when it ends early the remaining settings keep their
 * values.
 */
#include "core/Settings.h"

#include <climits>

#include <fmt/format.h>

namespace prxm2 {
namespace {

/// Hands out a line's fields in order.
class FieldReader {
public:
    explicit FieldReader(std::string_view line) : m_fields(Split(line, ',')) {}

    std::optional<std::string> Text() {
        return m_next < m_fields.size() ? std::optional(m_fields[m_next++]) : std::nullopt;
    }

    // The field is used up even when it is malformed or out of range, so the later ones stay in
    // step.
    std::optional<int> Number(int low = INT_MIN, int high = INT_MAX) {
        const std::optional<int> number = TryParseInt(Text().value_or(""));
        return number && *number >= low && *number <= high ? number : std::nullopt;
    }

    // `count` is exclusive: with 12 chat colours, 0 to 11 are accepted.
    template <typename Value>
    void Choice(Value& value, Value count) {
        if (const auto number = Number(0, static_cast<int>(count) - 1))
            value = static_cast<Value>(*number);
    }

    void Volume(float& volume) {
        if (const auto percent = Number(0, 100))
            volume = static_cast<float>(*percent) / 100;
    }

    // A missing field falls back to the present value as 0 or 1. Any number but 1 switches off.
    void Switch(bool& on) { on = Number().value_or(on) == 1; }

private:
    std::vector<std::string> m_fields;
    size_t m_next = 0;
};

// Parts of a percent are cut off: 0.505 is stored as 50 and read back as 0.5.
int Percent(float volume) {
    return static_cast<int>(volume * 100);
}

} // namespace

void Settings::ReadOptionLine(std::string_view line) {
    FieldReader fields(line);
    fields.Choice(m_eCurrentLang, eDataString::Num);
    for (float* volume : {&m_fVolumeTotal, &m_fVolumeBGM, &m_fVolumeEffect})
        fields.Volume(*volume);
    m_curUseQuickview = fields.Number().value_or(m_curUseQuickview) != 0;
    // A "0" leaves the day as it was.
    if (const auto day = fields.Text(); day && *day != "0")
        m_szWebViewTime = *day;
    fields.Choice(m_curCameraType, eLiveCamMode::Num);
    fields.Switch(m_bVibrationAlram);
    fields.Choice(m_chatColor, kChatColorCount);
    fields.Choice(m_iMailListOrder, 2);
    for (int& filter : m_iChatFilter)
        filter = fields.Number().value_or(filter);
    fields.Switch(m_bShadows);
    m_iFCMRegister = fields.Number().value_or(m_iFCMRegister);
}

std::string Settings::OptionLine() const {
    // The `:d` writes a bool as 0 or 1. Without it fmt writes "true" or "false", which Number
    // can't read.
    return fmt::format("{},{},{},{},{:d},{},{},{:d},{},{},{},{:d},{}", static_cast<int>(m_eCurrentLang),
                       Percent(m_fVolumeTotal), Percent(m_fVolumeBGM), Percent(m_fVolumeEffect),
                       m_curUseQuickview, m_szWebViewTime, static_cast<int>(m_curCameraType),
                       m_bVibrationAlram, m_chatColor, m_iMailListOrder, fmt::join(m_iChatFilter, ","),
                       m_bShadows, m_iFCMRegister);
}

} // namespace prxm2
