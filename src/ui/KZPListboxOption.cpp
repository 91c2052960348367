/*
 * Finds the entry's text and background among its children, and logs which mouse button a click
 * came from. The accessors in the class use these references directly, so OnCreate must have run
 * and found the children before a caller reads or sets the text or the opacity.
 */
#include "ui/KZPListboxOption.h"

#include "core/Utils.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPListboxOption::OnCreate() {
    if (const Object* text = GetObject().FindChild("lblText")) {
        m_lblText = text->Get<Label>();
        m_lblLocal = text->Get<KZPLocalLabel>();
    }
    if (const Object* background = GetObject().FindChild("sprBackground"))
        m_sprBackground = background->Get<Sprite>();
}

void KZPListboxOption::OnClick() {
    if (Input::WasButtonReleased(PointerButton::Primary))
        Utils::Log(Name(), "KZPListboxOption::OnClick() > mouse left button ");
    else if (Input::WasButtonReleased(PointerButton::Secondary))
        Utils::Log(Name(), "KZPListboxOption::OnClick() > mouse right button");
}

ENGINE_COMPONENT(KZPListboxOption, Component) {
    ENGINE_FIELDS(m_iID);
}

} // namespace prxm2
