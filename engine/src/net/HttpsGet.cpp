/*
 * Fetches one https address on a thread of its own. Start checks the address, loads libcurl and
 * makes the multi handle, then the worker runs Transfer, frees the handle and publishes the
 * outcome through Finish. Body, error and HTTP status are written without a lock, so they may be
 * read only once a final status has been seen. The destructor cancels, wakes the worker and joins
 * it, so the object outlives its thread.
 */
#include "engine/net/HttpsGet.h"

#include "net/CurlLibrary.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {

namespace {

bool IsHttps(const std::string& url) {
    static constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) {
            return false;
        }
    }
    return true;
}

// An empty file gives an empty string; only a file that cannot be opened or read gives none.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// The body as it arrives; a body past the cap stops the transfer (libcurl then reports a write
// error) before more of it is kept.
struct BodySink {
    std::string* body;
    std::size_t maxBytes;
    bool tooLong = false;

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& sink = *static_cast<BodySink*>(self);
        const std::size_t bytes = size * count;
        // Subtracting cannot wrap, as the body never grows past the cap, while adding the sizes
        // could. With a cap of 10 and 8 bytes kept, 2 more fit exactly and 3 are refused.
        if (bytes > sink.maxBytes - sink.body->size()) {
            sink.tooLong = true;
            return 0;
        }
        sink.body->append(data, bytes);
        return bytes;
    }
};

// libcurl trusts one bundle; to trust another authority besides the system's, both go in as
// one in-memory bundle.
std::optional<std::string> CaBundle(CURL* easy, const std::filesystem::path& extra,
                                    std::string& error) {
    std::optional<std::string> added = ReadWhole(extra);
    if (!added) {
        error = "the certificate authority file " + extra.string() + " cannot be read";
        return std::nullopt;
    }
    std::string bundle;
    char* system = nullptr;
    // Asks libcurl for the path of its default bundle. If there is none or it cannot be read, the
    // result holds the extra authority alone.
    if (CurlLibrary::Get()->easy_getinfo(easy, CURLINFO_CAINFO, &system) == CURLE_OK &&
        system != nullptr) {
        bundle = ReadWhole(system).value_or("");
    }
    // The line break keeps the last line of the first bundle and the first line of the second
    // apart when the file ends without one.
    bundle += "\n" + *added;
    return bundle;
}

std::string Describe(CURLcode code, const char* details, long status, bool tooLong,
                     std::size_t maxBytes) {
    // libcurl's message for this very transfer is preferred; the general text for the code fills
    // in when the buffer was left empty.
    std::string what = details[0] != '\0' ? details : CurlLibrary::Get()->easy_strerror(code);
    switch (code) {
    case CURLE_WRITE_ERROR:
        // A write error can have other causes, so the sink's flag decides whether the cap is
        // named.
        if (tooLong) {
            return "the body is longer than " + std::to_string(maxBytes) + " bytes";
        }
        return what;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return "the server's certificate is not accepted: " + what;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // A status such as 302 shows that a server had answered and the refused protocol was that
        // of its redirect target, not of the first address.
        if (status >= 300 && status < 400) {
            return "a redirect away from https was refused: " + what;
        }
        return what;
    case CURLE_OPERATION_TIMEDOUT:
        return "timed out: " + what;
    case CURLE_TOO_MANY_REDIRECTS:
        return "too many redirects: " + what;
    default:
        return what;
    }
}

} // namespace

// Always returns a request: one that cannot begin is already Failed, has its error set and owns no
// thread.
std::unique_ptr<HttpsGet> HttpsGet::Start(std::string url, HttpsGetOptions options) {
    std::unique_ptr<HttpsGet> request(new HttpsGet(std::move(url), std::move(options)));
    if (!IsHttps(request->url_)) {
        request->error_ = "not an https address: " + request->url_;
        request->Finish(Status::Failed);
        return request;
    }
    const CurlLibrary* curl = CurlLibrary::Get();
    if (curl == nullptr) {
        request->error_ = "libcurl cannot be loaded";
        request->Finish(Status::Failed);
        return request;
    }
    request->multi_ = curl->multi_init();
    if (request->multi_ == nullptr) {
        request->error_ = "libcurl does not start";
        request->Finish(Status::Failed);
        return request;
    }
    // Started last, when the fields Run reads are set. The raw pointer stays valid because the
    // destructor joins the thread before the object goes.
    request->worker_ = std::thread([raw = request.get()] { raw->Run(); });
    return request;
}

HttpsGet::HttpsGet(std::string url, HttpsGetOptions options)
    : url_(std::move(url)), options_(std::move(options)) {}

