// Drawing and layout loading with the software renderer at 720 x 1280.
//
// Frame: a full-screen background, 256 hairball sprites from one atlas and a
// text label, drawn into a headless frame; its peers are the same frame with
// the sprites alternating between two textures (no batching) and the
// background and label alone.
//
// Dim: a dialog's dimmed room, one full-frame fill at half opacity over a
// frame, blended by our own loop against SDL's own blend of it.
//
// Layout: the time to read, check and build a layout the size of the
// largest the game has (the room: backgrounds, windows, 36 goods spots, cat
// and effects, plus a cat timeline), against building it again from the
// cached file; and the largest layout of the built content itself.

#include "engine/core/Director.h"
#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSprites = 256;
const char* const kFont = "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf";

std::string benchDir() {
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() / "velune-bench-render";
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }();
    return dir;
}

void writePng(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    // A soft round hairball: transparent corners, as real sprites have.
    if (w <= 64) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float dx = static_cast<float>(x - w / 2), dy = static_cast<float>(y - h / 2);
                if (dx * dx + dy * dy > static_cast<float>(w * w) / 4) {
                    static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = 0;
                }
            }
        }
    }
    IMG_SavePNG(s, (benchDir() + name).c_str());
    SDL_FreeSurface(s);
}

// An atlas of 48 hairball frames of 40 x 40 in one 512 x 256 texture.
void writeAtlas(const std::string& name, const std::string& texture) {
    writePng(texture, 512, 256, 220, 200, 180);
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (int i = 0; i < 48; ++i) {
        plist << "<key>k" << i << ".png</key><dict><key>frame</key><string>{{" << (i % 12) * 42 << ","
              << (i / 12) * 42 << "},{40,40}}</string><key>offset</key><string>{0,0}</string>"
              << "<key>rotated</key><false/><key>sourceSize</key><string>{40,40}</string></dict>";
    }
    plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>" << texture
          << "</string></dict></dict></plist>";
    engine::writeFileAtomically(benchDir() + name, plist.str());
}

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    writePng("bg.png", kWidth, kHeight, 120, 160, 200);
    writeAtlas("a.plist", "a.png");
    writeAtlas("b.plist", "b.png");
    for (int i = 0; i < 60; ++i) {
        std::ostringstream name;
        name << "part" << i << ".png";
        writePng(name.str(), 48, 48, 200, 120, 90);
    }
    engine::FileUtils::instance().setSearchPaths({benchDir()});
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("a.plist");
}

engine::RefPtr<engine::Node> frameScene(int sprites, bool twoTextures) {
    auto root = engine::Node::create();
    auto bg = engine::Sprite::create("bg.png");
    bg->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    root->addChild(bg);
    if (twoTextures) engine::SpriteFrameCache::instance().addSpriteFramesWithFile("b.plist");
    for (int i = 0; i < sprites; ++i) {
        // a.plist and b.plist use the same frame names; load order picks the texture.
        std::ostringstream name;
        name << "k" << i % 48 << ".png";
        engine::SpriteFrame frame = *engine::SpriteFrameCache::instance().getSpriteFrameByName(name.str());
        if (twoTextures && i % 2 == 0) frame.texture = engine::TextureCache::instance().addImage("a.png");
        auto s = engine::Sprite::createWithSpriteFrame(frame);
        s->setPosition(static_cast<float>(40 + (i * 37) % 640), static_cast<float>(100 + (i * 53) % 1000));
        s->setRotation(static_cast<float>(i % 4) * 10);
        root->addChild(s);
    }
    auto label = engine::Label::create("1,234,567 けだま", kFont, 48);
    label->setPosition(360, 1200);
    root->addChild(label);
    return root;
}

void drawFrames(benchmark::State& state, int sprites, bool twoTextures) {
    prepare();
    auto renderer = engine::Renderer::createHeadless(kWidth, kHeight);
    auto root = frameScene(sprites, twoTextures);
    for (auto _ : state) {
        renderer->beginFrame();
        engine::SceneDrawer::drawTree(*root, *renderer);
        renderer->endFrame();
    }
    state.counters["draw_calls"] = renderer->drawCallsLastFrame();
    if (twoTextures) engine::SpriteFrameCache::instance().removeAll();
}

void BM_Frame256AtlasSprites(benchmark::State& state) { drawFrames(state, kSprites, false); }
void BM_Frame256SpritesTwoTextures(benchmark::State& state) { drawFrames(state, kSprites, true); }
void BM_FrameBackgroundAndLabelOnly(benchmark::State& state) { drawFrames(state, 0, false); }

void dimFrames(benchmark::State& state, bool loop) {
    engine::RenderShortcuts shortcuts;
    shortcuts.translucentFillLoop = loop;
    engine::Renderer::setShortcuts(shortcuts);
    auto renderer = engine::Renderer::createHeadless(kWidth, kHeight);
    renderer->beginFrame();
    for (auto _ : state) {
        renderer->fillRect(engine::AffineTransform::identity(), renderer->pixelSize(), {0, 0, 0, 128});
        renderer->flush();
    }
    renderer->endFrame();
    engine::Renderer::setShortcuts({});
}

