#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

class KZPCheckbox;

/// One choice of a radio group.
class KZPCheckboxOption : public Component {
public:
    Ref<KZPCheckbox> m_listRoot; ///< the nearest group above it when empty
    Ref<Object> m_trmCheckmark;  ///< optional
    int m_iID = 0;

    void TurnCheckMark(bool on) const;

    /// Selects it as a tap would.
    void OnActivateCheckMark();

    void OnCreate() override;
    void OnClick() override;
};

/// A radio group over the options below its object.
class KZPCheckbox : public Component {
public:
    int m_iSelected = 0;
    Ref<KZPCheckboxOption> m_kSelected;
    Ref<Object> m_kTarget;                ///< its own object when empty
    std::string m_szOnChangeFunctionName; ///< sent with the new id, while the old one is still selected

    /// The selected option's object, or null.
    Object* GetSelected() const { return m_kSelected ? &m_kSelected->GetObject() : nullptr; }

    /// Takes the old mark away. It shows no new one, sends nothing and keeps m_iSelected.
    void SetSelected(const Object* option);

    /// Takes only the mark away.
    void ClearSelected() const;

    /// Selects by id without a message; on a hidden group, in its first frame after it is shown.
    void Init(int option);

    void OnChecked(int id, KZPCheckboxOption& option);

    void OnFrame() override;

private:
    bool m_bChanged = false;
};

} // namespace prxm2
