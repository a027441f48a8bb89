#pragma once
// What a redraw of a layer tree must cover since its last picture: the parts whose drawing is
// out of date. A display that keeps its last picture (a list whose rows count down each second,
// a board of a few changing texts) draws only this rectangle again (renderLayer with
// RenderOptions::rect, into the kept picture) instead of the whole tree.
//
// Counted: the bounds of layers that wait for their display (setNeedsDisplay: a label given
// another text, a view asked to draw again) and of layers that wait for their layout (as their
// sublayers may move); drawing of such a layer beyond its bounds (a shadow) is not counted. Changes of a layer's own properties (frame, colour, hidden, transform)
// ask for no display; a tree that changes those is drawn whole. Hidden layers and what lies
// under them are left out. Main thread, as layers are.

#include <optional>

#include "Graphics/Geometry.h"

namespace gfx {
class Context;
}

namespace ui {

class Layer;

// The union, in `root`'s bounds coordinates, of the out-of-date parts under `root` (itself
// included); none when nothing is out of date.
std::optional<gfx::Rect> pendingDamage(const Layer& root);

// Brings `picture`, which holds the last render of `root` (renderLayer with the default
// rectangle, its top left at the context's current origin), up to date by drawing the pending
// damage again: that rectangle is cleared and drawn, nothing else is touched. Answers the
// rectangle drawn (none: the picture was current).
std::optional<gfx::Rect> renderDamage(Layer& root, gfx::Context& picture);

}  // namespace ui
