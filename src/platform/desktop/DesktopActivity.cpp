/*
 * Sorts the requests by method name, ids first and links after. Ids come from files in the data
 * folder, so a caller gets the same ones in each run, and links go through the scheme check of
 * Desktop::OpenLink.
 */
#include "platform/desktop/DesktopActivity.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/UrlForm.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DeviceFiles.h"

namespace prxm2 {
namespace {

/// "KR" of "ko_KR", and "" when the locale names no country.
std::string Country() {
    // "ko_KR.UTF-8" splits into "ko" and "KR.UTF-8", of which "KR" is kept. The encoding keeps a
    // quote from breaking the JSON text.
    const std::vector<std::string> parts = Split(Engine::SystemLocale(), '_');
    return parts.size() > 1 ? PercentEncode(parts[1].substr(0, 2)) : "";
}

// Encoding turns an "&" in the subject or body into "%26", so that it cannot begin another field.
// The "@" of the address is put back.
std::string MailLink(const std::string& address, const std::string& subject, const std::string& body) {
    return fmt::format("mailto:{}?subject={}&body={}", ReplaceAll(PercentEncode(address), "%40", "@"),
                       PercentEncode(subject), PercentEncode(body));
}

} // namespace

void CallDesktopActivity(Object& caller, std::string_view method, std::span<const std::string> arguments) {
    if (method == "UUID")
        caller.SendMessage(method, LastingId("UUID"));
    else if (method == "PhoneInfo")
        caller.SendMessage(method, fmt::format(R"({{"DeviceID":"{}","NetworkCountry":"{}"}})",
                                               LastingId("DeviceID"), Country()));
    else if (method == "OpenGMail" && arguments.size() == 3)
        Desktop::OpenLink(MailLink(arguments[0], arguments[1], arguments[2]));
    else if (method.starts_with("Open") && !arguments.empty())
        Desktop::OpenLink(arguments[0]);
}

} // namespace prxm2
