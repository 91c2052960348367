/*
 * Takes apart a line made by GetChatString and lays it out in a chat row; later calls work from
 * what the row kept. SetOutput must run first: it decides the row's type and stores the sender in
 * m_szSender with its colour tags, and SenderClubName cuts the club name out of that. Copying
 * reads the message label back instead, so it hands over what the row shows. The marks in the line
 * must stay in step with ChatLines.cpp.
 */
#include "lobby/chat/KZPCtrlItemChat.h"

#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/base/UrlForm.h"
#include "engine/http/Url.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Markup.h"
#include "growth/association/ClubCardOpener.h"
#include "lobby/webview/KZPCtrlWebView.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Data = KZPDataManager;

constexpr std::string_view kNoticeMark = "#N@";

/// The text without its first two characters.
std::string WithoutBadge(const std::string& text) {
    // Counting characters keeps a UTF-8 sequence from being cut: /3(KR)Alpha:hi becomes
    // (KR)Alpha:hi, and a text shorter than two characters becomes empty.
    const std::u32string characters = DecodeUtf8(text);
    return EncodeUtf8(std::u32string_view(characters).substr(std::min<size_t>(2, characters.size())));
}

std::string Tinted(const std::string& hex, std::string_view text) {
    return Format("[{0}]{1}[-]", hex, text);
}

std::string JoinFrom(const std::vector<std::string>& pieces, size_t first) {
    std::string joined;
    for (size_t index = first; index < pieces.size(); ++index)
        joined += (index > first ? ":" : "") + pieces[index];
    return joined;
}

} // namespace

void KZPCtrlItemChat::SetOutput(uint32_t lineNo, const std::string& text, Color color, bool /*limit*/) {
    GetObject().SetName(std::to_string(lineNo));
    const bool badge = text.starts_with('/');
    const std::string line = badge ? WithoutBadge(text) : text;
    if (!badge && m_sprEmoticon)
        m_sprEmoticon->GetObject().Hide();

    const std::string hex = Utils::ColorTo6Digits(color);
    // Only the first colon parts the sender from the message: (KR)Alpha:at 10:30 splits into three
    // pieces, and JoinFrom puts the last two together again as at 10:30.
    const std::vector<std::string> pieces = Split(line, ':');
    // Only the server's own notices begin with the mark; one inside a line is the sender's text.
    const bool notice = line.starts_with(kNoticeMark);
    // A notice is caught here even if its text has colons, and its body comes from the whole line,
    // so "Start: 10:00" is not cut.
    if (pieces.size() < 2 || notice) {
        m_type = NoticeLine;
        m_szSender.clear();
        const std::string title =
            Format("<{0}>", notice ? Data::GetString("chat", "notice") : Data::GetString("label", "system"));
        const std::string body = notice ? ReplaceAll(line, kNoticeMark, "") : pieces.front();
        if (m_lblOutput1) {
            m_lblOutput1->SetText(title);
            m_lblOutput2->SetText(Tinted(hex, body));
        } else {
            m_lblOutput2->SetText(Format("{0} {1}", title, Tinted(hex, body)));
        }
    } else {
        m_type = Contains(pieces.front(), ">") ? OwnWhisper : ChatLine;
        m_szSender = Tinted(hex, pieces.front());
        if (m_lblOutput1) {
            m_lblOutput1->SetText(m_szSender);
            m_lblOutput2->SetText(JoinFrom(pieces, 1));
        } else {
            m_lblOutput2->SetText(m_szSender + " " + JoinFrom(pieces, 1));
        }
    }
    if (m_btnTranslation)
        m_btnTranslation->GetObject().Show(m_type != NoticeLine);
}

// An own whisper is kept as [C8FF00]Alpha>Bravo[-]: the cut starts after the first square bracket
// closes, moves past the arrow and ends before the last tag, giving Bravo. In [FFFFFF](KR)Alpha[-]
// it starts after the round bracket and gives Alpha. Without the closing tag the result is empty.
std::string KZPCtrlItemChat::SenderClubName(std::string_view sender) {
    size_t start = sender.find(')');
    if (start == sender.npos)
        start = sender.find(']');
    if (start == sender.npos)
        return "";
    std::string_view name = sender.substr(start + 1);
    if (const size_t arrow = name.rfind('>'); arrow != name.npos)
        name = name.substr(arrow + 1);
    const size_t tag = name.rfind('[');
    return tag == name.npos ? "" : std::string(name.substr(0, tag));
}

void KZPCtrlItemChat::OnClick() {
    // A notice or system row has no sender, so it asks the server for nothing.
    const std::string name = SenderClubName(m_szSender);
    if (name.empty())
        return;
    ClubCardOpener::SetType(0);
    KZPWebServer::inst().RequestShortClubInfo(0, name);
}

std::string KZPCtrlItemChat::TranslationAddress(std::string_view text) {
    const std::string page = Data::GetString("url", "translate");
    const std::string address = IsWebAddress(page) ? page : KZPWebServer::inst().m_szLoginUrl + page;
    const std::string_view language = Data::m_strLangList.at(Index(Data::GetCurrentLang())).code;
    // Encoding keeps a slash or # in the message from being read as part of the address.
    return Format("{0}#auto/{1}/{2}", address, language, PercentEncode(text));
}

void KZPCtrlItemChat::OnCopyClipboard() {
    // What the reader sees, without the colour tags.
    const std::string text = StripMarkup(m_lblOutput2->Text());
    Engine::GetWindow().SetClipboard(text);
    if (auto* view = KZPCtrlManager::inst().FindCtrl<KZPCtrlWebView>(eCtrl::PopupWebView))
        view->OpenWebView(TranslationAddress(text));
}

ENGINE_COMPONENT(KZPCtrlItemChat, KZPCtrl) {
    ENGINE_FIELDS(m_lblOutput1, m_lblOutput2, m_sprEmoticon, m_btnTranslation);
    ENGINE_HANDLERS(OnCopyClipboard, OnClickClubInfo);
}

} // namespace prxm2
