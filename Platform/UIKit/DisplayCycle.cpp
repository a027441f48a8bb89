#include "UIKit/DisplayCycle.h"

#include <atomic>

#include "Foundation/RunLoop.h"
#include "UIKit/Base.h"
#include "UIKit/Layer.h"
#include "UIKit/Window.h"

namespace ui {
namespace {

std::atomic<bool> g_pending{false};

std::function<void()>& presenter() {
  static std::function<void()> p;
  return p;
}

}  // namespace

// The walks go through the sublayers as held, not a copy of each list: a large tree (a room's
// hundreds of flying items) is walked every frame. Drawing may change the tree: each sublayer
// is held while it displays, and a change leaves its superlayer needing layout, which brings
// another round (prepare) for anything it moved past.
// Subtrees with nothing to do are passed over (Layer::treeDirty_).
void DisplayCycle::displayTree(Layer& layer) {
  if (!layer.treeDirty_) return;
  layer.displayIfNeeded();
  if (layer.mask_) displayTree(*layer.mask_);
  for (size_t i = 0; i < layer.sublayers_.size(); ++i) {
    const LayerPtr s = layer.sublayers_[i];
    displayTree(*s);
  }
  layer.settleTreeDirty();
}

bool DisplayCycle::treeNeedsLayout(const Layer& layer) {
  if (!layer.treeDirty_) return false;
  if (layer.needsLayout()) return true;
  if (layer.mask_ && treeNeedsLayout(*layer.mask_)) return true;
  for (const auto& s : layer.sublayers_)
    if (treeNeedsLayout(*s)) return true;
  return false;
}

void DisplayCycle::request() {
  if (g_pending.exchange(true)) return;
  fnd::RunLoop::main().perform([] {
    if (g_pending) runNow();
  });
}

bool DisplayCycle::isPending() { return g_pending; }

void DisplayCycle::prepare(Layer& root) {
  UI_ASSERT_MAIN_THREAD();
  // Drawing code may change the tree (a menu that rebuilds its buttons when drawn): lay out
  // again then, a few rounds at most.
  for (int round = 0; round < 3; ++round) {
    root.layoutIfNeeded();
    displayTree(root);
    if (!treeNeedsLayout(root)) break;
  }
}

void DisplayCycle::runNow() {
  UI_ASSERT_MAIN_THREAD();
  g_pending = false;
  for (auto& w : WindowRegistry::shared().visibleWindows()) {
    prepare(*w->layer());
    w->layer()->markCommittedTree();
  }
  if (presenter()) presenter()();
}

void DisplayCycle::setPresenter(std::function<void()> p) { presenter() = std::move(p); }

}  // namespace ui
