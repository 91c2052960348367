#pragma once

#include "ui/GridCtrl.h"

namespace prxm2 {

/// A scrolling list of rows made from templates, usually from common/list.xml. It can be filled while hidden.
///
///     m_ctrlList->Fill<KZPCtrlItemMail>(*m_pfItem, mails, eKZPMSGMail::ID);
///
/// which is BeginAdd, then Adding<KZPCtrlItemMail>(*m_pfItem, id).SetData(*mail) for each, then EndAdd.
class KZPCtrlList : public GridCtrl {
public:
    Ref<Object> m_objEmpty;     ///< optional; shown while no row is
    bool m_bInitPos = false;    ///< the scroll position is to be arranged in the next frame
    bool m_bScrollLock = false; ///< the rows have changed

    Object& AddItem(const Object& pattern);

    void BeginAdd() { Rows().Begin(); }
    Object& Adding(const Object& pattern) { return AddItem(pattern); }
    void EndAdd() { Rows().End(); }

    /// Adds a row, names it after its index, and gives its T.
    template <typename T>
    T& Adding(const Object& pattern, int index) {
        Object& row = Adding(pattern);
        row.SetName(std::to_string(index));
        return row.Require<T>();
    }

    /// Fills the list afresh with a row for each record, named by the record's `id` field. `set` hands a row
    /// its record; by default that is the row's SetData.
    template <typename Row, typename Records, typename Field, typename Set>
    void Fill(const Object& pattern, const Records& records, Field id, Set set) {
        BeginAdd();
        for (const auto& record : records)
            set(Adding<Row>(pattern, record->Int(id)), *record);
        EndAdd();
    }
    template <typename Row, typename Records, typename Field>
    void Fill(const Object& pattern, const Records& records, Field id) {
        Fill<Row>(pattern, records, id, [](Row& row, const auto& record) { row.SetData(record); });
    }

    /// The row of that name, made from the template if the list has none yet, so that a reply updates
    /// the rows where they stand.
    Object& KeyedRow(const Object& pattern, const std::string& key);
    template <typename T>
    T& KeyedRow(const Object& pattern, const std::string& key) {
        return KeyedRow(pattern, key).Require<T>();
    }

    void DeleteAllItem();
    bool DeleteItem(int index); ///< false when no row has that name
    void HideListItem(int index);

    /// In the next frame the list goes back to its start if all its rows fit.
    void RefreshAllItem() { m_bInitPos = m_bScrollLock = true; }

    int GetChildCount() const { return GetGridRoot().ChildCount(); } ///< with hidden and removed rows
    int GetVisibleChildCount() const;

    /// The first row from that position on that has not been removed, or else the last.
    Object& GetVisibleChild(int position) const;

    void OnShow() override {}
    void OnFrame() override;
    void OnLateFrame() override;
};

} // namespace prxm2
