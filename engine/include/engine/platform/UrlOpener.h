#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Hands a web, store or mail address to the desktop's own opener (the browser, the mail
// program). The SDL backend installs SDL_OpenURL, which asks the desktop directly and never
// goes through a shell, so nothing in the address is ever read as a command. Without a backend
// (tests, tools) nothing opens and Open says so.
class UrlOpener {
public:
    // True when the opener took the address; false, with a log line, when it did not.
    using Opener = std::function<bool(const std::string& url)>;

    static bool Open(std::string_view url);
    // An empty opener goes back to none.
    static void SetOpener(Opener opener);
};

} // namespace engine
