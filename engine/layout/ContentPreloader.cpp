#include "engine/layout/ContentPreloader.h"

#include "engine/base/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <chrono>

namespace engine {

ContentPreloader::ContentPreloader(const std::vector<std::string>& layouts, const std::vector<std::string>& atlases) {
    for (const auto& file : layouts) jobs_.push_back({Kind::Layout, file});
    for (const auto& file : atlases) jobs_.push_back({Kind::Atlas, file});
}

bool ContentPreloader::step(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(budgetSeconds);
    do {
        if (jobs_.empty()) return true;
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        run(job);
    } while (Clock::now() < end);
    return jobs_.empty();
}

void ContentPreloader::run(const Job& job) {
    // A missing file is left to the screen's own build, which says where it
    // is named; the preloader adds no second line.
    if (!FileUtils::instance().isFileExist(job.file)) return;
    switch (job.kind) {
    case Kind::Layout: {
        // Reading the layout is one step; its pictures come in the next ones.
        const LayoutContent content = LayoutReader::contentOf(job.file);
        for (const auto& image : content.images) jobs_.push_front({Kind::Image, image});
        for (const auto& atlas : content.atlases) jobs_.push_front({Kind::Atlas, atlas});
        break;
    }
    case Kind::Image: TextureCache::instance().addImage(job.file); break;
    case Kind::Atlas: SpriteFrameCache::instance().addSpriteFramesWithFile(job.file); break;
    }
}

} // namespace engine
