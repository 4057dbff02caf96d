#include "engine/platform/Version.h"

#include <cstdio>

int main() {
    std::printf("Doorsworth %.*s\n", static_cast<int>(engine::AppVersion().size()),
                engine::AppVersion().data());
    return 0;
}
