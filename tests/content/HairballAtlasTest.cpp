// The hairball atlas: every frame the room asks for, at its picture's size,
// inside the texture and drawn in its cat's colour.

#include "DataFolder.h"

#include "engine/base/FileIO.h"
#include "engine/base/Plist.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// "{{2,4},{40,42}}" gives x 2, y 4, w 40, h 42. sscanf must fill all four numbers; otherwise the
// test fails and the fields not reached stay 0.
Rect parseRect(const std::string& s) {
    Rect r;
    EXPECT_EQ(std::sscanf(s.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h), 4) << s;
    return r;
}

SDL_Point parseSize(const std::string& s) {
    SDL_Point p{0, 0};
    EXPECT_EQ(std::sscanf(s.c_str(), "{%d,%d}", &p.x, &p.y), 2) << s;
    return p;
}

// Gives 48 names: kedama01_1.png to kedama15_3.png, three for each cat with the cat number padded
// to two digits, then the three rare ones last.
std::vector<std::string> expectedFrames() {
    std::vector<std::string> names;
    for (int cat = 1; cat <= 15; ++cat) {
        for (int variant = 1; variant <= 3; ++variant) {
            const std::string number = (cat < 10 ? "0" : "") + std::to_string(cat);
            names.push_back("kedama" + number + "_" + std::to_string(variant) + ".png");
        }
    }
    for (int variant = 1; variant <= 3; ++variant) names.push_back("kedama_rare_" + std::to_string(variant) + ".png");
    return names;
}

struct Colour {
    double r = 0, g = 0, b = 0;
};

// Loads the frame list and the texture once for the whole suite into static members, which the
// tests then only read. Frames are looked up by name in the list, and their rectangles are used as
// pixel coordinates in the texture.
class HairballAtlas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto text = engine::readTextFile(contenttest::dataPath("image_ext/kedama/sprites.plist"));
        ASSERT_TRUE(text) << "the atlas is missing";
        auto dict = engine::parsePlistDictionary(*text, "sprites.plist");
        ASSERT_TRUE(dict);
        plist = std::make_unique<engine::PlistValue>(std::move(*dict));
        const auto* meta = plist->find("metadata");
        ASSERT_NE(meta, nullptr);
        const std::string texture = meta->find("textureFileName")->asString();
        sheet = IMG_Load(contenttest::dataPath("image_ext/kedama/" + texture).c_str());
        ASSERT_NE(sheet, nullptr) << IMG_GetError();
        // RGBA32 puts the bytes in the order r, g, b, a on any platform, four to a pixel; pixel()
        // relies on that whatever format the picture was saved in.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(sheet, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(sheet);
        sheet = rgba;
    }
    static void TearDownTestSuite() {
        SDL_FreeSurface(sheet);
        plist.reset();
        IMG_Quit();
        SDL_Quit();
    }

    static const engine::PlistValue* frame(const std::string& name) { return plist->find("frames")->find(name); }
    // Dereferences the looked-up frame, so the name must be in the list.
    static Rect frameRect(const std::string& name) { return parseRect(frame(name)->find("frame")->asString()); }

    static SDL_Color pixel(int x, int y) {
        // Rows are pitch bytes apart, which can be more than w * 4. There is no bounds check: x
        // and y must lie inside the sheet.
        const auto* p = static_cast<const Uint8*>(sheet->pixels) + y * sheet->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }

    // Mean colour of the opaque pixels of a frame, and how much of it is opaque.
    static Colour meanColour(const Rect& r, double& coverage) {
        Colour c;
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                const SDL_Color p = pixel(x, y);
                // Faint edge pixels are left out so that they neither shift the mean colour nor
                // count as covered.
                if (p.a < 200) continue;
                c.r += p.r, c.g += p.g, c.b += p.b;
                ++n;
            }
        }
        // 1200 opaque pixels in a 40 by 40 frame give 0.75. The frame must not be empty, as its
        // area is the divisor; with no opaque pixel the coverage is 0 and the colour stays black.
        coverage = static_cast<double>(n) / (r.w * r.h);
        if (n > 0) c.r /= n, c.g /= n, c.b /= n;
        return c;
    }

    static inline std::unique_ptr<engine::PlistValue> plist;
    static inline SDL_Surface* sheet = nullptr;
};

