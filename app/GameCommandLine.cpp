/*
 * Decides, before anything else in the program starts, whether the command line asks for text
 * instead of a game. main calls Handle first and returns its value as the process's exit status;
 * with no value it goes on to set up the engine and run. The help and error paths print the same
 * Usage text, and nothing is kept between calls.
 */
#include "GameCommandLine.h"

#include "engine/platform/Version.h"

#include <ostream>
#include <string_view>

namespace doorsworth {

// Every branch in the loop returns, so the first argument alone settles the outcome: "--version
// --help" prints just the version, and "--help junk" still gives 0.
std::optional<int> GameCommandLine::Handle(int argc, const char* const* argv, std::ostream& out,
                                           std::ostream& err) {
    // Starts at 1 because argv[0] is by convention the program's name; an argc of 0 or 1 skips the
    // loop.
    for (int i = 1; i < argc; ++i) {
        // The view makes == compare characters; on the bare pointers it would compare addresses.
        const std::string_view arg(argv[i]);
        // Matches are exact and case-sensitive, so "--HELP" or "--help=1" ends up in the error
        // below.
        if (arg == "--help" || arg == "-h") {
            out << Usage();
            return 0;
        }
        if (arg == "--version") {
            out << "doorsworth " << engine::AppVersion() << "\n";
            return 0;
        }
        // The leading dash only picks the word: "-x" is reported as an option, "level1" or an
        // empty string as an argument.
        err << "doorsworth: unknown " << (arg.starts_with('-') ? "option" : "argument") << " '"
            << arg << "'\n\n"
            << Usage();
        return EXIT_BAD_ARGUMENTS;
    }
    // Reached only when no arguments were given.
    return std::nullopt;
}

// Returns a string literal, valid for the whole run and not to be freed. The text is kept by hand:
// a new option needs a branch in Handle too, and the status 2 named at its end must match
// EXIT_BAD_ARGUMENTS.
const char* GameCommandLine::Usage() {
    // Adjacent literals join into one string, so each line needs its own \n.
    return "Usage: doorsworth [--help | --version]\n"
           "\n"
           "A game about memory and choice: Didoz walks through the rooms of a haunted\n"
           "mansion. Every room has a left and a right door, one of them leads on, and the\n"
           "player must remember the whole path. Floors end in boss fights; there is an\n"
           "endless mode and timed challenges.\n"
           "\n"
           "  -h, --help     this text\n"
           "  --version      the game's version\n"
           "\n"
           "Controls: the left and right arrows, a click or tap on either half of the window,\n"
           "a horizontal swipe, or a gamepad's stick or d-pad choose a door. In the menus the\n"
           "arrows (or the d-pad, the stick) move, Enter, Space, Return (or A) select, Escape,\n"
           "Backspace (or B, Back) go back; in a room or a boss fight they, or Start, open\n"
           "the pause menu. F11 or Alt+Enter toggles fullscreen; F12 saves a screenshot.\n"
           "\n"
           "Environment:\n"
           "  DOORSWORTH_ASSETS=DIR        the assets folder, in place of the installed one\n"
           "  DOORSWORTH_START_SCENE=NAME  start on a scene: Game (a room), Boss, Tutorial,\n"
           "                               MainMenu or Finale\n"
           "  DOORSWORTH_MODE=MODE         with Game: campaign, infinite, challenge1,\n"
           "                               challenge3 or challenge5\n"
           "  DOORSWORTH_LEVEL=N           with Game: the campaign floor, 1 to 5, or 99;\n"
           "                               with Boss: its boss, 0 (the tutorial's) to 5\n"
           "  DOORSWORTH_PLATFORM=NAME     Android, IPhone, tvOS or Standalone (the default)\n"
           "  DOORSWORTH_FRAMES=N          run N frames, then quit with status 0\n"
           "  DOORSWORTH_SCREENSHOT=FILE   with DOORSWORTH_FRAMES: save the last frame\n"
           "  DOORSWORTH_GAMECONTROLLERDB=FILE  extra SDL gamepad mappings\n"
           "  DOORSWORTH_MESSAGE_SERVER=URL     the https server asked once a day for news\n"
           "  DOORSWORTH_CA_FILE=FILE      a certificate authority (PEM) trusted for it\n"
           "  DOORSWORTH_INPUT=FILE        play a file of timed input (the README's format)\n"
           "  DOORSWORTH_RECORD=FILE       write the run's input to FILE in that format\n"
           "  DOORSWORTH_SEED=N            seeds from N on and a fixed 1/60 s a frame: the same\n"
           "                               input plays the same game\n"
           "  XDG_DATA_HOME                saves and screenshots go to\n"
           "                               $XDG_DATA_HOME/doorsworth\n"
           "\n"
           "Files: ~/.local/share/doorsworth/SavesDir holds the saves, and\n"
           "~/.local/share/doorsworth/Screenshots the screenshots,\n"
           "~/.local/share/doorsworth/Notifications/scheduled.txt the reminders; the log goes\n"
           "to the standard error.\n"
           "\n"
           "Exit status: 0 when the game is closed, 1 when it cannot start (no window, missing\n"
           "or damaged assets), 2 for an unknown option.\n";
}

} // namespace doorsworth
