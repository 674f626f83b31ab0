// sound-check MIX_SHEET DATA_DIR
// Measures every sound of the data folder and holds it against the mix
// sheet: loudness within its tolerance, peaks under the ceiling, loops that
// meet their start without a click, music of the length it should have.
// Prints one line a file; exits 1 when any file misses its target or the
// folder holds a sound the sheet does not list.

#include "MixCheck.h"
#include "MixTargets.h"
#include "WavReader.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

std::set<std::string> soundsIn(const std::filesystem::path& data) {
    std::set<std::string> found;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(data / "sound", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".wav") found.insert(it->path().lexically_relative(data).generic_string());
    }
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound-check MIX_SHEET DATA_DIR\n");
        return 2;
    }
    std::string error;
    const auto targets = sound::readMixTargets(argv[1], error);
    if (!targets) {
        std::fprintf(stderr, "sound-check: %s\n", error.c_str());
        return 2;
    }
    const std::filesystem::path data = argv[2];
    auto unlisted = soundsIn(data);
    int failures = 0;
    for (const auto& target : *targets) {
        unlisted.erase(target.path);
        const auto sound = sound::readMonoWav((data / target.path).string(), error);
        if (!sound) {
            std::printf("FAIL %s: %s\n", target.path.c_str(), error.c_str());
            ++failures;
            continue;
        }
        const auto result = sound::checkAgainst(target, *sound);
        std::printf("%s %-38s %6.1f LUFS %6.1f dBFS %7.2f s", result.problems.empty() ? "ok  " : "FAIL",
                    target.path.c_str(), result.loudness, result.peak, sound->seconds());
        for (const auto& p : result.problems) std::printf("; %s", p.c_str());
        std::printf("\n");
        failures += result.problems.empty() ? 0 : 1;
    }
    for (const auto& path : unlisted) {
        std::printf("FAIL %s: not on the mix sheet\n", path.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
