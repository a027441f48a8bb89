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

void displayTree(Layer& layer) {
  layer.displayIfNeeded();
  if (layer.mask()) displayTree(*layer.mask());
  for (auto& s : layer.sublayers()) displayTree(*s);
}

bool treeNeedsLayout(const Layer& layer) {
  if (layer.needsLayout()) return true;
  if (layer.mask() && treeNeedsLayout(*layer.mask())) return true;
  for (auto& s : layer.sublayers())
    if (treeNeedsLayout(*s)) return true;
  return false;
}

}  // namespace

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
