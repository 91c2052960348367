#pragma once

#include <span>
#include <string>
#include <vector>

#include "club/KitCode.h"
#include "net/records/ClubRecords.h"

namespace prxm2 {

/// The kit code, and which kits a club may wear.
class KZPUniformManager {
public:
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
