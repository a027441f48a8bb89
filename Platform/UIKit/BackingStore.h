#pragma once
// How a layer keeps what its drawing code drew (Layer.h, "Display").
//
// Recording, the default: the drawing is recorded as vector drawing and replayed by the renders,
// so it stays sharp at any render scale. The pixels a replay made are kept for the renders after
// the first that place the layer the same way (Render.cpp, drawKeptPixels), and a display whose
// drawing paints exactly what the last one painted (gfx::DrawingDigest) keeps the recording and
// those pixels: a view displayed again with nothing changed costs its drawing code and one
// compositing, not a replay.
//
// Bitmap: the drawing paints into transparent pixels of the layer's bounds at its contentsScale,
// kept until the next display; renders at that scale copy them as they are, renders at another
// scale resample them. Painting lands in the pixels at once, so thin lines and small boxes take
// the drawing context's thin-mark path (Graphics/Context.h, fast antialiasing) instead of being
// replayed through the general stroker. For content redrawn often and shown at the screen's
// scale, such as charts. The bitmap is drawn into again when its pixel size stays the same, and
// the layer counts as having drawn content (Layer::hasDrawnContent) whatever its drawing painted.
//
// The drawing runs at the first render after the display, not at the display itself. Where
// that render lands the layer on whole pixels at its contentsScale, at full opacity, in place
// (bounds as displayed), the drawing goes straight into the render's picture, which shows the
// same as the bitmap composited there (a unit of rounding at most) and spares a full-size clear
// and blend: a chart repainted every frame costs what its painting costs. Any other render
// draws the bitmap, making it first if it is not made yet; so a display is drawn at most twice
// (straight into its first render, then into the bitmap the later ones show).
//
// Main thread, as layers are.

namespace ui {

class Layer;

enum class BackingStoreKind { Recording, Bitmap };

BackingStoreKind backingStoreKind(const Layer& layer);
// Takes effect at the layer's next display; a change marks the layer for one.
void setBackingStoreKind(Layer& layer, BackingStoreKind kind);

}  // namespace ui
