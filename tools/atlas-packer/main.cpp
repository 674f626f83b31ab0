// atlas-packer [--padding N] [--max-size N] OUT.plist IMAGE.png...
// Packs the images into OUT.png beside OUT.plist; each frame is named by
// its image's file name. Format in docs/atlas-format.md.

#include "AtlasWriter.h"
#include "ShelfPacker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Options {
    int padding = 2;
    int maxSide = 4096;
    std::string plist;
    std::vector<std::string> images;
};

// The first argument that is not an option with its value is the property list; later ones are
// images. Options may stand anywhere, and a repeated one overrides the earlier value.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--padding" || arg == "--max-size") && i + 1 < argc) {
            const int v = std::atoi(argv[++i]);
            (arg == "--padding" ? o.padding : o.maxSide) = v;
        } else if (o.plist.empty()) {
            o.plist = arg;
        } else {
            o.images.push_back(arg);
        }
    }
    return !o.plist.empty() && !o.images.empty() && o.padding >= 0 && o.maxSide > 0;
}

std::string frameName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Frame names must be unique before anything is read.
bool namesAreUnique(const Options& o) {
    // Only the file name counts, since it becomes the frame's key: a/cat.png and b/cat.png clash.
    std::set<std::string> names;
    for (const auto& path : o.images) {
        if (!names.insert(frameName(path)).second) {
            std::cerr << "atlas-packer: two images are named " << frameName(path) << "\n";
            return false;
        }
    }
    return true;
}

// Reads every image as RGBA; fails on the first unreadable one.
bool loadImages(const Options& o, std::vector<SurfacePtr>& surfaces, std::vector<AtlasFrame>& frames) {
    for (const auto& path : o.images) {
        SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
        if (!loaded) {
            std::cerr << "atlas-packer: cannot read " << path << ": " << IMG_GetError() << "\n";
            return false;
        }
        // Bringing all images to one pixel format lets them be copied to the sheet alike. The
        // surface as loaded is freed at the end of each round.
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        if (!rgba) return false;
        SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE); // copy alpha as it is
        // frames and surfaces grow together, so index i means the same image in both. The position
        // stays 0 until packing.
        frames.push_back({frameName(path), PackRect{rgba->w, rgba->h}});
        surfaces.push_back(std::move(rgba));
    }
    return true;
}

// Packs, draws, then writes the PNG and last the property list, so a failed PNG leaves the list
// unwritten.
bool writeAtlas(const Options& o, const std::vector<SurfacePtr>& surfaces, std::vector<AtlasFrame>& frames) {
    std::vector<PackRect> rects;
    // packShelves sorts a list of indices, not the rectangles, so rects[i] still belongs to
    // frames[i] afterwards.
    for (const auto& f : frames) rects.push_back(f.rect);
    const auto size = packShelves(rects, o.padding, o.maxSide);
    if (!size) {
        std::cerr << "atlas-packer: the images do not fit in " << o.maxSide << " x " << o.maxSide << "\n";
        return false;
    }
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, size->w, size->h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!sheet) return false;
    // Zero in all four channels makes the padding and unused areas transparent.
    SDL_FillRect(sheet.get(), nullptr, 0);
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].rect = rects[i];
        // SDL writes the clipped area back into the target rectangle, so the blit gets its own
        // copy.
        SDL_Rect at{rects[i].x, rects[i].y, rects[i].w, rects[i].h};
        SDL_BlitSurface(surfaces[i].get(), nullptr, sheet.get(), &at);
    }
    const std::filesystem::path plistPath(o.plist);
    // "out/cats.plist" gives "out/cats.png". The list stores just the file name, so the two files
    // can be moved together.
    const std::filesystem::path texturePath = std::filesystem::path(plistPath).replace_extension(".png");
    if (IMG_SavePNG(sheet.get(), texturePath.c_str()) != 0) {
        std::cerr << "atlas-packer: cannot write " << texturePath << ": " << IMG_GetError() << "\n";
        return false;
    }
    std::ofstream out(plistPath, std::ios::trunc);
    out << atlasPropertyList(frames, *size, texturePath.filename().string());
    // Flushing here brings out a failed open or write while it can still be reported; the
    // destructor would hide it.
    if (!out.flush()) {
        std::cerr << "atlas-packer: cannot write " << plistPath << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseArgs(argc, argv, options)) {
        std::cerr << "usage: atlas-packer [--padding N] [--max-size N] OUT.plist IMAGE.png...\n";
        return 2;
    }
    IMG_Init(IMG_INIT_PNG);
    std::vector<SurfacePtr> surfaces;
    std::vector<AtlasFrame> frames;
    // Each step runs only if the one before succeeded, so nothing is written when a name clashes
    // or an image cannot be read.
    const bool ok = namesAreUnique(options) && loadImages(options, surfaces, frames) && writeAtlas(options, surfaces, frames);
    // The surfaces must be freed before SDL shuts down; left to the end of main, they would
    // outlive it.
    surfaces.clear();
    IMG_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}
