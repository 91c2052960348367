#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/widgets/Grid.h"

namespace prxm2 {

/// What a component of a list box's row offers.
class NationRow {
public:
    virtual ~NationRow() = default;
    virtual void SetNation(int index, const std::string& code) = 0;
};

/// A plain list of nations, which opens at its end.
class KZPCtrlListBox : public Component {
public:
    Ref<Grid> m_grdOutput;
    Ref<Object> m_trmItemTemplate; ///< has a NationRow, and a label as its first child

    void InsertNation(int index, const std::string& code, const std::string& label) const;

    void OnShow() override;
};

} // namespace prxm2
