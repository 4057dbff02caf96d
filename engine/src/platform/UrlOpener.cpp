/*
 * Hands an address to the one process-wide opener function set through SetOpener and reports
 * whether it was opened. An empty address, a missing opener and an opener that returns false each
 * log a warning and give false.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/platform/Log.h"

#include <utility>

namespace engine {

namespace {
UrlOpener::Opener& Current() {
    static UrlOpener::Opener opener;
    return opener;
}
} // namespace

bool UrlOpener::Open(std::string_view url) {
    if (url.empty()) {
        Log::Warning("UrlOpener: no address to open");
        return false;
    }
    if (!Current()) {
        Log::Warning("UrlOpener: nothing can open addresses here; '" + std::string(url) +
                     "' stays closed");
        return false;
    }
    if (!Current()(std::string(url))) {
        Log::Warning("UrlOpener: the desktop did not open '" + std::string(url) + "'");
        return false;
    }
    return true;
}

void UrlOpener::SetOpener(Opener opener) {
    Current() = std::move(opener);
}

} // namespace engine
