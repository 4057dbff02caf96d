#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace doorsworth {

// What the game accepts from the message server, which it does not control: the manifest's
// lines become parts of addresses and preference keys, and a message is put on screen.
class InGameMessageText {
public:
    static constexpr std::size_t MAX_PATH_LENGTH = 200;

    // A manifest line that names a message: starts with "/", holds no "..", "?" or "#", and is
    // at most 200 characters long, so that it stays a path below the messages' folder.
    static bool IsPlainPath(std::string_view line);
    // A message that may be shown: valid UTF-8 whose only control characters are line feeds
    // and tabs.
    static bool IsShowableText(std::string_view body);
    // The manifest's lines in order, split at line feeds, empty ones left out; lines are taken
    // as they stand otherwise.
    static std::vector<std::string> Lines(std::string_view manifest);
    // `text` safe for a log line: control bytes become "?", and it is cut at 80 bytes.
    static std::string ForLog(std::string_view text);
};

} // namespace doorsworth
