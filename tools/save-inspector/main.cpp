/*
 * Drops the program name and returns runSaveInspector's result as exit code.
 */
#include "SaveInspector.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return runSaveInspector(args, std::cout, std::cerr);
}
