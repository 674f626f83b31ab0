// velune-layout-preview: shows a layout file as the game would, with no
// window. Loads the layout (and its timeline when asked to play one), runs
// the frames of the given time and writes the result to a PNG.

#include "engine/core/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/SceneDrawer.h"
#include "util/NumberDisplay.h"
#include "util/StringUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The limits and defaults are written out by hand here, while the refusals in parseArguments take
// their limits from the constants below, so a changed limit needs an edit in both places.
const char* const kUsage =
    "usage: velune-layout-preview LAYOUT -o OUT.png [options]\n"
    "\n"
    "Loads a layout file (a .csb name below the data folder, e.g. cs/common/cat05.csb),\n"
    "optionally plays one of its animations, and writes what it shows to a PNG.\n"
    "\n"
    "  -o, --output FILE     the PNG to write (required)\n"
    "  -d, --data DIR        a data folder to look names up in (repeatable; default: data)\n"
    "  -a, --animation NAME  play this animation of the layout's timeline\n"
    "  -t, --time SECONDS    how long to play it before the picture (0 to 3600, default 0)\n"
    "  -l, --loop            play the animation looping\n"
    "      --size WxH        pixels of the picture (up to 8192x8192, default 720x1280)\n"
    "      --design WxH      design resolution (default 720x1280)\n"
    "      --number DIGITS   also show the number display (up to 40 digits; digit sheet\n"
    "                        image/ui/number/digits.plist) over the layout: the\n"
    "                        digits with commas, centred, and zero-filled to 12\n"
    "                        places, aligned right, below it\n"
    "  -h, --help            this text\n"
    "\n"
    "Errors in the layout are printed with file, line and node; the exit status is 1.\n";

// The values here are the defaults. An empty animation or number means it was not asked for, and
// empty dataDirs lets preview fall back to "data/", so a given folder replaces the default instead
// of adding to it.
struct Options {
    std::string layout;
    std::string output;
    std::vector<std::string> dataDirs;
    std::string animation;
    double seconds = 0;
    bool loop = false;
    int width = 720, height = 1280;
    float designWidth = 720, designHeight = 1280;
    std::string number;
};

// What the previewer takes: a picture a PNG and memory can hold, a time it
// plays through in seconds, a number the display has room for.
constexpr double kMaxSeconds = 3600;
constexpr float kMaxSide = 8192;
constexpr std::size_t kMaxDigits = 40;

bool parseSize(const std::string& text, float& w, float& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    w = std::strtof(text.c_str(), &end);
    // The first number must end exactly at the x. This also refuses "0x10", which strtof reads
    // whole as a hexadecimal 16.
    if (end != text.c_str() + x) return false;
    h = std::strtof(text.c_str() + x + 1, &end);
    // The ranges catch what the end check lets through: "720x" reads a height of 0, "inf" is over
    // the limit, and "nan" fails each comparison. Since w and h are written even when the answer
    // is false, callers must not use them then.
    return *end == '\0' && w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide;
}

// A number of seconds from 0 to kMaxSeconds (strtod takes "inf" and "nan" too).
bool parseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    // strtod reads an empty text as 0 and stops at its end, so without the empty check it would
    // pass for zero seconds.
    return !text.empty() && *end == '\0' && seconds >= 0 && seconds <= kMaxSeconds;
}

// With help false and error empty, the options are complete and can be used.
struct Parsed {
    bool help = false;
    std::string error; // why the arguments are refused, empty when they are not
};

Parsed parseArguments(int argc, char** argv, Options& options) {
    const auto refuse = [](const std::string& why) { return Parsed{false, why}; };
    const std::string side = std::to_string(static_cast<int>(kMaxSide));
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string v;
        const bool hasValue = i + 1 < argc;
        // Help wins over whatever follows it, but a bad argument before it is refused first, and
        // "-o -h" takes "-h" as the file name.
        if (arg == "-h" || arg == "--help") return Parsed{true, ""};
        constexpr std::string_view kTakingValues[] = {"-o", "--output", "-d", "--data", "-a", "--animation",
                                                      "-t", "--time", "--size", "--number", "--design"};
        // The value is fetched here for the whole chain below, and ++i keeps the loop from reading
        // it as an argument. A new option with a value must be listed here as well, or its branch
        // sees an empty v.
        if (std::find(std::begin(kTakingValues), std::end(kTakingValues), arg) != std::end(kTakingValues)) {
            if (!hasValue) return refuse(arg + " needs a value");
            v = argv[++i];
        }
        if (arg == "-o" || arg == "--output") {
            options.output = v;
        } else if (arg == "-d" || arg == "--data") {
            if (v.empty()) return refuse(arg + " needs a folder");
            // The folder gets a closing slash like the default "data/"; back() relies on the check
            // for an empty value above.
            options.dataDirs.push_back(v.back() == '/' ? v : v + "/");
        } else if (arg == "-a" || arg == "--animation") {
            options.animation = v;
        } else if (arg == "-t" || arg == "--time") {
            if (!parseSeconds(v, options.seconds)) {
                return refuse(arg + " takes seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) +
                              ", not \"" + v + "\"");
            }
        } else if (arg == "-l" || arg == "--loop") {
            options.loop = true;
        } else if (arg == "--size") {
            float w = 0, h = 0;
            if (!parseSize(v, w, h)) return refuse("--size takes WxH from 1x1 to " + side + "x" + side + ", not \"" + v + "\"");
            // parseSize lets fractions through and the cast cuts them off, so 720.9x1280 makes a
            // picture 720 wide; the minimum of 1 keeps both sides above zero.
            options.width = static_cast<int>(w);
            options.height = static_cast<int>(h);
        } else if (arg == "--number") {
            // The number stays text throughout, since 40 digits fit no built-in integer.
            if (v.empty() || v.size() > kMaxDigits || v.find_first_not_of("0123456789") != std::string::npos) {
                return refuse("--number takes 1 to " + std::to_string(kMaxDigits) + " digits, not \"" + v + "\"");
            }
            options.number = v;
        } else if (arg == "--design") {
            if (!parseSize(v, options.designWidth, options.designHeight)) {
                return refuse("--design takes WxH from 1x1 to " + side + "x" + side + ", not \"" + v + "\"");
            }
        } else if (arg.starts_with("-")) {
            // Anything else with a leading dash stops here, so a mistyped option is not taken for
            // the layout's name.
            return refuse("unknown option " + arg);
        } else if (options.layout.empty()) {
            options.layout = arg;
        } else {
            return refuse("one layout at a time (" + options.layout + " and " + arg + ")");
        }
    }
    // Checked only after the loop, because the layout and the options may come in any order.
    if (options.layout.empty()) return refuse("no layout named");
    if (options.output.empty()) return refuse("no output named (-o OUT.png)");
    return {};
}

