/*
 * Keeps one option of a group marked and reports changes to a target. A tap on an option reaches
 * its group through OnActivateCheckMark, and OnChecked there moves the mark, sends the message and
 * records the choice. Init sets the choice from code without a message.
 */
#include "ui/KZPCheckbox.h"

#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Toggle.h"
#include "ui/Touches.h"

namespace prxm2 {

void KZPCheckboxOption::TurnCheckMark(bool on) const {
    if (m_trmCheckmark)
        m_trmCheckmark->Show(on);
}

void KZPCheckboxOption::OnActivateCheckMark() {
    // An option with neither a set group nor one above it ignores the tap.
    if (KZPCheckbox* group = m_listRoot ? m_listRoot.Get() : GetObject().GetAbove<KZPCheckbox>())
        group->OnChecked(m_iID, *this);
}

void KZPCheckboxOption::OnCreate() {
    TurnCheckMark(false);
    AcceptTouches(GetObject());
}

void KZPCheckboxOption::OnClick() {
    if (Input::WasButtonReleased(PointerButton::Primary))
        OnActivateCheckMark();
    else if (Input::WasButtonReleased(PointerButton::Secondary))
        Utils::Log(Name(), "KZPCheckboxOption::OnClick() > mouse right button");
}

void KZPCheckbox::SetSelected(const Object* option) {
    ClearSelected();
    m_kSelected = option ? option->Get<KZPCheckboxOption>() : nullptr;
}

void KZPCheckbox::ClearSelected() const {
    if (m_kSelected)
        m_kSelected->TurnCheckMark(false);
}

void KZPCheckbox::Init(int option) {
    // On a hidden group the list of options stays empty and only the id is kept; the flag makes
    // OnFrame call Init again with that id.
    m_bChanged = !IsShown();
    m_iSelected = option;
    m_kSelected = nullptr;
    const auto options =
        IsShown() ? GetObject().GetAllBelow<KZPCheckboxOption>() : std::vector<KZPCheckboxOption*>();
    // Options that share the id are all marked, and m_kSelected keeps the last of them. If none
    // matches, it stays null and every mark is off.
    for (KZPCheckboxOption* each : options) {
        const bool selected = each->m_iID == option;
        if (selected)
            m_kSelected = each;
        each->TurnCheckMark(selected);
        if (auto* toggle = each->GetObject().Get<Toggle>())
            toggle->SetValue(selected);
    }
    Utils::Log(Name(), Format("selected {0}, deferred {1}, options {2}", option, m_bChanged ? "yes" : "no",
                              static_cast<int>(options.size())));
}

void KZPCheckbox::OnChecked(int id, KZPCheckboxOption& option) {
    // The object counts as well as the id: if Init(2) found no option, a later tap on one with id
    // 2 is still a change.
    const bool changed = id != m_iSelected || m_kSelected.Get() != &option;
    if (changed)
        ClearSelected();
    // A repeated tap puts the mark back on but sends nothing.
    option.TurnCheckMark(true);
    if (changed && !m_szOnChangeFunctionName.empty()) {
        if (!m_kTarget)
            m_kTarget = GetObject();
        m_kTarget->SendMessage(m_szOnChangeFunctionName, id);
    }
    // Stored only after the message, so that its handler can still read the old selection; a
    // selection made in the handler is replaced here.
    m_kSelected = option;
    m_iSelected = id;
}

void KZPCheckbox::OnFrame() {
    if (m_bChanged)
        Init(m_iSelected);
}

ENGINE_COMPONENT(KZPCheckboxOption, Component) {
    ENGINE_FIELDS(m_listRoot, m_trmCheckmark, m_iID);
    ENGINE_HANDLERS(OnActivateCheckMark);
}

ENGINE_COMPONENT(KZPCheckbox, Component) {
    ENGINE_FIELDS(m_iSelected, m_kTarget, m_szOnChangeFunctionName);
}

} // namespace prxm2
