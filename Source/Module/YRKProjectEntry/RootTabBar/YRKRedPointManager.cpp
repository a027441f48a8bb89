/*
 * Decides for each type whether its red point is hidden and pushes that answer to the registered
 * views. Registering, showing, hiding and linking to a parent all end in apply, which asks
 * isRedPointHidden and updates the views still alive. The answer is worked out afresh from the
 * sets, the parent links and the menu store.
 */
#include "YRKRedPointManager.h"

#include <algorithm>

#include "UIKit/View.h"
#include "YrkCommonRedPointManage+Menu.h"

namespace yrk {

YRKRedPointManager& YRKRedPointManager::shared() {
  static auto* manager = new YRKRedPointManager();
  return *manager;
}

void YRKRedPointManager::registRedPoint(const std::shared_ptr<ui::View>& point, int64_t type) {
  if (!point || type == 0) return;
  auto& list = views_[type];
  // Drops dead views and an earlier entry for this view, so registering twice leaves one.
  std::erase_if(list, [&](const std::weak_ptr<ui::View>& v) {
    auto p = v.lock();
    return !p || p == point;
  });
  list.push_back(point);
  apply(type);
}

void YRKRedPointManager::setParentType(int64_t type, int64_t parentType) {
  parents_[type] = parentType;
  apply(parentType);
}

void YRKRedPointManager::showRedPoint(int64_t type) {
  shown_.insert(type);
  hidden_.erase(type);
  apply(type);
  if (auto it = parents_.find(type); it != parents_.end()) apply(it->second);
}

void YRKRedPointManager::hideRedPoint(int64_t type) {
  shown_.erase(type);
  hidden_.insert(type);
  YrkCommonRedPointManage_Menu::touchOnMenu(type);
  apply(type);
  if (auto it = parents_.find(type); it != parents_.end()) apply(it->second);
}

bool YRKRedPointManager::isRedPointHidden(int64_t type) const {
  // The order decides: a type 1 in hidden_ still shows while one child shows, because children are
  // counted before hidden_ is looked at.
  if (shown_.count(type)) return false;
  if (subRpCount(type) > 0) return false;
  if (hidden_.count(type)) return true;
  return !YrkCommonRedPointManage_Menu::menuHasRedpoint(type);
}

int64_t YRKRedPointManager::subRpCount(int64_t type) const {
  int64_t count = 0;
  // Recurses through isRedPointHidden, so parent links must not form a loop; a type that is its
  // own parent is skipped.
  for (const auto& [child, parent] : parents_)
    if (parent == type && child != type && !isRedPointHidden(child)) ++count;
  return count;
}

void YRKRedPointManager::apply(int64_t type) {
  auto it = views_.find(type);
  if (it == views_.end()) return;
  const bool hidden = isRedPointHidden(type);
  for (auto& weak : it->second)
    if (auto view = weak.lock()) view->setHidden(hidden);
}

}  // namespace yrk