TEST_F(HairballAtlas, TheTextureIsTheSizeTheListSays) {
    const SDL_Point size = parseSize(plist->find("metadata")->find("size")->asString());
    EXPECT_EQ(size.x, sheet->w);
    EXPECT_EQ(size.y, sheet->h);
}

TEST_F(HairballAtlas, EveryFrameIsThereUnrotatedAndUntrimmed) {
    for (const auto& name : expectedFrames()) {
        const engine::PlistValue* f = frame(name);
        ASSERT_NE(f, nullptr) << name;
        const Rect r = frameRect(name);
        const SDL_Point source = parseSize(f->find("sourceSize")->asString());
        // A trimmed frame would have a source size larger than its rectangle, so equal sizes
        // together with a zero offset show that nothing was cut away.
        EXPECT_EQ(source.x, r.w) << name;
        EXPECT_EQ(source.y, r.h) << name;
        EXPECT_FALSE(f->find("rotated")->asBool(true)) << name;
        EXPECT_EQ(f->find("offset")->asString(), "{0,0}") << name;
        // Readable at about 40 px, as the room shows them.
        EXPECT_GE(r.w, 36) << name;
        EXPECT_LE(r.w, 56) << name;
        EXPECT_GE(r.h, 36) << name;
        EXPECT_LE(r.h, 56) << name;
        EXPECT_GE(r.x, 0) << name;
        EXPECT_GE(r.y, 0) << name;
        EXPECT_LE(r.x + r.w, sheet->w) << name;
        EXPECT_LE(r.y + r.h, sheet->h) << name;
    }
}

TEST_F(HairballAtlas, FramesDoNotTouch) {
    // Padding between frames keeps filtering from bleeding one into the next.
    const auto names = expectedFrames();
    for (size_t i = 0; i < names.size(); ++i) {
        const Rect a = frameRect(names[i]);
        for (size_t j = i + 1; j < names.size(); ++j) {
            const Rect b = frameRect(names[j]);
            // x + w is the first column past a frame, so the strict comparison demands at least
            // one free column or row. With a at x 2 and 40 wide, b at x 42 touches it and b at 43
            // is apart. A gap along one axis is enough.
            const bool apart = a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y;
            EXPECT_TRUE(apart) << names[i] << " touches " << names[j];
        }
    }
}

TEST_F(HairballAtlas, EachFrameIsARoundTuftNotABox) {
    for (const auto& name : expectedFrames()) {
        const Rect r = frameRect(name);
        double coverage = 0.0;
        meanColour(r, coverage);
        // A circle that fills its square covers about 0.79 of it and a full box covers 1, so the
        // upper limit rejects boxes and the lower one rejects nearly empty frames.
        EXPECT_GT(coverage, 0.4) << name;
        EXPECT_LT(coverage, 0.9) << name;
        EXPECT_EQ(pixel(r.x, r.y).a, 0) << name << ": its corner is not see-through";
        EXPECT_EQ(pixel(r.x + r.w - 1, r.y + r.h - 1).a, 0) << name;
    }
}

TEST_F(HairballAtlas, EachCatHasItsOwnColourAndRareOnesAreGold) {
    std::map<std::string, Colour> seen;
    for (const auto& name : expectedFrames()) {
        // Keeps the first variant of each kind, such as kedama01_1.png and kedama_rare_1.png,
        // because the variants of one cat may share a colour.
        if (name.back() != 'g' || name.find("_1.") == std::string::npos) continue;
        double coverage = 0.0;
        const Colour c = meanColour(frameRect(name), coverage);
        for (const auto& [other, o] : seen) {
            // Sum of the three channel differences: (200,180,160) against (205,184,162) gives 5 +
            // 4 + 2 = 11, which is too close. Comparing only with the frames already seen checks
            // each pair once.
            const double distance = std::abs(c.r - o.r) + std::abs(c.g - o.g) + std::abs(c.b - o.b);
            EXPECT_GT(distance, 12.0) << name << " looks like " << other;
        }
        seen[name] = c;
    }
    // Strong red and green with weak blue is a golden yellow on the 0 to 255 scale. The rare frame
    // comes last in the names, so the loop has already compared it with all 15 cats.
    const Colour gold = seen.at("kedama_rare_1.png");
    EXPECT_GT(gold.r, 200.0);
    EXPECT_GT(gold.g, 150.0);
    EXPECT_LT(gold.b, 120.0);
}

} // namespace
