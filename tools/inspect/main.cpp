/*
 * Hands the words after the program name, the executable's path and the standard output and error
 * streams to InspectTool::Run, whose result becomes the exit status.
 */
#include "InspectTool.h"

#include "engine/resources/AssetsFolder.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return doorsworth::inspect::InspectTool::Run(args, engine::ExecutablePath(), std::cout,
                                                 std::cerr);
}
