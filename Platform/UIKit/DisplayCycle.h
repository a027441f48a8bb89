#pragma once
// ui::DisplayCycle: the layout and display passes that run once per main-loop turn after
// something asked for them (setNeedsLayout, setNeedsDisplay), for every visible window: layout
// from the top down, then the drawing of layers that need display. Afterwards the presenter (an
// interactive host's redraw) is called. Rendering a view to an image runs the same passes for
// that view's tree first, so a picture never shows a stale layout.

#include <functional>

namespace ui {

class Layer;

class DisplayCycle {
 public:
  // Asks for a cycle on the main loop (coalesced; any thread).
  static void request();
  static bool isPending();
  // Runs the passes for every visible window now (main thread).
  static void runNow();
  // Lays out and displays one tree (main thread).
  static void prepare(Layer& root);
  // Called after every cycle; empty for none.
  static void setPresenter(std::function<void()> presenter);

 private:
  static void displayTree(Layer& layer);
  static bool treeNeedsLayout(const Layer& layer);
};

}  // namespace ui
