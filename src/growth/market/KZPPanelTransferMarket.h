#pragma once

#include <array>

#include "club/MailReplies.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "net/records/MarketRecords.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPCtrlList;
class KZPCtrlPlayerAbility;
class KZPCtrlPlayerDetail;
class ReplyTable;

/// The transfer market. Tab `Total` pages through other clubs' listings, where the user bids; tab `MyPlayer`
/// lists his spare cards, which he puts on the market at the Exchange table's price or releases for SP. The
/// server runs the market in trading periods and decides every trade: this screen checks the GP and the
/// listing limit before it asks, and collects at once the GP mail that a cancelled bid or a listing brings.
///
/// A confirm box keeps what it was opened for, so that a refresh behind it changes nothing that OK sends.
/// Replies for a tab or a listing that is no longer shown are dropped.
class KZPPanelTransferMarket : public KZPPanel, public MailDisplay {
public:
    enum class eTab { Total, MyPlayer };
    enum eHandle { kBid, kList, kRelease };

    static constexpr int kListingLimit = 5;
    static constexpr int kCrowdedMarket = 1000;
    static constexpr int kReleaseSP = 1000;
    /// However often the server says that a period is over, the screen refreshes itself at most this often.
    static constexpr float kRefreshPause = 5;

    eTab m_eCurTab = eTab::Total; ///< kept, so the screen reopens on the last tab
    int m_curPage = 1;
    int m_maxPage = 1;
    float m_fCool = 0;           ///< seconds left in the trading period
    double m_lastUpdateTime = 0; ///< when the last ExchangeInfo came
    double m_lastRefreshTime = -kRefreshPause;
    int m_totalCnt = 0;
    int m_curCnt = 0; ///< the user's own listings
    Ref<KZPCtrlCard> m_ctrlSelected;
    int m_targetID = 0; ///< the own card to select after the next rebuild; 0 for none
    int mailType = 0;   ///< 0: the next mail collected is a returned bid, 1: listing revenue
    /// Read by the card list popup's exchange mode; nothing fills it yet.
    static inline CExchangePlayerList m_cExchangePlayerList;

    std::array<Ref<Object>, 2> m_trmContents;  ///< by tab: the deal, a bid or a sale
    std::array<Ref<Object>, 2> m_trmContents2; ///< by tab: the list's header
    Ref<KZPCtrlList> m_ctrlView;
    Ref<KZPCtrlList> m_ctrlViewHistory; ///< the listings bid on, when ExchangePlayerBuyList answers
    Ref<Object> m_selectedInList;       ///< holds "CardZero" and "Preview"
    Ref<KZPCtrlCard> m_selectedCard;
    Ref<KZPCtrlPlayerAbility> m_selectedInListAbility;
    Ref<KZPCtrlPlayerDetail> m_ctrlDetail;
    Ref<Label> m_lblCool;
    Ref<Label> m_lblPrice;
    Ref<Label> m_lblStatue;
    Ref<Label> m_lblTotalCount;
    Ref<Label> m_lblMyCount;
    Ref<Label> m_lblSellType;
    Ref<Label> m_lblSellPrice;
    Ref<Label> m_lblCurPage;
    Ref<Label> m_lblMaxPage;
    Ref<TextInput> m_inpSearch; ///< takes text, which filters nothing yet
    Ref<TextInput> m_inpBids;
    Ref<Button> m_btnBuy;
    Ref<Button> m_btnCancel;
    Ref<Button> m_btnSell;
    Ref<Button> m_btnDetail; ///< hidden whenever a card is shown
    Ref<Button> m_btnNextTab;
    Ref<Button> m_btnPrevTab;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdatePanel() override;

    // Taps
    void OnClickTab(int index);
    void OnClickCard();
    void OnClickBids();
    void OnClickBuy();
    void OnClickReturned();
    void OnClickSell();
    void OnClickDetail();
    void OnClickSearch();
    void OnClickPrevPage();
    void OnClickNextPage();
    void OnPopupOK(int handle);
    void OnLanguageChanged();

    // Replies, while the screen exists
    void OnReceiveExchangeInfo(const CExchangeInfo& info);
    void OnReceiveExchangePlayerList(const CExchangePlayerList& list, int maxPage);
    void OnReceiveExchangePlayerInfo(const CShortPlayerList& players, const CExchangePlayerList& listings);
    void OnReceiveExchangePlayerBuy(int result);
    void OnReceiveExchangePlayerReturned(int result);
    void OnReceiveExchangePlayerSell();
    void OnReceiveExchangeHistory(const CExchangePlayerList& list);

    // The mailbox, while the market is the current screen
    void SetMailList(const CMailList& list) override;
    void OnSuccessMail(int result, bool bGet, const CReceiveItemList& items) override;

    /// The bid as the input holds it, made valid first: a bid at or below the price, or one that is no
    /// number, becomes the price + 1.
    int CheckedBid();

private:
    /// What a confirm box was opened for.
    struct Deal {
        int handle = -1; ///< none
        int id = 0;      ///< the listing's ExchangeID or the own card's player id
        int price = 0;
    };

    void Refresh();
    void BuildOwnList();
    void ShowListState();
    void ShowSelection(const CPlayer& player);
    void SelectCard(KZPCtrlCard& card);
    void AskPage(int page);
    void ShowPageButtons();
    void Confirm(Deal deal, const std::string& text);
    int TargetBefore(int playerID) const;
    KZPCtrlCard* Selected() const;
    Routine SetDefaultTarget();
    Routine OnCalcReamain();

    /// The market cards shown, given out again in another language.
    void FillPage(const CExchangePlayerList& list);

    Deal m_deal;
    CExchangePlayerList m_shownPage;
    int m_askedDetail = 0; ///< the listing whose detail was last asked for
};

/// The rows of the market's calls.
void AddMarketReplies(ReplyTable& replies);

} // namespace prxm2
