/*
 * Opens fonts on demand and hands them out as chains: the named font first, then the fallbacks.
 * The cache owns the opened fonts and the chains only borrow them, so a chain must not be used
 * after removeAll(). Files that fail to open are remembered and not tried again until then.
 */
#include "engine/render/FontCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/GlyphCache.h"

#include <SDL_ttf.h>

#include <filesystem>

namespace engine {

TTF_Font* FontChain::fontFor(char32_t codePoint) const {
    for (TTF_Font* font : fonts_) {
        if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint))) return font;
    }
    // Null when the chain is empty.
    return primary();
}

bool FontChain::provides(char32_t codePoint) const {
    for (TTF_Font* font : fonts_) {
        if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint))) return true;
    }
    return false;
}

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() : fallbacks_(defaultFallbackFonts()) {}

FontCache::~FontCache() { removeAll(); }

std::vector<std::string> FontCache::defaultFallbackFonts() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    };
    for (const char* path : kCandidates) {
        // The error_code overload keeps an unreadable path from throwing; it simply counts as
        // absent.
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) return {path};
    }
    return {};
}

TTF_Font* FontCache::open(const std::string& path, int size, int outline) {
    // The outline is part of the key because it is a setting of the opened font itself: one shared
    // font could not serve two widths.
    const auto key = std::make_tuple(path, size, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Failure is kept by path alone, so a file that failed at one size is not tried at another.
    if (failed_.count(path) != 0) return nullptr;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        logError(std::string("cannot start the font library: ") + TTF_GetError());
        // Not entered in failed_, so the next call tries to start the library again.
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (font == nullptr) {
        logError("font " + path + " does not open: " + TTF_GetError());
        failed_.insert(path);
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, font);
    return font;
}

FontChain FontCache::chain(const std::string& fontName, int size, int outline) {
    std::vector<TTF_Font*> fonts;
    if (!fontName.empty()) {
        const std::string path = FileUtils::instance().fullPathForFilename(fontName);
        if (path.empty()) {
            // insert() reports true only the first time, which limits the message to one per name.
            if (failed_.insert(fontName).second) logError("font not found: " + fontName);
        } else if (TTF_Font* font = open(path, size, outline)) {
            fonts.push_back(font);
        }
    }
    for (const auto& fallback : fallbacks_) {
        if (TTF_Font* font = open(fallback, size, outline)) fonts.push_back(font);
    }
    return FontChain(std::move(fonts));
}

void FontCache::removeAll() {
    // The glyph cache is emptied while the fonts are still open, before the handles become
    // invalid.
    GlyphCache::instance().removeAll();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    failed_.clear();
    ++generation_;
}

} // namespace engine
