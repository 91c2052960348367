#pragma once

#include <string>
#include <vector>

#include "core/KZPDataManager.h"

namespace prxm2 {

/// Something that follows the current language, from its first showing on.
class KZPLocal : public Component {
public:
    virtual void UpdateLocal() {}

    void OnCreate() override;

protected:
    /// The font for a label whose own is `own`: right-to-left languages have theirs.
    static const std::string& FontFor(const std::string& own);
};

/// The current language's entry, or the English one when the list does not reach that far.
template <typename List>
decltype(auto) ForCurrentLanguage(const List& list) {
    const size_t language = static_cast<size_t>(KZPDataManager::GetCurrentLang());
    return list.at(language < list.size() ? language : static_cast<size_t>(eDataString::ENG));
}

/// Fills the drop-down on its object.
class KZPLocalList : public KZPLocal {
public:
    std::string szCategory;
    std::vector<std::string> szKey;

    void OnCreate() override;
    void UpdateLocal() override;

private:
    std::string m_font;
};

/// Gives the sprite on its object a picture for each language. An empty name hides the object.
class KZPLocalSprite : public KZPLocal {
public:
    std::vector<std::string> m_szName;

    void UpdateLocal() override;
};

/// Shows its object in some languages only.
class KZPLocalEnable : public KZPLocal {
public:
    std::vector<bool> enable;

    void UpdateLocal() override { Show(ForCurrentLanguage(enable)); }
};

/// Sends a message whenever the language is set.
class KZPLocalFunction : public KZPLocal {
public:
    Ref<Object> eventReceiver;
    std::string functionName = "OnSelectionChange";

    void UpdateLocal() override;
};

} // namespace prxm2
