#pragma once
// YRKRedPointManager: the red points of the shell's menus (tab items, left-menu entries) by
// type. Stands in for the push module's red-point manager until that module lands; it keeps the
// same operations (`registRedPoint:forType:`, hiding by type, `subRpCount`, parent items).
//
// A type's red point is shown while the common red-point store (YrkCommonRedPointManage_Menu)
// has unseen content for it, or after showRedPoint; hideRedPoint marks the content seen and
// hides it. A registered view (the dot, not owned) follows its type's state. A type may have a
// parent type (the left-menu entries hang under type 1, the menu button of the navigation
// bars): a parent shows while any of its children shows.
//
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace ui {
class View;
}

namespace yrk {

class YRKRedPointManager {
 public:
  YRKRedPointManager() = default;
  static YRKRedPointManager& shared();

  // The view follows the red point of `type` from now on (hidden at once when it is hidden).
  void registRedPoint(const std::shared_ptr<ui::View>& point, int64_t type);
  // `type` hangs under `parentType`; the parent re-evaluates its hidden state.
  void setParentType(int64_t type, int64_t parentType);
  void showRedPoint(int64_t type);
  void hideRedPoint(int64_t type);
  bool isRedPointHidden(int64_t type) const;
  // Children of `type` whose red point shows.
  int64_t subRpCount(int64_t type) const;

 private:
  void apply(int64_t type);

  std::map<int64_t, std::vector<std::weak_ptr<ui::View>>> views_;
  std::set<int64_t> shown_;
  std::set<int64_t> hidden_;
  std::map<int64_t, int64_t> parents_;
};

}  // namespace yrk
