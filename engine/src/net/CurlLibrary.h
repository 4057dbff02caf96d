#pragma once

#include <curl/curl.h>

namespace engine {

// libcurl, opened the first time a request is made rather than linked: linked, it and what it
// pulls in (TLS, Kerberos, LDAP, SSH) load and set themselves up at every start, about six
// megabytes of memory and the time to map them, for a game that may never make a request.
// Only the calls HttpsGet makes.
struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    const char* (*easy_strerror)(CURLcode code);
    void (*easy_cleanup)(CURL* easy);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs,
                            int* ready);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* queued);
    const char* (*multi_strerror)(CURLMcode code);
    CURLMcode (*multi_wakeup)(CURLM* multi);
    CURLMcode (*multi_cleanup)(CURLM* multi);

    // The library, opened and set up once (thread-safe); none when it cannot be loaded or lacks
    // a call (logged once).
    static const CurlLibrary* Get();
};

} // namespace engine
