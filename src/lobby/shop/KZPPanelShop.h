#pragma once

#include <any>
#include <array>
#include <memory>

#include "club/MailReplies.h"
#include "core/tables/GlobalConstants.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "net/records/ShopRecords.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"
#include "ui/Roles.h"

namespace prxm2 {

class KZPCtrlItemShop;
class KZPCtrlPreviewPlayer;

/// The shop: one list a tab, by the Item table's shop category, each row an item with its price and
/// limits. Tab 0 lists the hot items besides their own tabs, tab 6 the kits on a 3D player. Rows stay while
/// the screen is shown, and each list reply updates them in place.
class KZPPanelShop : public KZPPanel, public ShopGuide, public MailDisplay {
public:
    static constexpr int kTabs = 8;
    static constexpr int kHotTab = 0;
    static constexpr int kKitTab = 6;
    static constexpr int kTabGroup = 1;

    /// The row templates.
    enum class eTemplate { Player, Box, Normal, Uniform, Package, Num };

    std::array<Ref<KZPCtrlList>, kTabs> m_ctrlView; ///< by shop category
    std::array<Ref<Object>, Index(eTemplate::Num)> m_pfItem;
    Ref<Object> m_prefabRoot; ///< the store of the items' models
    Ref<Object> m_objFreeAlarm;
    Ref<Object> m_objUniform; ///< the kits' page, with its preview
    Ref<KZPCtrlPreviewPlayer> m_ctrlPreview;
    Ref<Button> m_btnUniformPurchase;
    Ref<Label> m_lblUniformTitle;
    Ref<Label> m_lblUniformNotice; ///< shown when the kit is owned

    std::shared_ptr<const CShopList> m_cShopList;
    std::shared_ptr<const CShopFreeCoolList> m_cShopFreeCoolList;
    int m_iCurTab = 0;
    bool m_bIsGuide = false;
    int m_curUniformID = 0;
    bool bGlove = false;
    int m_iSelectedItemID = 0;
    int nReceivedItem = 0; ///< the refill's item type awaited for use: 24 MP, 25 CP, 0 none

    void OnCreate() override;
    void OnHide() override;
    void OnUpdatePanel() override;
    void OnReceiveData(const std::any& data) override;

    // ShopGuide
    void SetGuideEnter(int iCategory) override;

    // MailDisplay
    void SetMailList(const CMailList& list) override;
    void OnSuccessMail(int /*result*/, bool /*bGet*/, const CReceiveItemList& /*items*/) override {}

    void SetFreeCool(std::shared_ptr<const CShopFreeCoolList> list) { m_cShopFreeCoolList = std::move(list); }
    void OnClickTab(int tabIdx);
    void OnClickPurchase(int idx);
    void OnClickUniformItem(int itemID);
    void OnClickUniformPurchase();
    void OnClickViewGlove();
    /// `kObject`: the players bought (a shared CPlayerList), the items (a shared CReceiveItemList) or
    /// nothing.
    void OnSuccessBuy(int iResult, const std::any& kObject);
    void OnPopupOK(int handle);
    /// The rows' texts are in the language of their list, so the list is asked for again.
    void OnLanguageChanged();

    /// The rows of a tab, in their order.
    std::vector<KZPCtrlItemShop*> Rows(int tab) const;

private:
    Routine OnSetList(std::shared_ptr<const CShopList> list);
    void AddRow(const CShop& shop, int tab, eTemplate pattern);
    Object& RowOf(int tab, int itemID, eTemplate pattern);
    int FreeCoolOf(int itemID, bool& hasCool) const;
    const CShop* Find(int itemID) const;
    void CountPurchase();
    void AfterPurchase(const std::any& kObject);
};

} // namespace prxm2
