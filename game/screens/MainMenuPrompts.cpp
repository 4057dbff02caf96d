/*
 * Decides which question the main menu asks on opening, and builds it. AskOneIfDue pairs each
 * ShouldShow check with its Display call and stops at the first that is due. The checks read play
 * time from GameStats and the player's earlier answers from Prefs; the buttons write those answers
 * back. The order of the checks matters, since one refreshes the play time a later one reads and
 * the last one counts the visit.
 */
#include "screens/MainMenuPrompts.h"

#include "core/Constants.h"
#include "core/Prefs.h"
#include "loc/Loc.h"
#include "loc/LocFormat.h"
#include "model/GameStats.h"
#include "ui/GenericPromptPanel.h"

#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"

namespace doorsworth {

namespace {

bool OnPhone() {
    const engine::PlatformId platform = engine::Platform::Current();
    return platform == engine::PlatformId::Android || platform == engine::PlatformId::IPhone;
}

// Apple's TV counts here but not in OnPhone: it gets Apple's store link from RateApp, yet is not
// asked to rate the game.
bool OnApplePlatform() {
    const engine::PlatformId platform = engine::Platform::Current();
    return platform == engine::PlatformId::IPhone || platform == engine::PlatformId::TvOS;
}

// Yes, No and Later for a question that Yes and No end for good.
void AskUntilAnswered(const char* questionTag, const char* allowKey, void (*onYes)()) {
    const Loc& loc = Loc::Instance();
    // The buttons are pressed after this function has returned, so each holds its own copy of the
    // key.
    const std::string key = allowKey;
    ModalPanelDetails details;
    details.question = loc.Get(questionTag);
    details.button1Details = EventButtonDetails{loc.Get("YesButton"), [key, onYes] {
                                                    // The answer is stored before the link opens, so
                                                    // leaving the game for the store or the mail does
                                                    // not lose it.
                                                    Prefs::Instance().SetBool(key, false);
                                                    onYes();
                                                }};
    details.button2Details =
        EventButtonDetails{loc.Get("NoButton"), [key] { Prefs::Instance().SetBool(key, false); }};
    // Later writes nothing, so the flag keeps its value and the question stays due.
    details.button3Details = EventButtonDetails{loc.Get("LaterButton"), [] {}};
    GenericPromptPanel::Ask(details);
}

bool PlayedAtLeast(float seconds) {
    GameStats& stats = GameStats::Instance();
    stats.RefreshTotalPlayTime();
    return stats.GetTotalPlayTime() >= seconds;
}

} // namespace

bool MainMenuPrompts::AskOneIfDue() {
    if (OnPhone() && ShouldShowRateMePopup()) {
        DisplayRateMePopup();
        return true;
    }
    if (ShouldShowTellAFriendPopUp()) {
        DisplayTellAFriendPopUp();
        return true;
    }
    if (ShouldShowAnimSkipPopup()) {
        DisplayAnimSkipPopup();
        return true;
    }
    return false;
}

bool MainMenuPrompts::ShouldShowRateMePopup() {
    return PlayedAtLeast(Constants::TIME_BEFORE_DISPLAYING_RATE_ME_MESSAGE) &&
           Prefs::Instance().GetBool(ALLOW_RATE_ME_MESSAGE, true);
}

bool MainMenuPrompts::ShouldShowTellAFriendPopUp() {
    return PlayedAtLeast(Constants::TIME_BEFORE_DISPLAYING_TELL_A_FRIEND_MESSAGE) &&
           Prefs::Instance().GetBool(ALLOW_TELL_A_FRIEND_MESSAGE, true);
}

bool MainMenuPrompts::ShouldShowAnimSkipPopup() {
    // The play time is read without a refresh; in AskOneIfDue the tell-a-friend check has just
    // refreshed it.
    const GameStats& stats = GameStats::Instance();
    if (!(stats.GetTotalPlayTime() > TIME_BEFORE_DISPLAYING_SKIP_HINT) ||
        stats.GetNbOfSkippedAnims() > SKIPPED_ANIMS_BEFORE_NO_HINT) {
        return false;
    }
    Prefs& prefs = Prefs::Instance();
    const int counted = prefs.GetInt(HELP_POPUP_COUNTER, 0);
    // Asking has a side effect, so call this once a visit. The first visit reads 0 and shows the
    // hint, the next four read 1 to 4 and stay quiet, and the sixth reads 5 and shows it again.
    prefs.SetInt(HELP_POPUP_COUNTER, counted + 1);
    return counted % 5 == 0;
}

void MainMenuPrompts::DisplayRateMePopup() {
    AskUntilAnswered("RateMePopUpQuestion", ALLOW_RATE_ME_MESSAGE, &RateApp);
}

void MainMenuPrompts::DisplayTellAFriendPopUp() {
    AskUntilAnswered("TellAFriendPopUpQuestion", ALLOW_TELL_A_FRIEND_MESSAGE,
                     &PrepareTellAFriendEmail);
}

void MainMenuPrompts::DisplayAnimSkipPopup() {
    const Loc& loc = Loc::Instance();
    ModalPanelDetails details;
    details.question = loc.Get("SkipAnimHelp");
    details.button1Details = EventButtonDetails{loc.Get("Ok"), [] {}};
    GenericPromptPanel::Ask(details);
}

void MainMenuPrompts::RateApp() {
    engine::UrlOpener::Open(OnApplePlatform() ? Constants::APPLE_STORE_URL
                                              : Constants::ANDROID_STORE_URL);
}

std::string MainMenuPrompts::TellAFriendMailLink() {
    const Loc& loc = Loc::Instance();
    // Only the inserted texts are escaped; escaping the whole link would also destroy the "?" and
    // "&" that separate its parts.
    return FormatLoc(MAIL_FORMAT, {"", EscapeURL(loc.Get("TellAFriendSubject")),
                                   EscapeURL(loc.Get("TellAFriendQuestion"))});
}

void MainMenuPrompts::PrepareTellAFriendEmail() {
    engine::UrlOpener::Open(TellAFriendMailLink());
}

std::string MainMenuPrompts::EscapeURL(std::string_view text) {
    static constexpr std::string_view RESERVED = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    static constexpr char HEX[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed, and a negative value would break both the range test and the
        // HEX index. As unsigned, byte 0xC3 gives 12 and 3, written "%c3".
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            // A space is neither below 32 nor in RESERVED, so without this branch it would pass
            // through unescaped.
            escaped += "%20";
        } else if (byte < 32 || byte > 126 || RESERVED.find(c) != std::string_view::npos) {
            escaped += '%';
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0x0f];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace doorsworth
