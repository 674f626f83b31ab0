/*
 * Runs the layout previewer as a separate process on a small layout and checks what a user would
 * see: exit status, printed messages and the picture written. The fixture plants a red square and
 * a sliding animation in a temporary folder. Each test builds a command line around that folder
 * and hands it to preview(), and the first one then decodes the PNGs and samples single pixels.
 */
#include "engine/base/FileIO.h"

#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct ToolRun {
    // Stays -1 when the pipe could not be opened or the tool did not exit normally, so a crash
    // matches neither the 0 nor the 1 the tests expect.
    int status = -1;
    std::string output;
};

// Runs the previewer with the arguments, stdout and stderr together.
ToolRun preview(const std::string& arguments) {
    ToolRun run;
    // The line goes through the shell, which splits it at spaces. Nothing is quoted here, so a
    // path with spaces or shell characters would break into pieces.
    const std::string command = std::string(VELUNE_LAYOUT_PREVIEW) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    // Called only after the output has been read to its end, so a tool that prints a lot is not
    // cut off. The result is a wait status, from which the exit code still has to be taken.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class LayoutPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::writeSolidPng(dir.file("red.png"), 40, 40, {255, 0, 0, 255}));
        // A red square that slides from the left edge to the right in one second.
        ASSERT_TRUE(engine::writeFileAtomically(dir.file("slide.csb"), R"(node root size=100,100
  layer back color=#202020 size=100,100
  sprite square image=red.png position=20,50
timeline fps=10
  animation slide 0 10
  track square
    key 0 position=20,50
    key 10 position=80,50
)"));
    }
    // The caller frees the surface returned. Converting to one fixed pixel format lets redAt work
    // whatever format the PNG was decoded to; null means the file could not be loaded or
    // converted.
    SDL_Surface* readPicture(const std::string& name) {
        SDL_Surface* loaded = IMG_Load(dir.file(name).c_str());
        if (loaded == nullptr) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    }
    // RGBA32 puts red in the first of a pixel's four bytes on either byte order. Rows are pitch
    // bytes apart, which may be more than width times 4.
    static Uint8 redAt(SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels)[y * s->pitch + x * 4]; }

    testsupport::TempDir dir;
};

TEST_F(LayoutPreviewTest, PlaysTheAnimationForTheTimeAndWritesThePicture) {
    const std::string common = "slide.csb -d " + dir.path().string() + " --size 100x100 --design 100x100 -o ";
    ToolRun start = preview(common + dir.file("start.png"));
    ASSERT_EQ(start.status, 0) << start.output;
    ToolRun end = preview(common + dir.file("end.png") + " -a slide -t 1");
    ASSERT_EQ(end.status, 0) << end.output;
    EXPECT_NE(end.output.find("at frame 10 of 0..10"), std::string::npos) << end.output;

    SDL_Surface* before = readPicture("start.png");
    SDL_Surface* after = readPicture("end.png");
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(before->w, 100);
    // The square is 40 wide, so it covers x 0 to 40 at the start and 60 to 100 at the end, without
    // overlap. Each sampled point is therefore red in one picture and the back layer's 0x20 (32)
    // in the other, hence the limit of 40.
    EXPECT_GT(redAt(before, 20, 50), 250);
    EXPECT_LT(redAt(before, 80, 50), 40);
    EXPECT_GT(redAt(after, 80, 50), 250);
    EXPECT_LT(redAt(after, 20, 50), 40);
    SDL_FreeSurface(before);
    SDL_FreeSurface(after);
}

TEST_F(LayoutPreviewTest, ErrorsAndUsage) {
    // The sprite stands on the second line of this layout, which is the 2 in the message expected
    // below.
    ASSERT_TRUE(engine::writeFileAtomically(dir.file("bad.csb"), "node root\n  sprite s image=none.png\n"));
    ToolRun bad = preview("bad.csb -d " + dir.path().string() + " -o " + dir.file("x.png"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("bad.csb:2: node \"s\": missing image none.png"), std::string::npos) << bad.output;

    ToolRun noAnimation = preview("slide.csb -d " + dir.path().string() + " -o " + dir.file("x.png") + " -a hop");
    EXPECT_EQ(noAnimation.status, 1);
    EXPECT_NE(noAnimation.output.find("no animation \"hop\""), std::string::npos);

    EXPECT_EQ(preview("--help").status, 0);
    ToolRun missingOutput = preview("slide.csb");
    EXPECT_EQ(missingOutput.status, 1);
    EXPECT_NE(missingOutput.output.find("usage:"), std::string::npos);
}

// Each refusal says why; a time without end (which played forever) is one.
TEST_F(LayoutPreviewTest, BadArgumentsAreRefusedWithTheirReason) {
    // Ends in a space so that each case can append its own option; the bare -t then comes last,
    // with no value after it.
    const std::string common = "slide.csb -d " + dir.path().string() + " -o " + dir.file("x.png") + " -a slide ";
    const struct {
        std::string arguments;
        const char* reason;
    } cases[] = {
        {common + "-t inf", "-t takes seconds from 0 to 3600, not \"inf\""},
        {common + "-t 1e308 -l", "-t takes seconds from 0 to 3600, not \"1e308\""},
        {common + "-t 1e9 -l", "-t takes seconds from 0 to 3600"},
        {common + "-t nan", "-t takes seconds from 0 to 3600"},
        {common + "-t -5", "-t takes seconds from 0 to 3600, not \"-5\""},
        {common + "-t", "-t needs a value"},
        {common + "--size 100000x100000", "--size takes WxH from 1x1 to 8192x8192"},
        {common + "--design 0x5", "--design takes WxH"},
        {common + "--number " + std::string(1000, '9'), "--number takes 1 to 40 digits"},
        {common + "--fast", "unknown option --fast"},
        {"slide.csb other.csb -o " + dir.file("x.png"), "one layout at a time"},
        {"slide.csb", "no output named"},
    };
    for (const auto& c : cases) {
        // Shortened because one case carries a thousand digits.
        SCOPED_TRACE(c.arguments.substr(0, 120));
        const ToolRun run = preview(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(std::string("velune-layout-preview: ") + c.reason), std::string::npos) << run.output;
    }
    // Every case that names an output names this same file, so one look after the loop covers them
    // all.
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.png")));
}

} // namespace
