#include "dev/DeveloperStart.h"
#include "engine/app/Application.h"
#include "startup/GameComponents.h"

int main() {
    engine::AppSettings settings;
    settings.title = "Doorsworth";
    return engine::RunApplication(settings, [] {
        doorsworth::RegisterGameComponents();
        // Until the menus exist, DOORSWORTH_START_SCENE=Game picks what the room scene plays.
        doorsworth::DeveloperStart::ApplyFromEnvironment();
    });
}
