/*
 * Builds the nation rows from a template and, when shown, lays out the grid and scrolls it to its
 * end. The layout comes first, so that the scroll works on rows that are in place.
 */
#include "ui/KZPCtrlListBox.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "ui/KZPGridController.h"
#include "ui/KZPGridExtention.h"

namespace prxm2 {

void KZPCtrlListBox::InsertNation(int index, const std::string& code, const std::string& label) const {
    const Object& row = m_grdOutput->GetObject().GetOrAdd<KZPGridExtention>().AddItem(*m_trmItemTemplate);
    // A template without a NationRow still gets its label.
    if (auto* nation = row.Get<NationRow>())
        nation->SetNation(index, code);
    row.Child(0).Require<Label>().SetText(label);
}

void KZPCtrlListBox::OnShow() {
    KZPGridController::Reposition(*m_grdOutput);
    KZPGridController::sGrid{KZPGridController::ViewOf(*m_grdOutput), 0, 1}.Apply();
}

ENGINE_COMPONENT(KZPCtrlListBox, Component) {
    ENGINE_FIELDS(m_grdOutput, m_trmItemTemplate);
}

} // namespace prxm2
