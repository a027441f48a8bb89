#pragma once
// Internal to the view layer: the recorded drawing of a layer and the hooks between Layer and
// the renderer. Not for pages.

#include <functional>
#include <memory>

#include "Graphics/Geometry.h"

namespace gfx {
class Context;
}

namespace ui {

class Layer;

// What a layer's drawing code drew, as vector drawing (a Cairo recording) or as a bitmap, made in
// the layer's bounds coordinates at `scale` pixels per point.
struct LayerBackingStore;

// Runs `draw` into a fresh recording of `bounds` at `scale` (user space = the bounds, clipped to
// them). Null when it drew nothing (or the bounds are empty). `previous`, the recording of the
// layer's last display, is answered instead when the new drawing paints exactly what it painted
// for the same bounds and scale, so that the pixels renders kept of it stay (see Render.cpp).
std::shared_ptr<LayerBackingStore> recordDrawing(const gfx::Rect& bounds, double scale,
                                                 const std::function<void(gfx::Context&)>& draw,
                                                 std::shared_ptr<LayerBackingStore> previous = nullptr);
// Runs `draw` into a transparent bitmap of `bounds` at `scale` (pixels enough to cover them; user
// space = the bounds, clipped to them). `reuse`, a bitmap store of the same pixel size that
// nothing else holds, is cleared and drawn into again instead of a new one. Null when the bounds
// are empty or the bitmap cannot be made.
std::shared_ptr<LayerBackingStore> drawIntoBitmap(const gfx::Rect& bounds, double scale,
                                                  const std::function<void(gfx::Context&)>& draw,
                                                  std::shared_ptr<LayerBackingStore> reuse);
// A bitmap store for `bounds` at `scale` whose drawing is made by the next render that shows
// it (see Render.cpp, drawThrough): `reuse` (nothing else holding it) keeps its pixels to draw
// into then. Null where drawIntoBitmap would answer null for the size.
std::shared_ptr<LayerBackingStore> deferBitmap(const gfx::Rect& bounds, double scale,
                                               std::shared_ptr<LayerBackingStore> reuse);
// The bounds the recording was made for.
gfx::Rect backingBounds(const LayerBackingStore& store);

}  // namespace ui
