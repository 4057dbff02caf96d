#pragma once

#include <iosfwd>
#include <optional>

namespace doorsworth {

// The game's own command line: the game takes no arguments beyond --help and --version (it is
// started from a desktop menu; the developer's knobs are environment variables). Its text is
// the one packaging/man/doorsworth.6 gives.
class GameCommandLine {
public:
    static constexpr int EXIT_BAD_ARGUMENTS = 2;

    // The exit status when the arguments (argv[1..]) mean "do not start": 0 after --help or
    // --version printed to `out`, EXIT_BAD_ARGUMENTS after a complaint and the usage on `err`.
    // Empty: start the game.
    static std::optional<int> Handle(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

    static const char* Usage();
};

} // namespace doorsworth
