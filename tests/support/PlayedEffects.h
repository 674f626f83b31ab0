#pragma once
// The sound effects a test's game started, as the recording (null) audio
// backend heard them.

#include "engine/audio/NullAudioBackend.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// How often an effect whose file path ends with `path` was started.
inline int effectsPlayed(const engine::NullAudioBackend& audio, std::string_view path) {
    int count = 0;
    for (const auto& call : audio.calls()) {
        if (call.op == "playEffect" && call.path.ends_with(path)) ++count;
    }
    return count;
}

// The file names of the effects started, in order ("tap.wav").
inline std::vector<std::string> effectFilesPlayed(const engine::NullAudioBackend& audio) {
    std::vector<std::string> played;
    for (const auto& call : audio.calls()) {
        if (call.op == "playEffect") played.push_back(std::filesystem::path(call.path).filename().string());
    }
    return played;
}

} // namespace testsupport
