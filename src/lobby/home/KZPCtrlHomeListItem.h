#pragma once

#include "lobby/buff/KZPCtrlBuffIcon.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// A row that tells of something waiting, and leads there.
class KZPCtrlNoticesItem : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_parentList;
    Ref<Label> m_lblText;
    Ref<Object> m_btnOpen;

    /// `szParam` is the key of its text, and `szFunc` the handler of the home menu that a tap calls.
    void SetNoticesData(KZPCtrlList& parentList, const std::string& szParam, const std::string& szFunc);
    void OnClickExit() override;
};

/// Home's two side lists: the icons of running buffs, and the notices. Rows are made once, and found by key.
class KZPCtrlHomeListItem : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_ctrlLongView;
    Ref<KZPCtrlList> m_ctrlSmallView;
    Ref<Object> m_ctrlNoticesPref;
    Ref<Object> m_prepBuffInfo;

    void AddNotices(const std::string& szNotices, const std::string& szFunc);
    void RemoveNotices(const std::string& szNotices);

    void SetUsingItem();
    void SetEventBuffInfo(const CBuffEventInfoList& list);
    void SetAssosiationBuffInfo();

private:
    KZPCtrlBuffIcon& Icon(const std::string& key) const;
};

} // namespace prxm2
