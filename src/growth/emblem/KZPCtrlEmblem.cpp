/*
 * Turns an emblem code into a drawn emblem by cloning a template and painting it. The shape field
 * picks the template and symbol, and the colours and name are kept as members, so that
 * ApplyPreview can paint them again on whichever clone is current.
 */
#include "growth/emblem/KZPCtrlEmblem.h"

#include "engine/scene/Reflect.h"
#include "growth/emblem/KZPEmblemData.h"
#include "growth/emblem/KZPEmblemManager.h"
#include "net/records/CMessageBase.h"

namespace prxm2 {

void KZPCtrlEmblem::SetEmblem(std::span<const std::string> szEmblemParam, int startIndex) {
    const auto first = static_cast<size_t>(startIndex);
    const auto field = [&](int index) {
        return KZPEmblemManager::GetEmblemParam(szEmblemParam, index, startIndex);
    };
    // A flag in the first field takes the match template, with the field itself as the symbol; any
    // other value is read as a frame and symbol.
    if (first < szEmblemParam.size() && KZPEmblemManager::IsFlag(szEmblemParam[first]))
        Replace(*KZPEmblemManager::inst().m_prefEmblemAMatch, szEmblemParam[first]);
    else
        SetEmblemPreview(field(KZPEmblemManager::kShape));
    // A colour that does not parse falls back to white for the background and black for the
    // symbol.
    clrBG = ParseHexColor(field(KZPEmblemManager::kBackground)).value_or(kWhite);
    clrSybol = ParseHexColor(field(KZPEmblemManager::kSymbolColor)).value_or(kBlack);
    szName = field(KZPEmblemManager::kText);
    ApplyPreview();
}

// Copies up to four fields, so a start of 5 reads fields 5 to 8. Fields past the record's end stay
// empty.
void KZPCtrlEmblem::SetEmblem(const CMessageBase& record, int startIndex) {
    std::array<std::string, 4> code;
    for (size_t index = 0; index < code.size() && startIndex + index < record.param.size(); ++index)
        code[index] = record.TextAt(startIndex + index);
    SetEmblem(code, 0);
}

void KZPCtrlEmblem::SetEmblemPreview(std::string_view szEmblemParam) {
    const KZPEmblemManager& emblems = KZPEmblemManager::inst();
    int frame = 0;
    int symbol = 0;
    emblems.GetEmblemIcon(szEmblemParam, frame, symbol);
    Replace(*emblems.m_prefEmblem[frame], KZPEmblemManager::SymbolSprite(symbol));
}

void KZPCtrlEmblem::ApplyPreview() {
    m_drawn->SetColor(clrBG, clrSybol);
    m_drawn->m_lblName->SetText(szName);
}

// The new clone has neither the colours nor the name yet, so ApplyPreview must follow.
void KZPCtrlEmblem::Replace(const Object& emblemTemplate, std::string_view symbol) {
    if (m_drawn)
        m_drawn->GetObject().DestroyNow();
    m_drawn = GetObject().AddClone(emblemTemplate).Require<KZPEmblemData>();
    m_drawn->SetSymbolImg(symbol);
}

ENGINE_COMPONENT(KZPCtrlEmblem, KZPCtrl) {}

} // namespace prxm2
