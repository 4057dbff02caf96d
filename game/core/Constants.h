#pragma once

#include <array>

namespace doorsworth {

// Names and numbers shared across the game: scenes, room counts, level ids, preference keys,
// delays and animation state names. Strings are plain literals so that they pass both as
// std::string and as std::string_view.
struct Constants {
    Constants() = delete;

    static constexpr const char* SceneMainMenu = "MainMenu";
    static constexpr const char* SceneGame = "Game";
    static constexpr const char* SceneBossFight = "Boss";
    static constexpr const char* SceneTransition = "TransitionScreen";
    static constexpr const char* SceneTransitionMap = "TransitionMap";
    static constexpr const char* SceneTutorial = "Tutorial";
    static constexpr const char* SceneFinale = "Finale";

    static constexpr int LEVEL_1_NB_ROOMS = 10;
    static constexpr int LEVEL_2_NB_ROOMS = 20;
    static constexpr int LEVEL_3_NB_ROOMS = 30;
    static constexpr int LEVEL_4_NB_ROOMS = 40;
    static constexpr int LEVEL_5_NB_ROOMS = 50;
    static constexpr int LEVEL_SUPER_NB_ROOMS = 150;

    // Seconds between two barks of the dog in the room ambience.
    static constexpr float MIN_DELAY_BETWEEN_DOG_BARKS = 45.0f;
    static constexpr float MAX_DELAY_BETWEEN_DOG_BARKS = 180.0f;

    // Challenge lengths in minutes, in the order the challenge menu offers them.
    static constexpr std::array<int, 3> CHALLENGE_MODE_TIMER_SETTINGS{1, 3, 5};

    static constexpr int NB_LEVELS = 5;
    static constexpr int FIRST_LEVEL_ID = 1;
    static constexpr int SUPER_LEVEL_ID = 99;
    static constexpr int TUTORIAL_LEVEL_ID = 0;
    static constexpr int NB_PROFILES = 10;

    // Names under which the engine's quality presets are configured.
    static constexpr const char* QUALITY_STANDALONE = "Standalone";
    static constexpr const char* QUALITY_GOOD = "Mobile-Good";
    static constexpr const char* QUALITY_NORMAL = "Mobile-Normal";
    static constexpr const char* QUALITY_LOW = "Mobile-Low";

    // Preference keys of the options.
    static constexpr const char* KEY_SFX_VOLUME = "sfxVol";
    static constexpr const char* KEY_MUSIC_VOLUME = "musicVol";
    static constexpr const char* KEY_VIBRATION = "vibration";
    static constexpr const char* KEY_FAKE_BUTTONS = "fakebuttons";

    static constexpr const char* ANDROID_STORE_URL =
        "market://details?id=com.quennelworks.doorsworth";
    static constexpr const char* APPLE_STORE_URL =
        "itms-apps://apps.apple.com/app/com.quennelworks.doorsworth";

    // Seconds of total play before the tell-a-friend and the rating prompts may show.
    static constexpr float TIME_BEFORE_DISPLAYING_TELL_A_FRIEND_MESSAGE = 3600.0f;
    static constexpr float TIME_BEFORE_DISPLAYING_RATE_ME_MESSAGE = 1800.0f;

    // Music fades and cross-fades, in seconds.
    static constexpr float MUSIC_FADE_OUT_TIME_FAST = 0.5f;
    static constexpr float MUSIC_FADE_OUT_TIME_SLOW = 3.0f;
    static constexpr float MUSIC_CROSS_FADE_TIME = 1.0f;

    // Idle seconds in a room before an ambient event plays.
    static constexpr float RANDOM_EVENT_DELAY = 20.0f;

    // Animation states of the two door openings.
    static constexpr const char* LEFT_DOOR_ANIM = "OpenLeftDoor";
    static constexpr const char* RIGHT_DOOR_ANIM = "OpenRightDoor";

    // Rooms in a row that share a layout in the endless level.
    static constexpr int NUMBER_OF_CONSECUTIVE_ROOMS_WITH_SAME_LAYOUT = 5;

    static constexpr int ANALYTICS_MOVE_EVENT_CAPS = 10;

    // 16:9 in single precision; a screen wider than this is wide-screen.
    static constexpr float ASPECT_RATIO_1080 = 16.0f / 9.0f;
};

} // namespace doorsworth
