/*
 * Gives each achievement and leaderboard of the Android game service one compile-time name, so
 * that callers write a constant instead of a literal and a misspelt name fails to compile. The
 * struct holds only static constexpr members, so no object of it is needed and several source
 * files can include it without duplicate definitions. The constants are pointers to text: compare
 * their contents, through std::string or std::string_view, and not the pointers with ==.
 */
#pragma once

namespace doorsworth {

// The identifiers of the Android game service's achievements and leaderboards. The service
// assigns the real values when the game is registered there; until then each constant holds
// its own name, which is also what the local social service stores.
struct GooglePlayConstants {
    // The quoted text is what gets stored, not the member's name. Renaming a member leaves stored
    // entries alone, while changing its text means that entries stored under the old text no
    // longer match.
    static constexpr const char* achievement_first_floor = "achievement_first_floor";
    static constexpr const char* achievement_second_floor = "achievement_second_floor";
    static constexpr const char* achievement_third_floor = "achievement_third_floor";
    static constexpr const char* achievement_fourth_floor = "achievement_fourth_floor";
    static constexpr const char* achievement_fifth_floor = "achievement_fifth_floor";
    static constexpr const char* achievement_mansion_master = "achievement_mansion_master";
    static constexpr const char* achievement_left_or_right = "achievement_left_or_right";
    static constexpr const char* achievement_sword_or_magic = "achievement_sword_or_magic";
    static constexpr const char* achievement_north_or_south = "achievement_north_or_south";
    static constexpr const char* achievement_spirit_or_soul = "achievement_spirit_or_soul";
    static constexpr const char* achievement_flat_or_sharp = "achievement_flat_or_sharp";
    static constexpr const char* achievement_black_or_white = "achievement_black_or_white";
    static constexpr const char* achievement_lost_and_found = "achievement_lost_and_found";
    static constexpr const char* achievement_curious_kid = "achievement_curious_kid";
    static constexpr const char* achievement_on_a_roll = "achievement_on_a_roll";
    static constexpr const char* achievement_the_monsters_under_the_bed =
        "achievement_the_monsters_under_the_bed";
    static constexpr const char* achievement_got_a_degree_in_interior_design =
        "achievement_got_a_degree_in_interior_design";
    static constexpr const char* achievement_mansion_apprentice = "achievement_mansion_apprentice";
    static constexpr const char* achievement_mansion_lord = "achievement_mansion_lord";
    static constexpr const char* achievement_mansion_king = "achievement_mansion_king";
    static constexpr const char* achievement_faster_than_sound = "achievement_faster_than_sound";
    static constexpr const char* achievement_faster_than_light = "achievement_faster_than_light";

    // Achievements and leaderboards share one scope and one type, so the compiler does not notice
    // one passed in place of the other; the prefix is what tells them apart.
    static constexpr const char* leaderboard_infinite_mode = "leaderboard_infinite_mode";
    static constexpr const char* leaderboard_challenge_1_minute = "leaderboard_challenge_1_minute";
    static constexpr const char* leaderboard_challenge_3_minutes =
        "leaderboard_challenge_3_minutes";
    static constexpr const char* leaderboard_challenge_5_minutes =
        "leaderboard_challenge_5_minutes";
};

} // namespace doorsworth
