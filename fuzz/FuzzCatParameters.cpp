// A cat's animation parameter file: read into its start list and tables,
// then the cat shown in each status and its next animations chosen.

#include "FuzzTarget.h"

#include "room/CatAnimation.h"


namespace fuzz {

std::vector<std::string> generatedSeeds() { return {}; }

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    fuzz::searchOnce(fuzz::Search::ScratchOnly);
    const std::string file = "setting/animation/cat99.xml";
    if (!fuzz::writeScratchFile(file, data, size)) return 0;
    CatAnimation cat;
    if (!cat.loadParameters(file)) return 0;
    for (int status = -1; status <= 3; ++status) {
        cat.restart(status, 12, 0.0);
        for (int i = 0; i < 8; ++i) cat.playNextAnimation(i * 40, -5.0 * i);
    }
    return 0;
}