// The number display as a content author sees it: the value grouped with
// commas in the middle of the screen, and zero-filled below it.
bool addNumberDisplays(engine::Node& scene, const std::string& digits, engine::Vec2 centre) {
    const char* const sheet = "image/ui/number/digits.plist";
    const char* const texture = "image/ui/number/digits.png";
    const std::string grouped = util::toCommaValueStr(digits);
    auto shown = engine::makeRef<util::NumberDisplay>();
    // The places must count the commas as well: 1234567 is shown as "1,234,567" and needs 9, and
    // 40 digits need 53.
    if (!shown->setup(sheet, texture, "digit", static_cast<int>(grouped.size()))) return false;
    shown->setHorizontalAlign(util::NumberDisplay::kHorizontalAlignCenter);
    shown->setPosition(centre);
    shown->setValue(grouped);
    scene.addChild(shown);
    auto filled = engine::makeRef<util::NumberDisplay>();
    if (!filled->setup(sheet, texture, "digit", 12)) return false;
    filled->setZeroFill(true);
    filled->setSpacingOffset(-4);
    // Twelve places have eleven steps between them, and 5.5 widths is half of that, which moves
    // the right-aligned row about its middle; the -100 sets it below the first display.
    filled->setPosition(centre + engine::Vec2(filled->getSpriteSize().width * 5.5f, -100));
    filled->setValue(digits);
    scene.addChild(filled);
    return true;
}

int preview(const Options& options) {
    engine::FileUtils::instance().setSearchPaths(options.dataDirs.empty() ? std::vector<std::string>{"data/"}
                                                                          : options.dataDirs);
    engine::Director& director = engine::Director::instance();
    director.setDesignResolutionSize(options.designWidth, options.designHeight);
    auto scene = engine::Scene::create();
    director.runWithScene(scene);
    director.tick(0);

    auto root = engine::LayoutReader::createNode(options.layout);
    if (!root) return 1;
    scene->addChild(root);
    if (!options.animation.empty()) {
        auto timeline = engine::LayoutReader::createTimeline(options.layout);
        if (!timeline) return 1;
        // The timeline is attached to the layout's root before the animation is started, and the
        // ticks below then move it on. Without an animation name this block is skipped, so the
        // time option has no effect.
        root->runAction(timeline);
        if (!timeline->play(options.animation, options.loop)) return 1;
        const float frame = 1.0f / 60;
        // Steps of a 60th of a second, the last one cut to what is left: 0.04 s runs two full
        // frames and one of about 0.0067 s. The 1e-9 keeps rounding in the sum from adding a tiny
        // extra frame, and zero seconds run none.
        for (double t = 0; t + 1e-9 < options.seconds; t += frame) {
            director.tick(static_cast<float>(std::min<double>(frame, options.seconds - t)));
        }
        std::printf("%s: animation \"%s\" at frame %d of %d..%d\n", options.layout.c_str(), options.animation.c_str(),
                    timeline->getCurrentFrame(), timeline->getStartFrame(), timeline->getEndFrame());
    }
    // Added after the frames have run and after the layout, so the digits take no part in the
    // animation and come later among the scene's children.
    if (!options.number.empty() &&
        !addNumberDisplays(*scene, options.number, {options.designWidth / 2, options.designHeight / 2})) {
        return 1;
    }
    const bool ok = engine::SceneDrawer::renderToPNG(*scene, options.width, options.height, options.designWidth,
                                                     options.designHeight, options.output);
    // The result is already held in ok, so the director is reset whether or not the picture was
    // written.
    director.reset();
    if (ok) std::printf("wrote %s (%dx%d)\n", options.output.c_str(), options.width, options.height);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    const Parsed parsed = parseArguments(argc, argv, options);
    // Help that was asked for goes to standard output with status 0; a refusal goes to standard
    // error with status 1, before anything is loaded.
    if (parsed.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velune-layout-preview: %s\n\n%s", parsed.error.c_str(), kUsage);
        return 1;
    }
    return preview(options);
}
