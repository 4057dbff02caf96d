#pragma once

#include <string>
#include <string_view>

namespace doorsworth {

// The questions the main menu may ask when it opens, at most one a visit and in this order:
// rate the game (phones only, from 30 minutes of total play), tell a friend (from an hour),
// and the hint that door animations can be cut short (above 10 minutes of play, on the first
// counted visit and every fifth after, until the player has cut three animations short).
// Each check runs only when the ones before it said no, so only a visit that gets as far as
// the hint counts for it. Yes and No on the first two end them for good; Later keeps them for
// the next visit.
class MainMenuPrompts {
public:
    MainMenuPrompts() = delete;

    static constexpr const char* ALLOW_RATE_ME_MESSAGE = "RateMeAllowMessage_";
    static constexpr const char* ALLOW_TELL_A_FRIEND_MESSAGE = "TellAFriendAllowMessage_";
    static constexpr const char* HELP_POPUP_COUNTER = "HelpPopupCounter";
    // Total play time, in seconds, the hint needs to be above.
    static constexpr float TIME_BEFORE_DISPLAYING_SKIP_HINT = 600.0f;
    // More cut-short animations than this and the player knows.
    static constexpr long long SKIPPED_ANIMS_BEFORE_NO_HINT = 2;
    static constexpr const char* MAIL_FORMAT = "mailto:{0}?subject={1}&body={2}";

    // Asks the first question that is due; false when none was.
    static bool AskOneIfDue();

    static bool ShouldShowRateMePopup();
    static bool ShouldShowTellAFriendPopUp();
    // Counts the visit when the hint may still show at all.
    static bool ShouldShowAnimSkipPopup();

    static void DisplayRateMePopup();
    static void DisplayTellAFriendPopUp();
    static void DisplayAnimSkipPopup();

    // The store page of the platform (the Android one off Apple's platforms).
    static void RateApp();
    static void PrepareTellAFriendEmail();
    // The mail link with no recipient and the localised subject and body.
    static std::string TellAFriendMailLink();

    // Escapes a text for a URL's query, byte by byte of its UTF-8: a space becomes "%20",
    // control and non-ASCII bytes and the characters @&;:<>=?"'/\!#%+$,{}|^[]` become "%" and
    // two lower-case hex digits; everything else stays.
    static std::string EscapeURL(std::string_view text);
};

} // namespace doorsworth
