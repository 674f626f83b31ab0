// Saving a frame as a PNG file: a write that fails is an error and leaves
// no truncated picture behind; a device, link or folder is never replaced.

#include "engine/render/Renderer.h"

#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

// The same frame is saved to the same path twice, first under the size limit and then without it,
// so the first failure can only come from the limit, not from the path or the picture.
TEST(FrameFileTest, AScreenshotThatCannotBeWrittenIsAnErrorAndLeavesNoFile) {
    auto renderer = engine::Renderer::createHeadless(360, 640);
    ASSERT_TRUE(renderer);
    renderer->beginFrame({200, 120, 40, 255});
    testsupport::TempDir dir;
    const std::string shot = dir.file("shot.png");
    {
        // The capture and the limit both end with this block, which is why the save that should
        // succeed stands outside it.
        testsupport::LogCapture log;
        testsupport::FileSizeLimit full(64);  // a disk with room for a PNG header only
        EXPECT_FALSE(renderer->saveFramePNG(shot));
        EXPECT_TRUE(log.contains("cannot write"));
    }
    EXPECT_FALSE(std::filesystem::exists(shot)) << "no truncated picture";
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nor its temporary file";
    EXPECT_TRUE(renderer->saveFramePNG(shot)) << "with room on the disk it writes";
    // A file of more than 64 bytes shows that the limit would really have cut this picture short.
    EXPECT_GT(std::filesystem::file_size(shot), 64u);
}

TEST(FrameFileTest, AScreenshotNeverReplacesALinkOrAFifo) {
    auto renderer = engine::Renderer::createHeadless(36, 64);
    ASSERT_TRUE(renderer);
    renderer->beginFrame({0, 0, 0, 255});
    testsupport::TempDir dir;
    // Read back at the end, because a save that followed the link would leave the link itself in
    // place and still overwrite this text.
    std::ofstream(dir.file("precious")) << "keep me";
    std::filesystem::create_symlink(dir.file("precious"), dir.file("link.png"));
    // Nothing reads this FIFO, and a plain open for writing waits for a reader, so a save that
    // opened it before looking at its type would hang.
    ASSERT_EQ(::mkfifo(dir.file("fifo.png").c_str(), 0644), 0);
    for (const char* name : {"link.png", "fifo.png"}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(renderer->saveFramePNG(dir.file(name))) << name;
        EXPECT_TRUE(log.contains("is not a regular file")) << name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.png")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo.png")));
    std::ifstream precious(dir.file("precious"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "keep me");
}

} // namespace
