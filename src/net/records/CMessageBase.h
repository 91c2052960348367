#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
/// Every operation throws DataError for a position, or a part of the reply, that is not there.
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

    /// Takes one value and keeps the others.
    void UpdataData(const Reply& jData, std::string_view szIndex, size_t nParamIndex);
    void UpdataData(const Reply& jData, std::string_view szIndex, size_t nArrayIndex, size_t nParamIndex);

protected:
    void SetAt(size_t position, std::string text);

private:
    void Fill(const ReplyValue& values, size_t count);
};

} // namespace prxm2
