#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/html/PageLayout.h"
#include "engine/http/Http.h"
#include "engine/scene/Message.h"

namespace engine {

/// Shows web pages, follows their links and keeps a history. It is the content of a ScrollView, and as high
/// as its page. Links lead only to http and https addresses. Hiding it forgets the page and the history.
class WebView : public Graphic {
public:
    // Each with the address.
    Event started;
    Event loaded;
    Event failed;

    /// An http, https or file address. It takes the place of whatever lay ahead in the history.
    void Load(const std::string& url);

    bool CanGoBack() const { return m_current > 0; }
    bool CanGoForward() const { return m_current + 1 < m_history.size(); }
    void GoBack();
    void GoForward();

    bool IsLoading() const { return m_call != nullptr; }
    bool HasFailed() const { return m_hasFailed; }

    /// As last laid out, in the object's own space.
    const PageLayout& Page() const { return m_page; }

    void Draw(Painter& painter) override;
    float HeightFor(float width) const override;
    void OnCreate() override;
    void OnFrame() override;
    void OnHide() override;
    void OnClick() override;

private:
    void Visit(size_t position);
    void Finish(std::optional<std::string> html);
    void SetHtml(std::string html);

    std::vector<std::string> m_history;
    size_t m_current = 0;
    std::shared_ptr<const HttpCall> m_call;
    bool m_hasFailed = false;
    std::string m_html;
    mutable PageLayout m_page;
};

} // namespace engine
