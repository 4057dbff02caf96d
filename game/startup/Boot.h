#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace doorsworth {

// The game's one-time start-up: configures the game's services in a fixed order, once per
// process, before anything else of the game runs. The first scene's Bootstrap triggers it.
//
// Steps that need services living above this library (localisation, audio, analytics, menus,
// notifications, vibration) call the hooks in Services; the Bootstrap fills them before it
// triggers the start-up, and an empty hook is skipped.
class Boot {
public:
    static constexpr const char* FIRST_BOOT = "firstBoot";
    // Only ever written from outside the game (an edited save file); names a language.
    static constexpr const char* FORCE_LANGUAGE = "forceLanguage";

    struct Services {
        // Sets the language of the texts from its name ("French"); a name that names no language
        // is the localisation's to report, and the start-up goes on.
        std::function<void(const std::string& language)> SetLanguage;
        // Clears the game's scheduled reminders and schedules the 3-, 7- and 30-day ones.
        std::function<void()> RescheduleReminders;
        // Creates the audio object and starts the restore of the stored volumes.
        std::function<void()> StartAudio;
        // Creates the analytics service.
        std::function<void()> StartAnalytics;
        // Creates the "InputMenu" object with its menu input and the menu navigator.
        std::function<void()> StartMenus;
        // Creates the vibration service (phones and desktop).
        std::function<void()> StartVibrations;
    };
    static void SetServices(Services services);

    // None until the start-up has run; then the single Boot, for the rest of the process.
    static Boot* Instance();
    // Runs the start-up the first time; does nothing afterwards.
    static void Touch();

    // Selects the engine quality preset with this name ("Standalone", "Mobile-Good", ...) and
    // does nothing for any other name. The start-up leaves the platform's choice in force.
    static void SetQualitySettings(const std::string& name);
    // The preset last selected; empty while the platform's choice stands.
    static const std::string& QualitySettings();

    // Tests: told the name of every step as it runs, in order ("SeedRandom", ..., "LaunchGame").
    using StepObserver = std::function<void(std::string_view step)>;
    static void SetStepObserver(StepObserver observer);
    // Tests: forgets that the start-up ran, so that it can run again.
    static void ResetInstance();

    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

private:
    Boot() = default;

    void BootGame();

    void SeedRandom();
    void ConfigureEngine();
    void ConfigureLogger();
    void InitLoc();
    void InitNotifications();
    void InitAudio();
    void InitStats();
    void InitAnalytics();
    void InitMenus();
    void InitVibrations();
    void LaunchGame();
};

} // namespace doorsworth
