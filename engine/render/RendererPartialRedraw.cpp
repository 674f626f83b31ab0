// The Renderer's partial redraws (what a recorded frame draws again, how a
// window shows it) and the frozen pictures they keep; the rest of the class
// is in Renderer.cpp.

#include "engine/render/Renderer.h"

#include "engine/render/SoftwarePictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace engine {

// [SECTION] Partial redraws

bool Renderer::drawsPartially() const {
    return software_ && pictures_ && shortcuts().partialRedraw && shortcuts().scaledPictureCache;
}

namespace {
bool sameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}
} // namespace

// The recorded calls drawn where the frame differs from the last one drawn
// (all of it for the first frame, after a resize or when asked), then
// remembered for the next.
void Renderer::finishRecordedFrame() {
    recording_ = false;
    std::vector<DrawnCall> calls;
    calls.reserve(recorded_.items().size());
    for (const DrawItem& item : recorded_.items()) calls.push_back({item.hash, item.bounds, item.clipExact});
    const Redraw redraw = whatToRedraw(calls);
    std::unordered_set<std::uint64_t> before;
    before.reserve(drawn_.size());
    for (const DrawnCall& call : drawn_) before.insert(call.hash);
    callStayed_.assign(calls.size(), false);
    if (!redraw.whole || drawnValid_) {
        for (std::size_t i = 0; i < calls.size(); ++i) callStayed_[i] = before.count(calls[i].hash) != 0;
    }
    // The longest run of first calls drawn alike in this frame and the two
    // before: kept as pixels when the frame is drawn whole, or when much of
    // it is drawn again frame after frame (a page scrolling over a still
    // room), which then costs one whole frame.
    std::size_t stayedNow = 0;
    while (stayedNow < calls.size() && callStayed_[stayedNow]) ++stayedNow;
    const std::size_t stillBottom = std::min(stayedNow, stayedBefore_);
    stayedBefore_ = stayedNow;
    const std::size_t fromBottom = usableBottom(calls);
    long long dirtyPixels = 0;
    for (const SDL_Rect& r : redraw.rects) dirtyPixels += static_cast<long long>(r.w) * r.h;
    const bool busy = redraw.whole || static_cast<double>(dirtyPixels) >=
                                          kBusyShare * static_cast<double>(pixelWidth_) * pixelHeight_;
    busyFrames_ = busy ? busyFrames_ + 1 : 0;
    std::size_t keepBottomAt = 0;
    if (stillBottom > fromBottom && stillBottom >= kLeastBottom && directFrame() != nullptr &&
        (redraw.whole || busyFrames_ >= 2)) {
        keepBottomAt = stillBottom;  // drawn whole, shown where it changed
    }
    std::vector<SDL_Rect> toDraw = redraw.rects;
    if (showRedraws_ && !redraw.whole && !tinted_.empty()) {
        toDraw.insert(toDraw.end(), tinted_.begin(), tinted_.end());
        toDraw = FrameDiff::merged(std::move(toDraw));
    }
    if (redraw.whole || keepBottomAt > 0) {
        replay(std::nullopt, fromBottom, keepBottomAt);
    } else {
        for (const SDL_Rect& rect : toDraw) replay(rect, fromBottom, 0);
    }
    if (showRedraws_) tintRedrawn(redraw);
    lastRedraw_ = redraw;
    if (redraw.whole) {
        unshown_.whole = true;
    } else {
        unshown_.rects.insert(unshown_.rects.end(), toDraw.begin(), toDraw.end());
    }
    drawn_ = std::move(calls);
    drawnValid_ = true;
    drawnWidth_ = pixelWidth_;
    drawnHeight_ = pixelHeight_;
    drawnClear_ = clearColor_;
    recorded_.clear();
    sceneClipped_ = false;
    applyClip(std::nullopt);
}

