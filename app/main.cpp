#include "GameComponents.h"
#include "engine/app/Application.h"

int main() {
    engine::AppSettings settings;
    settings.title = "Doorsworth";
    return engine::RunApplication(settings, [] { doorsworth::RegisterGameComponents(); });
}
