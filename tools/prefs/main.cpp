/*
 * Passes the words after the program name to PrefsTool::Run and returns its status.
 */
#include "PrefsTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return doorsworth::PrefsTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                      std::cerr);
}
