/*
 * Maps the arrays of the exchange, the collections and the transfer market to typed records.
 * Enumerators are array positions, and the key given to `Record` selects the array in the reply.
 * Types with a `RecordList` hold one row for each element under their key, while the two info
 * types are single records.
 */
#pragma once

#include "net/records/Record.h"

namespace prxm2 {

// clang-format off

enum class eKZPMSGExchangeInfo { ExchangeCool, TotalCount, MyCount, Num };
using CExchangeInfo = Record<eKZPMSGExchangeInfo, "ExchangeInfo">;

/// One offer. `Stats` is the card's mean stat.
enum class eKZPMSGExchangePlayer { ExchangeID, License, Stats, Potential, Price, BuyState, Num };
using CExchangePlayer = Record<eKZPMSGExchangePlayer, "ExchangePlayerList">;
using CExchangePlayerList = RecordList<CExchangePlayer>;

// Five pairs follow the id, so slot n, counted from 0, starts at `LicenseID1 + 2 * n`: slot 2
// gives 5, which is `LicenseID3`, with `Complete3` at 6.
enum class eKZPMSGCollection {
    CollectionID,
    LicenseID1, Complete1, LicenseID2, Complete2, LicenseID3, Complete3,
    LicenseID4, Complete4, LicenseID5, Complete5, Num
};
using CCollection = Record<eKZPMSGCollection, "CollectionList">;
using CCollectionList = RecordList<CCollection>;

/// No reply carries it.
enum class eKZPMSGCollectionPlayer {
    PlayerLicenseBaseID,
    PlayerRegister1, PlayerRegister2, PlayerRegister3, PlayerRegister4, PlayerRegister5,
    PlayerRegister6, PlayerRegister7, PlayerRegister8, PlayerRegister9, PlayerRegister10, Num
};
using CCollectionPlayer = Record<eKZPMSGCollectionPlayer, "CollectionPlayerList">;
using CCollectionPlayerList = RecordList<CCollectionPlayer>;

/// No reply carries it.
enum class eKZPMSGTransferMarketInfo { TransferMarketType, TransferMarketState, Num };
using CTransferMarketInfo = Record<eKZPMSGTransferMarketInfo, "TransferMarketInfo">;

/// No reply carries it.
enum class eKZPMSGTransferMarketRegister {
    // The emblem and its three parameters must stay adjacent, at 4 to 7, for
    // `Texts<4>(ClubEmblem)` to return them together.
    ID, ClubID, ClubName, ClubNation,
    ClubEmblem, ClubEmblemParam1, ClubEmblemParam2, ClubEmblemParam3,
    TransferMarketType, PlayerID, License, Grade, LowestPrice, RegTime, Num
};
using CTransferMarketRegister = Record<eKZPMSGTransferMarketRegister, "TransferMarketRegisterList">;
using CTransferMarketRegisterList = RecordList<CTransferMarketRegister>;

/// No reply carries it.
enum class eKZPMSGTransferMarketTender {
    // Positions 0 to 8 match the register's, but 9 is a register id here and a player id there.
    ID, ClubID, ClubName, ClubNation,
    ClubEmblem, ClubEmblemParam1, ClubEmblemParam2, ClubEmblemParam3,
    TransferMarketType, TransferMarketRegisterID, TenderPrice, RegTime, Num
};
using CTransferMarketTender = Record<eKZPMSGTransferMarketTender, "TransferMarketTenderList">;
using CTransferMarketTenderList = RecordList<CTransferMarketTender>;

// clang-format on

} // namespace prxm2
