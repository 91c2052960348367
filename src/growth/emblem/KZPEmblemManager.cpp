/*
 * Turns a frame and a symbol index into a six-character shape code and back, and reads single
 * emblem fields out of a record. Reading passes two checks: IsUsable judges the form of a field
 * and puts a default in its place if it fails, then IndexOrFirst keeps each half within the art
 * there is. OnCreate has to run before shapes are split, because until it has counted the symbols
 * each one reads as the first.
 */
#include "growth/emblem/KZPEmblemManager.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/draw/Sprites.h"
#include "engine/scene/Reflect.h"
#include "engine/xml/Layouts.h"

namespace prxm2 {
namespace {

// In the order of kShape, kBackground, kSymbolColor and kText, which index it.
constexpr std::array<const char*, 4> kDefaults = {"100100", "FDFEFF", "28292C", "NORVALE"};
constexpr size_t kCodeLength = 6;
constexpr int kCodeOffset = 100;

bool IsUsable(std::string_view value, int index) {
    switch (index) {
    // Only the length is checked here, so letters pass too; IndexOrFirst deals with halves that
    // are not numbers.
    case KZPEmblemManager::kShape: return value.size() == kCodeLength;
    case KZPEmblemManager::kBackground:
    case KZPEmblemManager::kSymbolColor: return value.size() == kCodeLength && ParseHexColor(value);
    case KZPEmblemManager::kText: return !value.empty();
    default: return true;
    }
}

int IndexOrFirst(std::string_view digits, int count) {
    // "103" gives 3. Text that is no number counts as 100 and gives 0, and "099" gives -1, which
    // falls back to 0.
    const int index = TryParseInt(digits).value_or(kCodeOffset) - kCodeOffset;
    return index >= 0 && index < count ? index : 0;
}

} // namespace

std::string KZPEmblemManager::MakeEmblemParam(int iFrame, int iSymbol) {
    // Frame 2 and symbol 14 give "102114". The offset keeps each half at three digits for indices
    // 0 to 899.
    return Format("{0:D3}{1:D3}", iFrame + kCodeOffset, iSymbol + kCodeOffset);
}

std::string KZPEmblemManager::GetEmblemParam(std::span<const std::string> szParam, int index, int startPos) {
    // A negative sum becomes a huge size_t, so it reads as a missing field instead of reaching
    // before the record.
    const auto position = static_cast<size_t>(startPos + index);
    const std::string value = position < szParam.size() ? szParam[position] : "";
    return IsUsable(value, index) ? value : kDefaults[index];
}

void KZPEmblemManager::GetEmblemIcon(std::string_view szParam, int& iFrame, int& iSymbol) const {
    const std::string_view shape = IsUsable(szParam, kShape) ? szParam : kDefaults[kShape];
    iFrame = IndexOrFirst(shape.substr(0, kCodeLength / 2), static_cast<int>(m_prefEmblem.size()));
    iSymbol = IndexOrFirst(shape.substr(kCodeLength / 2), m_SymbolCount);
}

void KZPEmblemManager::GetEmblemIcon(std::span<const std::string> szParam, int index, int& iFrame,
                                     int& iSymbol, int startPos) const {
    GetEmblemIcon(GetEmblemParam(szParam, index, startPos), iFrame, iSymbol);
}

std::string KZPEmblemManager::FrameSprite(int iFrame) {
    // Sprite names count from 1, indices from 0.
    return Format("EmblemBG_{0}", iFrame + 1);
}

std::string KZPEmblemManager::SymbolSprite(int iSymbol) {
    return Format("EmblemSB_{0}", iSymbol + 1);
}

void KZPEmblemManager::OnCreate() {
    Layouts::Load("growth/emblem/emblem_templates.xml", GetObject());
    // Counting stops at the first gap in the numbering, so symbol sprites must be numbered without
    // one to be reachable.
    while (Sprites::Has(SymbolSprite(m_SymbolCount)))
        ++m_SymbolCount;
}

ENGINE_COMPONENT(KZPEmblemManager, Component) {
    ENGINE_FIELDS(m_prefEmblem, m_prefEmblemAMatch);
}

} // namespace prxm2
