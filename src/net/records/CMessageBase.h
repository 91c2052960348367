#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DataError.h"
#include "net/records/Reply.h"

namespace prxm2 {

class CDirtyFlag {
public:
    void SetDirty() { bDirty = true; }

    /// Reads the flag and clears it, so each object has only one reader.
    bool GetDirty() { return std::exchange(bDirty, false); }

private:
    bool bDirty = false;
};

/// The fields of a record by position. They stay texts, and are converted each time that they are read.
/// Every operation throws DataError for a position, or a part of the reply, that is not there; once the
/// record has come from a reply, the error names its key and the call, since a kept record is often read
/// long after its reply.
class CMessageBase : public CDirtyFlag {
public:
    /// An entry is absent until it is filled.
    std::vector<std::optional<std::string>> param;

    /// "" for an absent entry.
    const std::string& TextAt(size_t position) const;

    /// 0 for an absent entry. Any text but a 32-bit integer is malformed, and so is "".
    int IntAt(size_t position) const;

    /// Takes the first `nCount` values of the array under the key, or of one row of it.
    void SetData(const Reply& jData, std::string_view szIndex, size_t nCount);
    void SetData(const Reply& jData, std::string_view szIndex, size_t nCount, size_t nArrayIndex);

    /// Runs `work`; a DataError that it throws names this record's key and call, once it has come from a
    /// reply and if the error names none yet.
    template <typename Work>
    decltype(auto) Named(Work&& work) const {
        try {
            return work();
        } catch (const DataError& error) {
            if (m_szFromKey.empty() || std::string_view(error.what()).find(kOrigin) != std::string_view::npos)
                throw;
            throw DataError(std::string(error.what()) + " in " + std::string(m_szFromKey) +
                            std::string(kOrigin) + MessageName(m_eFrom));
        }
    }

    /// For values copied from another record: their faults then name its key and call.
    void TakeOriginOf(const CMessageBase& source) {
        m_eFrom = source.m_eFrom;
        m_szFromKey = source.m_szFromKey;
    }

    /// Takes one value and keeps the others.
    void UpdataData(const Reply& jData, std::string_view szIndex, size_t nParamIndex);
    void UpdataData(const Reply& jData, std::string_view szIndex, size_t nArrayIndex, size_t nParamIndex);

protected:
    void SetAt(size_t position, std::string text);

private:
    void Fill(const ReplyValue& values, size_t count);
    void NoteOrigin(const Reply& jData, std::string_view szIndex);
    static constexpr std::string_view kOrigin = " of the reply to ";

    // The reply that last wrote it. The key is a record type's own constant.
    eKZPMessage m_eFrom{};
    std::string_view m_szFromKey;
};

} // namespace prxm2
