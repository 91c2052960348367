#include "engine/http/Url.h"

#include <memory>

#include <curl/curl.h>

#include "engine/base/Strings.h"

namespace engine {

std::optional<std::string> ResolveLink(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // A base that is refused leaves the handle empty, and then only an absolute link is accepted.
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, ReplaceAll(Trim(link), " ", "%20").c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return std::nullopt;
    const std::unique_ptr<char, decltype(&curl_free)> resolved(text, curl_free);
    return IsWebAddress(resolved.get()) ? std::optional<std::string>(resolved.get()) : std::nullopt;
}

} // namespace engine
