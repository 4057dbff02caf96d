#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// What an HTTPS GET is allowed: how long, how much, and whom to trust.
struct HttpsGetOptions {
    // Name lookup, TCP and TLS handshake together.
    long connectTimeoutMs = 5000;
    // The whole transfer, redirects included.
    long totalTimeoutMs = 10000;
    // A longer body ends the transfer as failed; counted as the bytes arrive.
    std::size_t maxBodyBytes = std::size_t{64} * 1024;
    // A certificate authority file (PEM) trusted besides the system's; empty for none.
    std::filesystem::path extraCaFile;
    int maxRedirects = 5;
};

// One GET of a small text over HTTPS (libcurl), run on a worker thread so that the main thread
// never waits for the network: start it, then look at Done() once a frame.
//
// Only https is spoken, for the first address and for every redirect; the peer's certificate
// and host name are always verified. A transfer fails on any transport error, on an HTTP status
// outside 200-299, on a body longer than the cap, and when it outlasts its timeouts; Error()
// then names the cause in one line. An empty body is a success with an empty Body().
//
// Destroying a running request cancels it; the destructor waits for the worker, which notices
// within a few milliseconds.
class HttpsGet {
public:
    enum class Status { Running, Succeeded, Failed };

    // Starts at once. Never null; an address that is not https fails without a connection.
    static std::unique_ptr<HttpsGet> Start(std::string url, HttpsGetOptions options = {});
    ~HttpsGet();
    HttpsGet(const HttpsGet&) = delete;
    HttpsGet& operator=(const HttpsGet&) = delete;

    bool Done() const { return status_.load(std::memory_order_acquire) != Status::Running; }
    Status GetStatus() const { return status_.load(std::memory_order_acquire); }
    const std::string& Url() const { return url_; }
    // Read only once Done(): the body of a success (empty after a failure), the cause of a
    // failure, the last HTTP status seen (0 when none came).
    const std::string& Body() const { return body_; }
    const std::string& Error() const { return error_; }
    long HttpStatus() const { return httpStatus_; }

private:
    HttpsGet(std::string url, HttpsGetOptions options);
    void Run();
    Status Transfer();
    void Finish(Status status);

    const std::string url_;
    const HttpsGetOptions options_;
    std::atomic<Status> status_{Status::Running};
    std::atomic<bool> cancelled_{false};
    // Written by the worker until status_ leaves Running, read by the main thread after.
    std::string body_;
    std::string error_;
    long httpStatus_ = 0;
    // The worker's libcurl multi handle (CURLM*): made before the worker starts, freed by the
    // worker when its transfer ends (so the main thread never tears down a TLS connection);
    // the mutex lets the destructor wake it up meanwhile.
    void* multi_ = nullptr;
    std::mutex multiMutex_;
    std::thread worker_;
};

} // namespace engine
