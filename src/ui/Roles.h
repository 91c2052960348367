#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Color.h"

/// What the frameworks ask of particular screens and controls of higher floors. Each of those derives from
/// its role as well, and is found in the registry.
namespace prxm2 {

/// eCtrl::Chat
class ChatBar {
public:
    virtual ~ChatBar() = default;
    virtual void IncreseChatTimer() = 0;
    virtual void ResetChatTimer() = 0;
    virtual void AddChatListCtrl(const std::string& text, Color color) = 0;
};

/// eCtrl::PopupTip
class TipPages {
public:
    virtual ~TipPages() = default;
    virtual void SetPopupTip(int index) = 0;
};

/// eCtrl::PopupWebView
class CommunityPage {
public:
    virtual ~CommunityPage() = default;
    virtual void OpenCommunity() = 0;
};

/// eCtrl::PopupWebView too
class SignupPages {
public:
    virtual ~SignupPages() = default;
    virtual void OpenSignupPage(int page) = 0; ///< 0 for the terms, 1 for the privacy policy
};

/// eKZPPanel::Shop
class ShopGuide {
public:
    virtual ~ShopGuide() = default;
    virtual void SetGuideEnter(int page) = 0;
};

/// eKZPPanel::Live
class MatchInPlay {
public:
    virtual ~MatchInPlay() = default;
    virtual void MatchGiveup() = 0;
};

} // namespace prxm2
