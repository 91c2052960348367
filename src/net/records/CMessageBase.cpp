/*
 * Copies values out of a reply into a record's texts and reads them back by position. Each write
 * notes the reply's key and message first, then works inside Named, so a fault names the reply
 * being read. The dirty flag is set last, and only after success.
 */
#include "net/records/CMessageBase.h"

#include "engine/base/DataError.h"

namespace prxm2 {
namespace {

template <typename Elements>
auto& ElementAt(Elements&& elements, size_t position) {
    if (position >= elements.size())
        throw DataError("a record is too short for position " + std::to_string(position));
    return elements[position];
}

} // namespace

const std::string& CMessageBase::TextAt(size_t position) const {
    static const std::string kNoText;
    // The explicit reference return matters: a copy would die here and leave the caller with a
    // dangling reference.
    const auto& entry = Named([&]() -> const auto& { return ElementAt(param, position); });
    return entry ? *entry : kNoText;
}

int CMessageBase::IntAt(size_t position) const {
    return Named([&] {
        const auto& entry = ElementAt(param, position);
        return entry ? ParseInt(*entry) : 0;
    });
}

void CMessageBase::SetAt(size_t position, std::string text) {
    Named([&] { ElementAt(param, position) = std::move(text); });
}

void CMessageBase::NoteOrigin(const Reply& jData, std::string_view szIndex) {
    m_eFrom = jData.Message();
    m_szFromKey = szIndex;
}

void CMessageBase::SetData(const Reply& jData, std::string_view szIndex, size_t nCount) {
    NoteOrigin(jData, szIndex);
    Named([&] { Fill(jData[szIndex], nCount); });
}

void CMessageBase::SetData(const Reply& jData, std::string_view szIndex, size_t nCount, size_t nArrayIndex) {
    NoteOrigin(jData, szIndex);
    Named([&] { Fill(ElementAt(jData[szIndex].Items(), nArrayIndex), nCount); });
}

// The same index picks the value in the reply and the entry in the record, so the record must
// already be filled that far.
void CMessageBase::UpdataData(const Reply& jData, std::string_view szIndex, size_t nParamIndex) {
    NoteOrigin(jData, szIndex);
    Named([&] { ElementAt(param, nParamIndex) = ElementAt(jData[szIndex].Items(), nParamIndex).Text(); });
    SetDirty();
}

void CMessageBase::UpdataData(const Reply& jData, std::string_view szIndex, size_t nArrayIndex,
                              size_t nParamIndex) {
    NoteOrigin(jData, szIndex);
    Named([&] {
        const ReplyValue& row = ElementAt(jData[szIndex].Items(), nArrayIndex);
        ElementAt(param, nParamIndex) = ElementAt(row.Items(), nParamIndex).Text();
    });
    SetDirty();
}

void CMessageBase::Fill(const ReplyValue& values, size_t count) {
    const auto items = values.Items();
    // Collected aside and moved in at the end, so a short reply leaves the old values whole: a
    // count of 3 against 2 items throws at position 2.
    decltype(param) texts(count);
    for (size_t position = 0; position < count; ++position)
        texts[position] = ElementAt(items, position).Text();
    param = std::move(texts);
    SetDirty();
}

} // namespace prxm2