Redraw Renderer::whatToRedraw(const std::vector<DrawnCall>& calls) {
    const bool sameFrame = drawnValid_ && drawnWidth_ == pixelWidth_ && drawnHeight_ == pixelHeight_ &&
                           drawnClear_.r == clearColor_.r && drawnClear_.g == clearColor_.g &&
                           drawnClear_.b == clearColor_.b && drawnClear_.a == clearColor_.a;
    if (!sameFrame || redrawAll_) {
        redrawAll_ = false;
        Redraw whole;
        whole.whole = true;
        return whole;
    }
    return FrameDiff::between(drawn_, calls, pixelWidth_, pixelHeight_);
}

// Draws the recorded calls that reach `dirty`, clipped to it (every call,
// unclipped, for none): the clear, then the calls in their order; or the
// kept bottom's pixels there, then the calls after the first `fromBottom`.
// With `keepBottomAt`, the frame's pixels once that many calls are drawn
// are kept as the new bottom.
void Renderer::replay(const std::optional<SDL_Rect>& dirty, std::size_t fromBottom, std::size_t keepBottomAt) {
    replaying_ = true;
    dirtyClip_ = dirty;
    clearPending_ = true;
    sceneClipped_ = false;
    applyClip(dirty);
    if (fromBottom > 0) {
        copyBottom(dirty);
        clearPending_ = false;
    }
    const auto& items = recorded_.items();
    for (std::size_t i = fromBottom; i < items.size(); ++i) {
        if (keepBottomAt > 0 && i == keepBottomAt) keepBottom(i);
        const DrawItem& item = items[i];
        if (item.bounds.w <= 0 || item.bounds.h <= 0) continue;
        if (dirty && !SDL_HasIntersection(&item.bounds, &*dirty)) continue;
        std::optional<SDL_Rect> clip = item.clip;
        if (dirty) {
            SDL_Rect both{0, 0, 0, 0};
            if (clip && !SDL_IntersectRect(&*clip, &*dirty, &both)) continue;
            clip = clip ? both : *dirty;
        }
        if (!sameRect(clip, activeClip_)) {
            flushBatch();
            applyClip(clip);
        }
        sceneClipped_ = item.clip.has_value();
        drawingStayed_ = callStayed_[i];
        drawPixels(item.texture.get(), recorded_.vertices(item), item.vertexCount, recorded_.indices(item),
                   item.indexCount);
    }
    if (keepBottomAt > 0 && keepBottomAt >= items.size()) keepBottom(items.size());
    flushBatch();
    replaying_ = false;
    dirtyClip_.reset();
}

// [SECTION] The still bottom
// Copied unblended, the kept pixels are the very pixels those calls gave:
// whatever comes after them is drawn over them as it would be over the calls.

// How many first calls of the frame the kept bottom shows (0 when it shows
// others, or cannot be copied into this frame: it then goes).
std::size_t Renderer::usableBottom(const std::vector<DrawnCall>& calls) {
    if (bottomCalls_.empty()) return 0;
    const SDL_Surface* frame = directFrame();
    const bool fits = bottomPixels_ != nullptr && frame != nullptr && bottomPixels_->w == frame->w &&
                      bottomPixels_->h == frame->h && bottomPixels_->format->format == frame->format->format &&
                      bottomClear_.r == clearColor_.r && bottomClear_.g == clearColor_.g &&
                      bottomClear_.b == clearColor_.b && bottomClear_.a == clearColor_.a;
    bool same = fits && calls.size() >= bottomCalls_.size();
    for (std::size_t i = 0; same && i < bottomCalls_.size(); ++i) same = calls[i].hash == bottomCalls_[i];
    if (!same) {
        dropBottom();
        return 0;
    }
    return bottomCalls_.size();
}

