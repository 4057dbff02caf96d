#include "DataChecker.h"
#include "engine/resources/Resources.h"
#include "engine/setup/EngineComponents.h"
#include "startup/GameComponents.h"

#include <cstdio>

// doorsworth-check <assets>: every data file under <assets>/Resources, each problem on a line
// "file:line: field 'Type.field': message"; exit status 1 when there is any.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path assets = argv[1];
    engine::Resources::SetRoot(assets / "Resources");
    engine::RegisterEngineComponents();
    doorsworth::RegisterGameComponents();

    DataChecker checker(assets);
    bool ok = checker.CheckAll();
    for (const std::string& note : checker.Notes()) {
        std::printf("note: %s\n", note.c_str());
    }
    for (const std::string& problem : checker.Problems()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    std::printf("%d data files checked, %zu problems\n", checker.FilesChecked(),
                checker.Problems().size());
    return ok ? 0 : 1;
}
