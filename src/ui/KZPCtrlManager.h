#pragma once

#include <array>
#include <vector>

#include "core/Singleton.h"
#include "core/Toasts.h"
#include "engine/base/EnumName.h"
#include "ui/Ids.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The registry of global controls, the modal backgrounds of open popups, and the back key's first stop.
class KZPCtrlManager : public Singleton<KZPCtrlManager>, public Toasts {
public:
    std::array<Ref<KZPCtrl>, Index(eCtrl::Num)> m_ctrlList;
    std::array<Ref<Object>, 2> m_collider; ///< the templates, by eBackground

    /// The control, or its role (Roles.h); null when none is registered or it is not a T.
    template <typename T = KZPCtrl>
    T* FindCtrl(eCtrl id) const {
        return dynamic_cast<T*>(m_ctrlList.at(Index(id)).Get());
    }

    /// The same, throwing DataError.
    template <typename T = KZPCtrl>
    T& GetCtrl(eCtrl id) const {
        T* control = FindCtrl<T>(id);
        if (!control)
            ThrowMissing(id);
        return *control;
    }

    bool IsActive(eCtrl id) const;
    bool IsActivateExceptMe(eCtrl id) const;
    void ToggleCtrl(eCtrl id) const;

    /// Each asks every shown control for that refresh.
    void UpdateVisible() const;
    void ReserveUpdateCard() const;

    /// Shows the bars that a screen has.
    void UpdateCtrl(eKZPPanel screen) const;

    /// Opens the message box. The answer goes to `receiver` as the message "OnPopupOK" or "OnPopupCancel"
    /// with the handle; without a receiver, to this manager.
    void ActivePopup(int handle, Object* receiver, ePopupType type, const std::string& content);
    void ActivePopup(int handle, Object* receiver, ePopupType type, const std::string& content,
                     const std::string& title);

    // Toasts. An empty text shows nothing.
    void ActiveMessage(const std::string& text) override;
    void ActiveNotice(const std::string& text) const;
    void ActiveObtained(int item, const std::string& text) const;

    // The chat bar.
    void IncreseChatTimer() const;
    void ResetChatTimer() const;
    void AddChatList(const std::string& text, Color color) const;
    void AddSystemChatList(const std::string& text) const;

    void OnClickPopupTip(int index) const;

    /// Gives a popup its one modal background, and brings it in front of the popups that are open.
    void SetCollider(Object& popup, eBackground type = eBackground::Dimmed);
    void ReleaseCollider(const Object& popup);

    /// Offers the back key to the popups. True when none wants it, and the screen should go back.
    bool IsEnableBack();

    /// The server's blocking statuses, and the guide pages of the shop.
    void OnPopupOK(int handle);

    void OnCreate() override;
    void OnDestroy() override { Toasts::Connect(nullptr); }

private:
    struct Background {
        std::string popupName;
        Ref<Object> object;
    };

    [[noreturn]] static void ThrowMissing(eCtrl id);
    void ShowCtrl(eCtrl id, bool show) const;
    void OfferBackKey(Object& popup);
    void OpenShopGuide(int page);

    std::vector<Background> m_mapCollider; ///< the newest last
};

namespace KZPGlobal {

/// Opens the community page in the web view.
void GoCummunity();

} // namespace KZPGlobal
} // namespace prxm2
