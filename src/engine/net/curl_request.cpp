/*
 * Runs one GET on a libcurl multi handle of its own, driven a little at a time by Poll. The
 * constructor checks the address and sets the options but transfers nothing yet. Poll then moves
 * the transfer on, Receive gathers the body, and MakeResponse sorts the outcome into a result. A
 * request advances only as it is polled.
 */
#include "engine/net/curl_request.h"

#include <stdexcept>

#include <curl/curl.h>

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace cr {
namespace {

constexpr size_t LongestBody = 32 << 20;
constexpr long MostRedirects = 8;
// Ends a request that has no time-out of its own once nothing has arrived for this long.
constexpr long StallSeconds = 30;

class CurlRequest final : public HttpRequest {
public:
    CurlRequest(const std::string& url, Duration timeout) {
        // libcurl refuses blanks in an address. The scheme is checked separately, because
        // curl_url_set also takes others, such as ftp.
        const std::string escaped = ReplaceAll(url, " ", "%20");
        const bool isWeb = ToLower(url).starts_with("http://") || ToLower(url).starts_with("https://");
        if (!isWeb || curl_url_set(_url.get(), CURLUPART_URL, escaped.c_str(), 0) != CURLUE_OK) {
            throw std::invalid_argument(Format("\"{0}\" is not a web address", url));
        }
        CURL* easy = _easy.get();
        // libcurl does not copy the address handle, so _url has to outlive the transfer.
        curl_easy_setopt(easy, CURLOPT_CURLU, _url.get());
        // This binds redirects too, which the check of the first address cannot see.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // Zero sets no limit, and the limits below then end a dead request. They also apply beside
        // a time-out: one of 60 seconds does not save a transfer that is silent for 30.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.TotalMilliseconds()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, StallSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning the request would hold up the frame until its name lookup ends.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
        // libcurl keeps this pointer, so the object must stay where it was made.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
        if (url.starts_with("http://127.0.0.1:")) {
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        }
        curl_multi_add_handle(_multi.get(), easy);
    }

    // The transfer is detached first; the members then go in reverse order, the easy handle before
    // the multi handle.
    ~CurlRequest() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    std::optional<HttpResponse> Poll() override {
        if (!_response) {
            int count = 0;
            curl_multi_perform(_multi.get(), &count);
            if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
                // libcurl reports the end once, and the body is moved out here, so the response is
                // kept for later polls.
                _response = MakeResponse(message->data.result);
            }
        }
        return _response;
    }

private:
    static size_t Receive(char* data, size_t, size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // becomes a DataProcessingError. A body of exactly 33,554,432 bytes still passes.
        return body.append(data, size).size() > LongestBody ? 0 : size;
    }

    HttpResponse MakeResponse(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{HttpResult::Success, static_cast<int>(status), std::move(_body)};
        // A failed transfer outranks the status: a 404 that breaks off is a ConnectionError, a
        // complete one a ProtocolError with its body kept. A ninth redirect also ends as a
        // ConnectionError.
        if (code != CURLE_OK) {
            const bool isBadData = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
            response.Result = isBadData ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            response.Error = curl_easy_strerror(code);
            response.IsTimedOut = code == CURLE_OPERATION_TIMEDOUT;
        } else if (status >= 400) {
            response.Result = HttpResult::ProtocolError;
            response.Error = Format("HTTP {0}", status);
        }
        return response;
    }

    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> _url{curl_url(), &curl_url_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
    std::string _body;
    std::optional<HttpResponse> _response;
};

}  // namespace

std::unique_ptr<HttpRequest> StartCurlGet(const std::string& url, Duration timeout) {
    return std::make_unique<CurlRequest>(url, timeout);
}

}  // namespace cr
