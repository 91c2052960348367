#pragma once

#include "engine/widgets/Grid.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPGridExtention.h"

namespace prxm2 {

/// What lists and slot boards share: a grid whose children are found by name or by position.
class GridCtrl : public KZPCtrl {
public:
    Ref<Grid> m_grid;

    // Found on the grid's object at the first showing or the first change.
    Ref<KZPGridExtention> m_gridEx;
    Ref<KZPCheckbox> m_checkbox; ///< empty where nothing is selected

    Object& GetGridRoot() const { return m_grid->GetObject(); }
    Object& GetChild(int position) const { return GetGridRoot().Child(position); }

    /// The child of that name, or null. Callers name rows after their index.
    Object* GetListItem(std::string_view name) const { return GetGridRoot().FindChild(name); }
    Object* GetListItem(int index) const { return GetListItem(std::to_string(index)); }

    void OnCreate() override { Rows(); }

protected:
    KZPGridExtention& Rows();
};

} // namespace prxm2
