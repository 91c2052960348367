#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "club/KitCode.h"
#include "core/Singleton.h"
#include "engine/draw/Surface.h"
#include "net/records/ClubRecords.h"

namespace prxm2 {

/// The kit code, which kits a club may wear, and the textures and colours that dress a 3D player in a kit.
/// The arrays are indexed by the material indexes of the Uniform table (a kit's position in
/// tables/Kits.json for the shirt, shorts and socks; one of four styles for boots and gloves). They are
/// painted when the manager is first asked for, and shared by every later instance.
class KZPUniformManager : public Singleton<KZPUniformManager> {
public:
    using Texture = std::shared_ptr<engine::Surface>;

    std::vector<Texture> m_texShirts;
    std::vector<Color> m_clrShirts; ///< the kit's colour
    std::vector<Color> m_clrNumber; ///< its back number's colour
    std::vector<Texture> m_texShorts;
    std::vector<Texture> m_texSocks;
    std::vector<Texture> m_texShoes;
    std::vector<Texture> m_texGlove;
    std::vector<Texture> m_texNumber; ///< element n - 1 for number n: white, drawn in the number's colour

    void OnCreate() override;

    /// The back number's texture; numbers outside the textures take the nearest.
    static Texture GetNumTex(int number);

    /// Kits from this id on belong to every club. Those below are bought.
    static constexpr int kFirstFreeKit = 90;

    /// Three digits for each of the home, away and goalkeeper kits: its id + 100.
    static std::string MakeUniformParam(int iHome, int iAway, int iGK);

    /// The kits of any club.
    static KitSet GetUniformID(const CClubInfo& club) {
        return ParsingUniformParam(club.Text(eKZPMSGClubInfo::Uniform));
    }

    /// The owned kits, where element i stands for kit i + 1, and then the free ones.
    static std::vector<int> AvailableKits(std::span<const bool> owned);

    static std::string KitSprite(int uniformID);
};

} // namespace prxm2
