#include "GameCommandLine.h"
#include "core/GameServices.h"
#include "dev/DeveloperStart.h"
#include "engine/context/EngineContext.h"
#include "engine/sdl/Application.h"
#include "startup/GameComponents.h"

#include <iostream>

int main(int argc, char** argv) {
    if (auto status = doorsworth::GameCommandLine::Handle(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    // The engine's state and the game's services for the whole run, one object each; the
    // services go first, the engine's state after them.
    engine::EngineContext::Scope engineContext;
    doorsworth::GameServices::Scope services;
    engine::AppSettings settings;
    settings.title = "Doorsworth";
    // The names packaging/ gives the desktop entry (StartupWMClass and its file name).
    settings.windowClass = "doorsworth";
    settings.appId = "io.github.doorsworth.Doorsworth";
    settings.appName = "Doorsworth";
    settings.iconFile = "Resources/Art/Icon/doorsworth.svg";
    return engine::RunApplication(settings, [] {
        doorsworth::RegisterGameComponents();
        // Until the menus exist, DOORSWORTH_START_SCENE=Game picks what the room scene plays.
        doorsworth::DeveloperStart::ApplyFromEnvironment();
    });
}