void BM_DimWholeFrame(benchmark::State& state) { dimFrames(state, true); }
void BM_DimWholeFrameThroughSdl(benchmark::State& state) { dimFrames(state, false); }
BENCHMARK(BM_DimWholeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DimWholeFrameThroughSdl)->Unit(benchmark::kMicrosecond);

// The balance counter changing: the label given a new amount and drawn into
// a frame of its own size, glyphs from the glyph cache; its peer empties the
// cache before every change, as when every change rasterised its whole text.
void counterChanges(benchmark::State& state, bool forgetGlyphs) {
    auto renderer = engine::Renderer::createHeadless(400, 80);
    auto label = engine::Label::create("0", kFont, 48);
    label->setPosition(200, 40);
    long long amount = 1'234'567'890;
    for (auto _ : state) {
        if (forgetGlyphs) engine::GlyphCache::instance().removeAll();
        label->setString(std::to_string(amount++) + " けだま");
        renderer->beginFrame();
        engine::SceneDrawer::drawTree(*label, *renderer);
        renderer->endFrame();
    }
}

void BM_CounterChange(benchmark::State& state) { counterChanges(state, false); }
void BM_CounterChangeRasterisingEveryGlyph(benchmark::State& state) { counterChanges(state, true); }

// A room-sized layout: 4 backgrounds, 11 windows, 36 goods spots, the cat
// with its parts and a timeline of 15 animations.
std::string largestLayout() {
    std::ostringstream text;
    text << "node root size=720,1280\n  node hairball_area position=60,200 size=600,400\n";
    for (int i = 1; i <= 4; ++i) text << "  sprite bg0" << i << " image=bg.png position=360,640\n";
    for (int i = 0; i < 11; ++i) text << "  sprite window" << i << " image=part" << i << ".png position=300,900\n";
    for (int i = 0; i < 36; ++i) {
        text << "  sprite goods" << i << " image=part" << 11 + i << ".png position=" << 50 + i * 15
             << ",500 scale=0.9 flipX=" << (i % 2 ? "true" : "false") << "\n";
    }
    text << "  node cats position=360,420\n    node cat_root\n";
    for (int i = 0; i < 12; ++i) text << "      sprite part_" << i << " image=part" << 47 + i << ".png position=" << i * 5 << ",40\n";
    text << "      panel tap_area size=200,150 touch=true\n  node board_node position=0,1100\n";
    text << "timeline fps=60\n";
    for (int a = 0; a < 15; ++a) text << "  animation anim" << a << " " << a * 60 << " " << a * 60 + 59 << "\n";
    for (int i = 0; i < 12; ++i) {
        text << "  track part_" << i << "\n";
        for (int f = 0; f < 900; f += 15) {
            text << "    key " << f << " position=" << i * 5 << "," << 40 + f % 30 << " rotation=" << f % 20
                 << " ease=sineInOut\n";
        }
        text << "    event 450 grooming\n";
    }
    return text.str();
}

void loadLayout(benchmark::State& state, bool cached) {
    prepare();
    engine::Director::instance().setDesignResolutionSize(kWidth, kHeight);
    engine::writeFileAtomically(benchDir() + "largest.csb", largestLayout());
    for (auto _ : state) {
        if (!cached) engine::LayoutReader::purgeCache();
        auto node = engine::LayoutReader::createNode("largest.csb");
        auto timeline = engine::LayoutReader::createTimeline("largest.csb");
        benchmark::DoNotOptimize(node.get());
        benchmark::DoNotOptimize(timeline.get());
    }
}

void BM_LoadLargestLayout(benchmark::State& state) { loadLayout(state, false); }
void BM_BuildLargestLayoutFromCache(benchmark::State& state) { loadLayout(state, true); }

// The largest layout file of the built data folder (VELUNE_DATA_DIR, or the
// build's own), read, checked and built with its timeline; pictures stay
// loaded after the first pass.
void BM_LoadLargestContentLayout(benchmark::State& state) {
    const char* env = std::getenv("VELUNE_DATA_DIR");
    const std::filesystem::path data = env != nullptr ? env : VELUNE_BUILD_DATA_DIR;
    std::filesystem::path largest;
    std::uintmax_t largestSize = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "cs", error)) {
        if (entry.path().extension() == ".csb" && entry.file_size() > largestSize) {
            largestSize = entry.file_size();
            largest = entry.path();
        }
    }
    if (largest.empty()) {
        state.SkipWithError("no layouts in the data folder");
        return;
    }
    const std::string name = std::filesystem::relative(largest, data).string();
    engine::FileUtils::instance().setSearchPaths({data.string() + "/"});
    engine::Director::instance().setDesignResolutionSize(kWidth, kHeight);
    for (auto _ : state) {
        engine::LayoutReader::purgeCache();
        auto node = engine::LayoutReader::createNode(name);
        auto timeline = engine::LayoutReader::createTimeline(name);
        benchmark::DoNotOptimize(node.get());
        benchmark::DoNotOptimize(timeline.get());
    }
    state.SetLabel(name + ", " + std::to_string(largestSize / 1024) + " KiB");
    state.counters["bytes"] = static_cast<double>(largestSize);
}

} // namespace

BENCHMARK(BM_Frame256AtlasSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame256SpritesTwoTextures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameBackgroundAndLabelOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CounterChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CounterChangeRasterisingEveryGlyph)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLargestLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLargestLayoutFromCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargestContentLayout)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
