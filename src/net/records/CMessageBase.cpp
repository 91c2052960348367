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
    const auto& entry = ElementAt(param, position);
    return entry ? *entry : kNoText;
}

int CMessageBase::IntAt(size_t position) const {
    const auto& entry = ElementAt(param, position);
    return entry ? ParseInt(*entry) : 0;
}

void CMessageBase::SetAt(size_t position, std::string text) {
    ElementAt(param, position) = std::move(text);
}

void CMessageBase::SetData(const Reply& jData, std::string_view szIndex, size_t nCount) {
    Fill(jData[szIndex], nCount);
}

void CMessageBase::SetData(const Reply& jData, std::string_view szIndex, size_t nCount, size_t nArrayIndex) {
    Fill(ElementAt(jData[szIndex].Items(), nArrayIndex), nCount);
}

void CMessageBase::UpdataData(const Reply& jData, std::string_view szIndex, size_t nParamIndex) {
    SetAt(nParamIndex, ElementAt(jData[szIndex].Items(), nParamIndex).Text());
    SetDirty();
}

void CMessageBase::UpdataData(const Reply& jData, std::string_view szIndex, size_t nArrayIndex,
                              size_t nParamIndex) {
    const ReplyValue& row = ElementAt(jData[szIndex].Items(), nArrayIndex);
    SetAt(nParamIndex, ElementAt(row.Items(), nParamIndex).Text());
    SetDirty();
}

void CMessageBase::Fill(const ReplyValue& values, size_t count) {
    const auto items = values.Items();
    decltype(param) texts(count);
    for (size_t position = 0; position < count; ++position)
        texts[position] = ElementAt(items, position).Text();
    param = std::move(texts);
    SetDirty();
}

} // namespace prxm2
