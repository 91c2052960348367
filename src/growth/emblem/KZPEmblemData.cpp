/*
 * Dresses the layers of one emblem: sprites are set by name, then tinted from two colours.
 * SetColor looks at the symbol's current sprite to choose its tint, so it has to run after
 * SetSymbolImg, and again whenever the symbol changes between a flag and an ordinary one.
 */
#include "growth/emblem/KZPEmblemData.h"

#include "engine/scene/Reflect.h"
#include "growth/emblem/KZPEmblemManager.h"

namespace prxm2 {
namespace {

void Tint(const Ref<Sprite>& layer, Color color) {
    if (layer)
        layer->color = color;
}

} // namespace

void KZPEmblemData::SetSymbolImg(std::string_view spriteName) {
    m_sprSymbol->SetSprite(spriteName);
    if (m_sprSymbolBG)
        m_sprSymbolBG->SetSprite(spriteName);
}

void KZPEmblemData::SetFrameImg(const std::string& spriteName) {
    m_sprFrame->SetSprite(spriteName);
    // The cover's art is the frame's name plus "C", so "EmblemBG_3" goes with "EmblemBG_3C". An
    // empty name stays empty, or the cover would ask for a sprite called "C".
    m_sprCover->SetSprite(spriteName.empty() ? "" : spriteName + "C");
}

void KZPEmblemData::SetColor(Color clrBG, Color clrSybol) {
    // A flag keeps its own colours.
    Tint(m_sprSymbol, KZPEmblemManager::IsFlag(m_sprSymbol->GetSprite()) ? kWhite : clrSybol);
    Tint(m_sprSymbolBG, clrBG);
    Tint(m_sprCover, clrSybol);
    Tint(m_sprFrame, clrBG);
    // Type1 has no plate, so its text takes the symbol's colour; on the other types the plate has
    // that colour and the text takes the background's.
    m_lblName->color = m_eType == eEmblemType::Type1 ? clrSybol : clrBG;
    if (m_eType != eEmblemType::Type1)
        Tint(m_sprNameBG, clrSybol);
    if (m_eType == eEmblemType::Type2)
        Tint(m_sprNameBG2, clrBG);
}

ENGINE_COMPONENT(KZPEmblemData, Component) {
    ENGINE_FIELDS(m_sprFrame, m_sprCover, m_sprSymbol, m_sprSymbolBG, m_lblName, m_sprNameBG, m_sprNameBG2,
                  m_eType);
}

} // namespace prxm2
