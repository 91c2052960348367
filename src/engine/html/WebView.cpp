/*
 * Takes a web page from its address to the screen. Load and the history moves go through Visit,
 * which reads a file at once or sends a request that OnFrame polls; both end in Finish, which
 * stores the text and raises loaded or failed. SetHtml only discards the old layout: the next
 * HeightFor makes the new one, which Draw and OnClick use.
 */
#include "engine/html/WebView.h"

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/html/Html.h"
#include "engine/http/Url.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

/// A page is laid out within one frame, so a very long one would stall the game.
constexpr size_t kMaxPageBytes = 512 << 10;

} // namespace

void WebView::Load(const std::string& url) {
    // Loading D while at B in A, B, C leaves A, B, D; loading B there leaves A, B and fetches B
    // anew.
    if (CanGoForward())
        m_history.resize(m_current + 1);
    if (m_history.empty() || m_history.back() != url)
        m_history.push_back(url);
    Visit(m_history.size() - 1);
}

void WebView::GoBack() {
    if (CanGoBack())
        Visit(m_current - 1);
}

void WebView::GoForward() {
    if (CanGoForward())
        Visit(m_current + 1);
}

void WebView::Visit(size_t position) {
    m_current = position;
    m_hasFailed = false;
    // A copy, as a listener to started may change the history.
    const std::string url = m_history[position];
    started.Raise(url);
    if (url.starts_with(kFileScheme))
        Finish(ReadFile(ReplaceAll(url.substr(kFileScheme.size()), "%20", " ")));
    else
        m_call = Engine::Http().Send({.url = url, .maxReplyBytes = kMaxPageBytes});
}

void WebView::OnFrame() {
    if (!m_call || !m_call->IsDone())
        return;
    if (m_call->result != HttpResult::Success)
        return Finish(std::nullopt);
    // The call's address replaces the requested one, so links resolve against it and loaded
    // reports it.
    m_history[m_current] = m_call->url;
    Finish(m_call->body);
}

void WebView::Finish(std::optional<std::string> html) {
    // Reset first, so that IsLoading is already false for listeners. An empty page still counts as
    // loaded; only a missing one fails.
    m_call.reset();
    m_hasFailed = !html;
    SetHtml(DecodeText(html.value_or("")));
    (html ? loaded : failed).Raise(m_history[m_current]);
}

void WebView::SetHtml(std::string html) {
    m_html = std::move(html);
    m_page = {};
    GetObject().InvalidateLayout();
    if (auto* view = GetObject().GetAbove<ScrollView>(); view && IsShown())
        view->SetOffset(0);
}

float WebView::HeightFor(float width) const {
    // A width of 320.6 is laid out as 320, so the floored width is compared; otherwise the page
    // would be laid out again on every call.
    if (!m_html.empty() && m_page.size.x != std::floor(width))
        m_page = LayOutHtml(m_html, {width, Canvas::GetSize().y});
    return m_page.size.y;
}

// The background also fills the view below a short page.
void WebView::Draw(Painter& painter) {
    if (m_html.empty())
        return;
    painter.FillRect(painter.state.toPixels.Inverse()(painter.state.clip), m_page.background);
    m_page.Draw(painter);
}

void WebView::OnCreate() {
    GetObject().sense.touch = Touch::Accept;
}

void WebView::OnHide() {
    // Dropping the call keeps a late reply from filling the hidden view.
    m_call.reset();
    m_history.clear();
    m_current = 0;
    m_hasFailed = false;
    SetHtml({});
}

// While a page loads, the one in view is no longer that of the current address.
void WebView::OnClick() {
    const std::string* link = m_page.LinkAt(ToCanvas(GetObject()).Inverse()(Input::PointerPosition()));
    if (!link || link->starts_with('#') || IsLoading())
        return;
    if (const std::optional<std::string> url = ResolveLink(m_history[m_current], *link))
        Load(*url);
}

ENGINE_COMPONENT(WebView, Graphic) {
    ENGINE_FIELDS(started, loaded, failed);
}

} // namespace engine
