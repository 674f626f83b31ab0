#pragma once
// Opened fonts by file, size and outline width, and the fallback fonts that
// fill in glyphs the game's own font lacks (Japanese and Chinese text must
// never show boxes).

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The fonts a text is drawn with, in order of preference.
class FontChain {
public:
    explicit FontChain(std::vector<TTF_Font*> fonts) : fonts_(std::move(fonts)) {}
    bool empty() const { return fonts_.empty(); }
    TTF_Font* primary() const { return fonts_.empty() ? nullptr : fonts_.front(); }
    // The first font that has the glyph; the primary when none has it.
    TTF_Font* fontFor(char32_t codePoint) const;
    bool provides(char32_t codePoint) const;
    const std::vector<TTF_Font*>& fonts() const { return fonts_; }

private:
    std::vector<TTF_Font*> fonts_;
};

class FontCache {
public:
    static FontCache& instance();
    ~FontCache();

    // The chain for a content font name: that font (when it opens) then the
    // fallback fonts. A font that does not open is logged once.
    FontChain chain(const std::string& fontName, int size, int outline = 0);

    // Replaces the fallback font files (real paths). By default the Debian
    // Noto Sans CJK font.
    void setFallbackFonts(std::vector<std::string> paths) {
        fallbacks_ = std::move(paths);
        ++generation_;
    }
    const std::vector<std::string>& fallbackFonts() const { return fallbacks_; }
    static std::vector<std::string> defaultFallbackFonts();

    void removeAll();
    // Changes whenever fonts are dropped or other fallbacks are named: a
    // layout kept from before may place glyphs of fonts that are gone.
    unsigned long generation() const { return generation_; }

private:
    FontCache();
    TTF_Font* open(const std::string& path, int size, int outline);

    std::vector<std::string> fallbacks_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::set<std::string> failed_;
    unsigned long generation_ = 0;
};

} // namespace engine
