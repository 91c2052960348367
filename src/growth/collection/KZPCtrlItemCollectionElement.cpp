/*
 * Shows one licence of a collection as a card with a state label and a marker. The state is worked
 * out on each call from the registration passed in and from the collection manager's flags, and is
 * kept nowhere but in the marker's visibility, which IsRegistrable reads back for the row.
 */
#include "growth/collection/KZPCtrlItemCollectionElement.h"

#include "club/cards/KZPCtrlCard.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "growth/collection/KZPCollectionManager.h"

namespace prxm2 {
namespace {

enum class eState { Registered, Registrable, Unregistered };

struct StateLook {
    std::string_view key;
    size_t colour; ///< in the state colours
};

// Indexed by eState, so the entries must stay in the order of its values.
constexpr StateLook kLooks[] = {{"registered", 2}, {"registerable", 7}, {"unregistered", 8}};

} // namespace

void KZPCtrlItemCollectionElement::SetCollectionElement(Object& panel, const sDataCollection& row,
                                                        int licence, bool registered) {
    Show();
    // Registration is tested first: a registered licence stays so even while the club holds
    // another card that would qualify.
    const eState state = registered ? eState::Registered
                         : KZPCollectionManager::inst().IsHasPlayer(licence, row.iStatsValue, row.iStatIndex)
                             ? eState::Registrable
                             : eState::Unregistered;
    m_slotCard->SetPlayerData(KZPDataManager::inst().GetPlayer(licence));
    m_slotCard->GetObject().SetName(std::to_string(licence));
    if (auto* button = m_slotCard->GetObject().Get<KZPButtonMessage>()) {
        button->target = panel;
        button->functionName = "OnClickPreview";
        button->parameter = licence;
    }
    const StateLook& look = kLooks[static_cast<int>(state)];
    m_lblState->SetText(KZPDataManager::GetString("label", look.key));
    const auto& colours = KZPColorManager::inst().m_StateColor;
    // A palette too short for the index leaves the label in the colour it had.
    if (look.colour < colours.size())
        m_lblState->color = colours[look.colour];
    m_sprEnable->GetObject().Show(state == eState::Registrable);
}

ENGINE_COMPONENT(KZPCtrlItemCollectionElement, KZPCtrl) {
    ENGINE_FIELDS(m_slotCard, m_lblState, m_sprEnable);
}

} // namespace prxm2
