#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace prxm2 {

/// How the text is set: on a plate, bare, or on a plate with an edge.
enum class eEmblemType { Default, Type1, Type2 };

/// The layers of one emblem. The symbol's shadow and the two plates are optional.
class KZPEmblemData : public Component {
public:
    Ref<Sprite> m_sprFrame;
    Ref<Sprite> m_sprCover;
    Ref<Sprite> m_sprSymbol;
    Ref<Sprite> m_sprSymbolBG;
    Ref<Label> m_lblName;
    Ref<Sprite> m_sprNameBG;
    Ref<Sprite> m_sprNameBG2;
    eEmblemType m_eType = eEmblemType::Default;

    void SetSymbolImg(std::string_view spriteName);
    void SetFrameImg(const std::string& spriteName); ///< and the cover that goes with it
    void SetColor(Color clrBG, Color clrSybol);
};

} // namespace prxm2