HttpsGet::~HttpsGet() {
    // Set before the wake-up, so the woken loop finds it and leaves.
    cancelled_.store(true);
    {
        // The worker frees the handle under the same lock and then nulls it, so no wake-up reaches
        // a freed handle. The lock ends before the join, or Run would wait for it for ever.
        const std::lock_guard lock(multiMutex_);
        if (multi_ != nullptr) {
            CurlLibrary::Get()->multi_wakeup(static_cast<CURLM*>(multi_));
        }
    }
    if (worker_.joinable()) {
        worker_.join();
    }
}

void HttpsGet::Finish(Status status) {
    // A body cut short by an error or a cancel is not handed out as if it were complete.
    if (status != Status::Succeeded) {
        body_.clear();
    }
    // Stored last and with release order, so a thread that sees the final status through an
    // acquire load also sees the body and error.
    status_.store(status, std::memory_order_release);
}

// Frees the handle before Finish, so once a final status shows, the connection is already closed.
void HttpsGet::Run() {
    const Status status = Transfer();
    {
        // The connection and its TLS state go here, not on the thread that destroys this.
        const std::lock_guard lock(multiMutex_);
        CurlLibrary::Get()->multi_cleanup(static_cast<CURLM*>(multi_));
        multi_ = nullptr;
    }
    Finish(status);
}

HttpsGet::Status HttpsGet::Transfer() {
    // Only started once the library is loaded (Start).
    const CurlLibrary& curl = *CurlLibrary::Get();
    CURLM* multi = static_cast<CURLM*>(multi_);
    CURL* easy = curl.easy_init();
    if (easy == nullptr) {
        error_ = "libcurl does not start";
        return Status::Failed;
    }
    // libcurl writes into this buffer and the sink during the transfer, so both must live until
    // the easy handle is cleaned up.
    char details[CURL_ERROR_SIZE] = {};
    BodySink sink{&body_, options_.maxBodyBytes};
    curl.easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // The first limit covers the address itself, the second each redirect that is followed.
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host asked for; the option above checks
    // only who signed it.
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    // Keeps libcurl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, details);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &BodySink::Write);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &sink);

    std::string bundle;
    if (!options_.extraCaFile.empty()) {
        std::optional<std::string> built = CaBundle(easy, options_.extraCaFile, error_);
        if (!built) {
            curl.easy_cleanup(easy);
            return Status::Failed;
        }
        bundle = std::move(*built);
        // The copy flag lets libcurl keep its own bytes, so the blob may go out of scope at once.
        curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_COPY};
        curl.easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }

    curl.multi_add_handle(multi, easy);
    int running = 1;
    CURLMcode multiError = CURLM_OK;
    // Perform does what it can without blocking and poll then waits for up to a second. The flag
    // is checked on each turn, so a cancel is noticed even between polls.
    while (running != 0 && !cancelled_.load()) {
        multiError = curl.multi_perform(multi, &running);
        if (multiError != CURLM_OK || running == 0) {
            break;
        }
        // Wakes early for the socket, libcurl's own timers, or the destructor.
        multiError = curl.multi_poll(multi, nullptr, 0, 1000, nullptr);
        if (multiError != CURLM_OK) {
            break;
        }
    }

    // Perform reports only on the multi handle; the outcome of the transfer itself comes through
    // this queue.
    std::optional<CURLcode> result;
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
            result = message->data.result;
        }
    }
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &httpStatus_);

    Status status = Status::Failed;
    // A transfer that finished before the cancel was seen keeps its real outcome. A multi error is
    // tested before a missing result because it explains it.
    if (cancelled_.load() && !result) {
        error_ = "cancelled";
    } else if (multiError != CURLM_OK) {
        error_ = curl.multi_strerror(multiError);
    } else if (!result) {
        error_ = "the transfer ended without a result";
    } else if (*result != CURLE_OK) {
        error_ = Describe(*result, details, httpStatus_, sink.tooLong, options_.maxBodyBytes);
    } else if (httpStatus_ < 200 || httpStatus_ > 299) {
        // For libcurl a 404 is a transfer that went well, so the status has to be judged
        // separately; only 200 to 299 succeed.
        error_ = "the server answered with HTTP status " + std::to_string(httpStatus_);
    } else {
        status = Status::Succeeded;
    }
    // The easy handle must leave the multi handle before it is cleaned up, and Run frees the multi
    // handle after both.
    curl.multi_remove_handle(multi, easy);
    curl.easy_cleanup(easy);
    return status;
}

} // namespace engine
