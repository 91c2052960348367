/*
 * Turns a call into a form to post and feeds stored replies to the dispatcher, at most one a
 * frame. Call picks plain or enciphered arguments, builds the URL and passes the message to
 * SetWebServerMessage; OnFrame later takes the reply text from m_szRevMessage. The cipher helpers
 * read m_szLoginKey and m_club from the singleton, so a call that enciphers its arguments needs
 * both.
 */
#include "net/KZPWebServer.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "net/ServerUrl.h"
#include "net/cipher/Cipher.h"
#include "platform/AndroidManager.h"
#include "platform/PushServiceManager.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPWebServer, Component) {
    ENGINE_FIELDS(LogReceiveMessage);
}

namespace {

constexpr int kGlobalStore = 1;
constexpr int kOneStore = 3;

const SignedInClub& Club() {
    const SignedInClub* club = KZPWebServer::inst().m_club;
    if (!club)
        throw DataError("an in-game call needs a club");
    return *club;
}

// The key is cut from the login key by the club's daily count, so both must be the same when a
// text is enciphered and deciphered.
std::string CipherKey() {
    return CutCipherKey(KZPWebServer::inst().m_szLoginKey, Club().GetDailyCount());
}

} // namespace

std::string KZPGlobal::Encrypt(std::string_view input) {
    return Encipher(input, CipherKey());
}

std::string KZPGlobal::Decrypt(std::string_view input) {
    return Decipher(input, CipherKey());
}

void KZPWebServer::OnCreate() {
    const KZPDataManager& data = KZPDataManager::inst();
    const BuildSettings& build = BuildSettings::Get();
    const std::string& testUrl =
        data.QA_URL == eQAServer::External ? build.qaExternalUrl : build.qaInternalUrl;
    m_szLoginUrl = ToBaseUrl(data.Build_IsLiveServer ? build.liveUrl : testUrl);
    Utils::Log(Name(), m_szLoginUrl);
    AddPlainReplies(m_replies);
}

void KZPWebServer::OnShow() {
    matchStartTime = Now();
}

void KZPWebServer::OnFrame() {
    // The exchange empties the slot before the reply is handled, so each stored text is handled
    // once. The temporary string outlives HandleReply, which only gets a view of it.
    if (m_szRevMessage.empty())
        GiveUpIfStuck();
    else
        HandleReply(std::exchange(m_szRevMessage, ""));
}

int KZPWebServer::GetVersionCode() {
    // 0 means not parsed yet. The dots are removed first, so "1.2.3" becomes 123.
    if (m_iVersionCode == 0)
        m_iVersionCode = ParseInt(ReplaceAll(BuildSettings::Get().version, ".", ""));
    return m_iVersionCode;
}

int KZPWebServer::GetPackage() {
    return KZPGlobal::State().PACKAGE_TYPE == ePACKAGE_TYPE::OneStore ? kOneStore : kGlobalStore;
}

void KZPWebServer::Call(eKZPMessage message, const CallArguments& arguments) {
    UrlForm form;
    // Pre-login arguments travel as separate plain fields. The others go into one "Data" field,
    // which is left out when the call has no arguments.
    if (IsPreLogin(message)) {
        SendData(message, form);
        arguments.AppendTo(form);
    } else {
        SendDataInGames(message, form);
        if (!arguments.IsEmpty())
            form.Add("Data", KZPGlobal::Encrypt(arguments.ToJson()));
    }
    const std::string url = m_szLoginUrl + MessageName(message) + ".php";
    SetWebServerMessage(
        std::make_shared<tWebServerMessage>(tWebServerMessage{message, url, std::move(form)}));
}

void KZPWebServer::SendData(eKZPMessage message, UrlForm& form) {
    form.Add("Package", GetPackage());
    form.Add("OS", GetOS());
    form.Add("Version", GetVersionCode());
    form.Add("Message", static_cast<int>(message));
}

void KZPWebServer::SendDataInGames(eKZPMessage message, UrlForm& form) {
    // Throws before the message reaches the transport, so a call made too early leaves nothing
    // waiting and no loading icon.
    if (m_szLoginKey.empty())
        throw DataError(MessageName(message) + " needs a login");
    SendData(message, form);
    form.Add("LoginKey", m_szLoginKey);
    form.Add("ClubID", Club().GetClubID());
}

DeviceFacts KZPWebServer::GetDeviceFacts() const {
    const AndroidManager& device = AndroidManager::inst();
    return {device.m_szDeviceID, device.m_szNetworkCountry, PushServiceManager::inst().token,
            KZPDataManager::inst().m_iFCMRegister};
}

double KZPWebServer::Now() const {
    return Time::Now();
}

} // namespace prxm2