void Renderer::keepBottom(std::size_t calls) {
    SDL_Surface* frame = directFrame();
    flushBatch();
    if (frame == nullptr || SDL_RenderFlush(renderer_) != 0) return;
    if (bottomPixels_ == nullptr || bottomPixels_->w != frame->w || bottomPixels_->h != frame->h ||
        bottomPixels_->format->format != frame->format->format) {
        dropBottom();
        bottomPixels_ = SDL_CreateRGBSurfaceWithFormat(0, frame->w, frame->h, 32, frame->format->format);
        if (bottomPixels_ == nullptr) return;
    }
    for (int y = 0; y < frame->h; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(bottomPixels_->pixels) + static_cast<std::ptrdiff_t>(y) * bottomPixels_->pitch,
                    static_cast<const std::uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch,
                    static_cast<std::size_t>(frame->w) * 4);
    }
    bottomCalls_.clear();
    for (std::size_t i = 0; i < calls; ++i) bottomCalls_.push_back(recorded_.items()[i].hash);
    bottomClear_ = clearColor_;
}

void Renderer::copyBottom(const std::optional<SDL_Rect>& dirty) {
    SDL_Surface* frame = directFrame();
    SDL_Rect area{0, 0, pixelWidth_, pixelHeight_};
    if (frame == nullptr || bottomPixels_ == nullptr || (dirty && !SDL_IntersectRect(&*dirty, &area, &area))) return;
    if (SDL_RenderFlush(renderer_) != 0) return;
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch + area.x * 4,
                    static_cast<const std::uint8_t*>(bottomPixels_->pixels) +
                        static_cast<std::ptrdiff_t>(y) * bottomPixels_->pitch + area.x * 4,
                    static_cast<std::size_t>(area.w) * 4);
    }
}

void Renderer::dropBottom() {
    if (bottomPixels_ != nullptr) SDL_FreeSurface(bottomPixels_);
    bottomPixels_ = nullptr;
    bottomCalls_.clear();
}

// A translucent colour over each place drawn again, another each frame so
// that consecutive redraws of one place can be told apart; the next frame
// draws those places again without it.
void Renderer::tintRedrawn(const Redraw& redrawn) {
    static constexpr Color4B kTints[3] = {{255, 0, 160, 70}, {0, 200, 255, 70}, {255, 200, 0, 70}};
    const Color4B tint = kTints[tintRound_++ % 3];
    tinted_ = redrawn.whole ? std::vector<SDL_Rect>{SDL_Rect{0, 0, pixelWidth_, pixelHeight_}} : redrawn.rects;
    applyClip(std::nullopt);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    for (const SDL_Rect& rect : tinted_) SDL_RenderFillRect(renderer_, &rect);
}

// A window shows the frame: all of it, or only the places drawn since it
// was last shown.
void Renderer::present() {
    if (target_ != nullptr) {
        unshown_ = Redraw{};
        return;
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (!drawsPartially() || unshown_.whole || window == nullptr) {
        SDL_RenderPresent(renderer_);
    } else if (!unshown_.rects.empty()) {
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window, unshown_.rects.data(), static_cast<int>(unshown_.rects.size()));
    }
    unshown_ = Redraw{};
}

// [SECTION] Frozen pictures

bool Renderer::beginFreezing() {
    if (!recording_ || freezingFrom_) return false;
    freezingFrom_ = recorded_.items().size();
    return true;
}

std::unique_ptr<FrozenPicture> Renderer::endFreezing() {
    if (!freezingFrom_) return nullptr;
    auto frozen = std::make_unique<FrozenCalls>();
    frozen->renderer = this;
    frozen->frameW = pixelWidth_;
    frozen->frameH = pixelHeight_;
    frozen->calls.append(recorded_, *freezingFrom_, recorded_.items().size());
    freezingFrom_.reset();
    return frozen;
}

bool Renderer::drawFrozen(const FrozenPicture& picture) {
    const auto* frozen = dynamic_cast<const FrozenCalls*>(&picture);
    if (frozen == nullptr || frozen->renderer != this || frozen->frameW != pixelWidth_ ||
        frozen->frameH != pixelHeight_ || freezingFrom_) {
        return false;
    }
    if (fingerprinting_) {
        for (const DrawItem& item : frozen->calls.items()) hash(&item.hash, sizeof item.hash);
        return true;
    }
    if (!recording_) return false;
    recorded_.append(frozen->calls, 0, frozen->calls.items().size());
    return true;
}

} // namespace engine
