/*
 * Applies the current language to drop-downs, sprites and message receivers. The shared OnCreate
 * registers a component with the data manager and then calls its UpdateLocal for the first time.
 */
#include "core/local/KZPLocal.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace prxm2 {

// An override has to call this one, or its component is not registered here.
void KZPLocal::OnCreate() {
    KZPDataManager::AddLocalLabel(*this);
    UpdateLocal();
}

const std::string& KZPLocal::FontFor(const std::string& own) {
    // The result may refer to the argument itself, so that string must outlive its use.
    return own.empty() || KZPDataManager::IsAlignRight() ? KZPDataManager::GetLocalFont() : own;
}

void KZPLocalList::OnCreate() {
    // The layout's font is kept before the first update replaces it; read later, the label would
    // name the language's font instead.
    if (const Label* label = GetObject().Get<Label>(); label && m_font.empty())
        m_font = label->FontName();
    KZPLocal::OnCreate();
}

void KZPLocalList::UpdateLocal() {
    auto* popupList = GetObject().Get<DropDown>();
    if (!popupList)
        return;
    // Without a category the items stay as they are and only the font changes.
    if (!szCategory.empty()) {
        std::vector<std::string> items;
        for (const std::string& key : szKey)
            items.push_back(KZPDataManager::GetString(szCategory, key));
        popupList->SetItems(items);
    }
    GetObject().Require<Label>().SetFont(FontFor(m_font));
}

void KZPLocalSprite::UpdateLocal() {
    const std::string& name = ForCurrentLanguage(m_szName);
    if (auto* sprite = GetObject().Get<Sprite>()) {
        sprite->SetSprite(name);
        // This also brings the object back when a later language has a picture.
        Show(!name.empty());
    }
}

void KZPLocalFunction::UpdateLocal() {
    if (eventReceiver && !functionName.empty())
        eventReceiver->SendMessage(functionName);
}

ENGINE_COMPONENT(KZPLocalList, KZPLocal) {
    ENGINE_FIELDS(szCategory, szKey);
}

ENGINE_COMPONENT(KZPLocalSprite, KZPLocal) {
    ENGINE_FIELDS(m_szName);
}

ENGINE_COMPONENT(KZPLocalEnable, KZPLocal) {
    ENGINE_FIELDS(enable);
}

ENGINE_COMPONENT(KZPLocalFunction, KZPLocal) {
    ENGINE_FIELDS(eventReceiver, functionName);
}

} // namespace prxm2
