#pragma once
// Rendering views and layers into pictures (headless display, snapshots, golden tests).
//
// Every call first runs the layout and display passes of the tree (DisplayCycle::prepare), so a
// picture never shows a stale layout, then draws the layer tree as it is shown at this moment
// (running animations at the current clock time): transforms, group opacity, corner radius and
// clipping, borders, shadows, masks, hidden layers.
//
// The root is drawn in its own bounds coordinates (its position and transform are left out; a
// snapshot of a view shows the view upright, as the platform's snapshots do); its opacity,
// background, border, shadow and mask apply.

#include <optional>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"

namespace gfx {
class Context;
}

namespace ui {

class Layer;
class View;

struct RenderOptions {
  // The part of the root (in its bounds coordinates) that the picture shows; default its bounds.
  std::optional<gfx::Rect> rect;
  // Whether the root's own clipping (masksToBounds / clipsToBounds) applies. Off for whole-content
  // snapshots of scroll views.
  bool clipRoot = true;
  // A colour the picture is filled with first (default: transparent).
  std::optional<gfx::Color> background;
};

// Draws `layer` with its sublayers into `ctx`, the top left of the shown rectangle at the
// context's current origin.
void renderLayer(Layer& layer, gfx::Context& ctx, const RenderOptions& options = {});
void renderView(View& view, gfx::Context& ctx, const RenderOptions& options = {});

// A picture of the view (or layer) at `scale` pixels per point (0: the screen's scale); the null
// image for an empty size.
gfx::Image renderToImage(View& view, double scale = 0, const RenderOptions& options = {});
gfx::Image renderLayerToImage(Layer& layer, double scale = 0, const RenderOptions& options = {});
// Writes renderToImage as a PNG (atomically); false on any error.
bool writePng(View& view, const std::string& path, double scale = 0);
// The whole content of a view: its snapshotContentRect() (a scroll view's content), unclipped.
gfx::Image snapshotContent(View& view, double scale = 0);
// Every visible window, back to front, in screen coordinates, at `scale` (0: the screen's).
gfx::Image renderScreen(double scale = 0);

}  // namespace ui
