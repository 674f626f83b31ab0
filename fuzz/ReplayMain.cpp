// Runs a fuzz target on every file of the folders (or files) given, once
// each, then on its generated seeds: the corpus replay of the test run.
//   replay DIR|FILE...        run each input once
//   replay --write-seeds DIR  write the generated seeds as files (for fuzzing)

#include "FuzzTarget.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

void runOne(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--write-seeds") {
        fs::create_directories(args[1]);
        int n = 0;
        for (const std::string& seed : fuzz::generatedSeeds()) {
            std::ofstream(fs::path(args[1]) / ("generated-" + std::to_string(++n)), std::ios::binary) << seed;
        }
        std::cout << n << " seeds written to " << args[1] << "\n";
        return 0;
    }
    int inputs = 0;
    for (const std::string& arg : args) {
        std::vector<fs::path> files;
        if (fs::is_directory(arg)) {
            for (const auto& entry : fs::recursive_directory_iterator(arg)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
        } else if (fs::is_regular_file(arg)) {
            files.emplace_back(arg);
        } else {
            std::cerr << "replay: no corpus at " << arg << "\n";
            return 2;
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            runOne(readAll(file));
            ++inputs;
        }
    }
    for (const std::string& seed : fuzz::generatedSeeds()) {
        runOne(seed);
        ++inputs;
    }
    std::cout << inputs << " inputs ran\n";
    return inputs > 0 ? 0 : 2;
}
