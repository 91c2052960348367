/*
 * Sets up one tile of the emblem editor, drawn with either its frame or its symbol and the other
 * part left blank, and wires its tap to the editor.
 */
#include "growth/emblem/KZPCtrlItemEmblem.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "growth/emblem/KZPEmblemData.h"
#include "growth/emblem/KZPEmblemManager.h"

namespace prxm2 {

void KZPCtrlItemEmblem::SetEmblemPartItem(int type, Object& editor, int id, bool isSelected) {
    constexpr int kFirstGroup = 10;
    if (Toggle* toggle = GetObject().Get<Toggle>()) {
        // Frames get group 10 and symbols 11, so one of each can be marked at the same time.
        toggle->group = kFirstGroup + type;
        toggle->SetValueQuietly(isSelected);
    }
    const bool isFrame = type == kFrame;
    GetObject().Require<Button>().click.Add(editor, isFrame ? "OnClickEmblemFrame" : "OnClickEmblemSysbol",
                                            id);
    m_data->SetFrameImg(isFrame ? KZPEmblemManager::FrameSprite(id) : "");
    m_data->SetSymbolImg(isFrame ? "" : KZPEmblemManager::SymbolSprite(id));
    m_data->m_lblName->SetText("");
}

ENGINE_COMPONENT(KZPCtrlItemEmblem, KZPCtrl) {
    ENGINE_FIELDS(m_data);
}

} // namespace prxm2
