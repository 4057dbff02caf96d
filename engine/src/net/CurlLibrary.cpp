/*
 * Opens libcurl at run time and hands out a table of its functions. The first call of Get opens
 * the library, has Bind fill the table, sets libcurl up and only then publishes the table; later
 * calls return the same answer, even after a failure.
 */
#include "net/CurlLibrary.h"

#include "engine/platform/Log.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <type_traits>

namespace engine {

namespace {

// Resolves every call or none.
bool Bind(void* handle, CurlLibrary& curl) {
    bool all = true;
    // Goes on after a missing name, so a failed table can hold null calls and must not be handed
    // out.
    const auto bind = [&](auto& call, const char* name) {
        void* found = dlsym(handle, name);
        all = all && found != nullptr;
        // The type comes from the field itself, so nothing but the header's declaration ensures
        // that the signature fits.
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(found);
    };
    bind(curl.global_init, "curl_global_init");
    bind(curl.easy_init, "curl_easy_init");
    bind(curl.easy_setopt, "curl_easy_setopt");
    bind(curl.easy_getinfo, "curl_easy_getinfo");
    bind(curl.easy_strerror, "curl_easy_strerror");
    bind(curl.easy_cleanup, "curl_easy_cleanup");
    bind(curl.multi_init, "curl_multi_init");
    bind(curl.multi_add_handle, "curl_multi_add_handle");
    bind(curl.multi_remove_handle, "curl_multi_remove_handle");
    bind(curl.multi_perform, "curl_multi_perform");
    bind(curl.multi_poll, "curl_multi_poll");
    bind(curl.multi_info_read, "curl_multi_info_read");
    bind(curl.multi_strerror, "curl_multi_strerror");
    bind(curl.multi_wakeup, "curl_multi_wakeup");
    bind(curl.multi_cleanup, "curl_multi_cleanup");
    return all;
}

} // namespace

const CurlLibrary* CurlLibrary::Get() {
    static CurlLibrary curl{};
    static const CurlLibrary* loaded = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        // The soname of the runtime package; never unloaded, as libcurl's set-up is for good.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = dlerror();
            Log::Error(std::string("net: libcurl cannot be loaded: ") + (why ? why : "unknown"));
            return;
        }
        // Returning normally counts as done for call_once, so loading is not tried again.
        if (!Bind(handle, curl)) {
            Log::Error("net: the libcurl found lacks calls this game makes (too old?)");
            return;
        }
        // Runs before the table is published, as libcurl needs it before other calls; threads
        // arriving meanwhile wait in call_once.
        curl.global_init(CURL_GLOBAL_DEFAULT);
        loaded = &curl;
    });
    return loaded;
}

} // namespace engine
