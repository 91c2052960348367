#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Color.h"

namespace prxm2 {

/// The emblem templates, and the emblem code: four fields side by side in every record that describes a
/// club. Other users write these fields, so any part that is missing or malformed reads as its default.
class KZPEmblemManager : public Singleton<KZPEmblemManager> {
public:
    /// The places of the four fields.
    static constexpr int kShape = 0; ///< frame + 100 and symbol + 100, or the name of a flag's sprite
    static constexpr int kBackground = 1;
    static constexpr int kSymbolColor = 2;
    static constexpr int kText = 3;

    std::vector<Ref<Object>> m_prefEmblem; ///< one for each frame
    Ref<Object> m_prefEmblemAMatch;        ///< for a flag
    int m_SymbolCount = 0;

    static std::string MakeEmblemParam(int iFrame, int iSymbol);
    static std::string GetEmblemParam(std::span<const std::string> szParam, int index, int startPos);
    static bool IsFlag(std::string_view shape) { return shape.starts_with("flag"); }

    /// Splits a shape. Both results always have their art.
    void GetEmblemIcon(std::string_view szParam, int& iFrame, int& iSymbol) const;
    void GetEmblemIcon(std::span<const std::string> szParam, int index, int& iFrame, int& iSymbol,
                       int startPos) const;

    static std::string FrameSprite(int iFrame);
    static std::string SymbolSprite(int iSymbol);

    void OnCreate() override;
};

} // namespace prxm2
