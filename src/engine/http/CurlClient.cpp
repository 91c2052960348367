/*
 * Runs HTTP requests through one curl multi handle without blocking. Send puts a Transfer on a
 * list and gives the caller a shared HttpCall, to which the Transfer keeps only a weak reference.
 * Poll drops the transfers whose call nobody holds any more, lets curl do what it can at once, and
 * has each finished Transfer fill in its call. A Transfer joins the multi handle in its
 * constructor and leaves it in its destructor.
 */
#include <list>

#include <curl/curl.h>

#include "engine/http/Http.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

template <auto cleanUp>
using CurlHandle = std::unique_ptr<void, decltype([](void* handle) { cleanUp(handle); })>;

class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, const std::string& caFile,
             std::weak_ptr<HttpCall> call)
        : m_multi(multi), m_call(std::move(call)), m_maxBytes(request.maxReplyBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
        Set(CURLOPT_WRITEDATA, this);
        if (!caFile.empty())
            Set(CURLOPT_CAINFO, caFile.c_str());
        if (request.form) {
            Set(CURLOPT_COPYPOSTFIELDS, request.form->Encode().c_str());
            // When a reused connection dies before the reply, curl posts again by itself. Whether a call
            // may run twice is for the caller to decide.
            Set(CURLOPT_FRESH_CONNECT, 1L);
            Set(CURLOPT_FORBID_REUSE, 1L);
        } else {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        }
        curl_multi_add_handle(m_multi, m_easy.get());
    }

    // Runs before the members go, so the easy handle has left the multi handle by the time
    // curl_easy_cleanup frees it.
    ~Transfer() { curl_multi_remove_handle(m_multi, m_easy.get()); }

    bool IsAbandoned() const { return m_call.expired(); }
    bool Owns(const CURL* easy) const { return m_easy.get() == easy; }

    void Finish(CURLcode code) {
        const auto call = m_call.lock();
        if (!call)
            return;
        call->status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
        call->result = Classify(code, call->status);
        call->body = std::move(m_body);
        if (const char* url = Get<const char*>(CURLINFO_EFFECTIVE_URL))
            call->url = url;
    }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    template <typename Value>
    Value Get(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(m_easy.get(), info, &value);
        return value;
    }

    HttpResult Classify(CURLcode code, int status) const {
        if (code == CURLE_OK)
            return status >= 200 && status < 300 ? HttpResult::Success : HttpResult::ProtocolError;
        if (code == CURLE_WRITE_ERROR || code == CURLE_TOO_MANY_REDIRECTS)
            return HttpResult::ProtocolError;
        // The size counts what was sent, over all redirects. A failed name lookup or certificate
        // check leaves it at 0, which gives NeverConnected; a connection lost while waiting for
        // the reply gives ConnectionError.
        return Get<long>(CURLINFO_REQUEST_SIZE) == 0 ? HttpResult::NeverConnected
                                                     : HttpResult::ConnectionError;
    }

    static size_t OnBytes(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning 0 for a block that has bytes makes curl stop with CURLE_WRITE_ERROR, which
        // Classify turns into ProtocolError. With the default limit of 8388608, a body of exactly
        // that size passes and one more byte fails.
        if (transfer.m_body.size() + count > transfer.m_maxBytes)
            return 0;
        transfer.m_body.append(bytes, count);
        return count;
    }

    CURLM* m_multi;
    CurlHandle<curl_easy_cleanup> m_easy{curl_easy_init()};
    std::weak_ptr<HttpCall> m_call;
    size_t m_maxBytes;
    std::string m_body;
};

class CurlClient final : public HttpClient {
public:
    explicit CurlClient(const std::filesystem::path& caFile) : m_caFile(caFile.string()) {}

    std::shared_ptr<const HttpCall> Send(const HttpRequest& request) override {
        auto call = std::make_shared<HttpCall>();
        m_transfers.emplace_back(m_multi.get(), request, m_caFile, call);
        return call;
    }

    void Poll() override {
        m_transfers.remove_if([](const Transfer& transfer) { return transfer.IsAbandoned(); });
        if (m_transfers.empty())
            return;
        int remaining = 0;
        curl_multi_perform(m_multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
            const auto transfer = std::ranges::find_if(
                m_transfers, [&](const Transfer& each) { return each.Owns(message->easy_handle); });
            // curl may discard the message once its handle is removed, so the result is read
            // before the erase.
            transfer->Finish(message->data.result);
            m_transfers.erase(transfer);
        }
    }

private:
    std::string m_caFile;
    // Must stay above m_transfers: members are destroyed in reverse order, and each Transfer still
    // needs this handle in its destructor.
    CurlHandle<curl_multi_cleanup> m_multi{curl_multi_init()};
    // A list, because curl holds the address of each Transfer as its write data, and list elements
    // never move.
    std::list<Transfer> m_transfers;
};

} // namespace

std::unique_ptr<HttpClient> MakeNetworkClient(const std::filesystem::path& caFile) {
    // curl's global setup must come before curl_multi_init; the static runs it once, however many
    // clients are made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlClient>(caFile);
}

} // namespace engine
