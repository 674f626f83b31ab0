#pragma once
// A picture in memory. The pixels live in an SDL surface, so sizes are known
// and pictures can be read with no renderer at all; the GPU (or software)
// copy is made on first draw, for whichever renderer draws it.

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Pixels are kept as ARGB8888: SDL's software renderer blits that
    // format to itself with its fast blitters, where 32-bit RGBA takes the
    // generic slow one.
    static constexpr std::uint32_t kPixelFormat = 0x16362004u;  // SDL_PIXELFORMAT_ARGB8888

    // Takes ownership of the surface (converted to kPixelFormat). Empty when
    // the surface is null.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
    // A picture of a known size whose file is decoded the first time its
    // pixels are needed (surface, isOpaque, sdlTexture). A file that then
    // does not decode to that size is one log line and a clear picture.
    static std::shared_ptr<Texture> decodedWhenNeeded(std::string path, std::string name, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Every pixel fully opaque: drawn at full opacity it needs no blending.
    bool isOpaque() const { return decoded().opaque_; }
    SDL_Surface* surface() const { return decoded().surface_; }
    // Unique for the life of the process, unlike the address, which a new
    // texture may take over from a freed one.
    std::uint64_t serial() const { return serial_; }

    // The renderer's copy, made on first use; null (logged once) on failure.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer);

    // Drops every copy made for a renderer that is about to go away.
    static void releaseAllFor(SDL_Renderer* renderer);

private:
    Texture(SDL_Surface* surface, std::string name);
    Texture(std::string path, std::string name, int width, int height);
    void adopt(SDL_Surface* surface) const;
    const Texture& decoded() const {
        if (!pendingPath_.empty()) decode();
        return *this;
    }
    void decode() const;
    void releaseCopy();

    // The pixels are decoded on first need: both are set then.
    mutable SDL_Surface* surface_ = nullptr;
    mutable bool opaque_ = false;
    mutable std::string pendingPath_; // the file still to decode
    SDL_Texture* copy_ = nullptr;
    SDL_Renderer* copyOwner_ = nullptr;
    bool copyFailed_ = false;
    std::uint64_t serial_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
};

} // namespace engine
