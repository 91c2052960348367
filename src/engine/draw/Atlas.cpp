/*
 * Keeps rasters on textures and finds them again by key. A caller tries Find first and calls Add
 * on a miss; small rasters are packed in shelves on one shared page, while large ones get a
 * texture each. A full page is emptied and refilled within the frame, and BeginFrame, which must
 * run before the frame's drawing, enlarges it if that happens too often. Both ways of starting
 * over forget the shared entries, so a Region should be looked up anew rather than kept.
 */
#include "engine/draw/Atlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kLargestShared = 640;
constexpr int kShelfStep = 8;
constexpr std::int64_t kFramesToKeep = 300;

} // namespace

size_t Atlas::Hash::operator()(const RasterKey& key) const {
    size_t hash = std::hash<const void*>{}(key.source);
    for (const int part : {key.a, key.b, key.c})
        hash = hash * 1000003 + static_cast<size_t>(part);
    return hash;
}

const Region* Atlas::Find(const RasterKey& key) {
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return nullptr;
    // Marks the entry as drawn in this frame, which is what the clean-up in BeginFrame goes by.
    found->second.lastUsed = m_frame;
    return &found->second.region;
}

Region Atlas::Add(const RasterKey& key, const Raster& raster, const std::function<void()>& beforeReuse) {
    const Size size = raster.image.size;
    Entry entry{{nullptr, {Vec2(0), Vec2(1)}, size, raster.bearing}, nullptr, m_frame};
    if (size.x > kLargestShared || size.y > kLargestShared) {
        entry.ownTexture = m_renderer.MakeTexture(size);
        entry.ownTexture->Write(Size(0), raster.image);
        entry.region.texture = entry.ownTexture.get();
    } else if (!raster.image.IsEmpty()) {
        // A border of repeated pixels keeps filtering from reaching the neighbours.
        const Image padded = raster.image.Cropped(Size(-1), size + 2);
        std::optional<Size> corner = Allocate(padded.size);
        if (!corner) {
            // The caller must finish what it has queued from the page first, as the writes that
            // follow go over the same pixels.
            beforeReuse();
            // True when the previous overflow was in this frame or the one before, so that one
            // page cannot hold what a frame needs. The initial -2 keeps an overflow in frame 0
            // from counting.
            m_tooSmall = m_frame - std::exchange(m_lastOverflow, m_frame) <= 1;
            StartOver();
            // This succeeds on the emptied page: a padded side is at most 642, and the page is at
            // least 2048.
            corner = Allocate(padded.size);
        }
        m_page->Write(*corner, padded);
        entry.region.texture = m_page.get();
        // Skips the border, so the region covers only the picture's own pixels.
        entry.region.uv = Rect::At(Vec2(*corner + 1) / Vec2(m_side), Vec2(size) / Vec2(m_side));
    }
    return (m_entries[key] = std::move(entry)).region;
}

std::optional<Size> Atlas::Allocate(Size size) {
    if (!m_page)
        m_page = m_renderer.MakeTexture(Size(m_side));
    // Rounded up to a multiple of 8, so that nearly equal heights share a shelf: 21 becomes 24.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + size.x <= m_side)
            return Size(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (top + height > m_side)
        return std::nullopt;
    m_shelves.push_back({top, height, size.x});
    return Size(0, top);
}

void Atlas::StartOver() {
    m_shelves.clear();
    // Large pictures stay, since their pixels are not on the page.
    std::erase_if(m_entries, [](const auto& each) { return !each.second.ownTexture; });
}

void Atlas::BeginFrame() {
    if (std::exchange(m_tooSmall, false) && m_side < kLargestSide) {
        m_side *= 2;
        // Allocate makes the page anew at the doubled side when it is next needed.
        m_page.reset();
        StartOver();
    }
    if (++m_frame % 8 == 0) {
        // Resizing the window leaves a picture behind at every size that it passed through.
        std::unordered_map<const void*, std::int64_t> newest;
        for (const auto& [key, entry] : m_entries) {
            if (entry.ownTexture)
                newest[key.source] = std::max(newest[key.source], entry.lastUsed);
        }
        // A large picture goes after 300 frames without use, or as soon as another size of the
        // same source was drawn more recently. Sizes last drawn in the same frame all stay.
        std::erase_if(m_entries, [&](const auto& each) {
            const auto& [key, entry] = each;
            return entry.ownTexture &&
                   (m_frame - entry.lastUsed > kFramesToKeep || entry.lastUsed < newest[key.source]);
        });
    }
}

} // namespace engine
