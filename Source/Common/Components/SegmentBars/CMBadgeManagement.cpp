/*
 * Keeps two maps by key: the badge views and the last recorded show state. Single-key calls ask
 * the delegate and update both, while the parent passes count recorded states, not the views.
 * Children must therefore be recorded before a pass runs.
 */
#include "CMBadgeManagement.h"

namespace yrk {

void CMBadgeManagement::registerBadgesWithKey(const std::string& key, int64_t type) {
  // The first registration wins; a later one with another type changes nothing.
  if (badgeDictionary_.count(key)) return;
  if (auto badge = UIBadge::creatBadgeWithFrame({}, type)) {
    badge->setHidden(true);
    badgeDictionary_[key] = badge;
  }
}

void CMBadgeManagement::registerBadgesWithKeys(const std::vector<std::string>& keys, int64_t type) {
  for (const auto& key : keys) registerBadgesWithKey(key, type);
}

std::shared_ptr<UIBadge> CMBadgeManagement::addBadgeOnView(ui::View& view, const std::string& key, const gfx::Rect& frame,
                                                           int64_t type, bool showImmediately) {
  std::shared_ptr<UIBadge> badge;
  if (auto it = badgeDictionary_.find(key); it != badgeDictionary_.end()) {
    // A registered badge keeps its type, and the type passed here is ignored.
    badge = it->second;
    badge->setFrame(frame);
    badge->sizeThatFits(frame.size);
  } else {
    badge = UIBadge::creatBadgeWithFrame(frame, type);
    if (!badge) return nullptr;
    badge->setHidden(true);
    badgeDictionary_[key] = badge;
  }
  // A badge that already sits in a view stays there, even if another view is passed.
  if (!badge->superview()) view.addSubview(badge);
  if (showImmediately) refreshBadgeWithKey(key);
  return badge;
}

// A deep copy, so later changes to the caller's value do not reach the passes.
void CMBadgeManagement::registerDependence(const fnd::Value& dependence) { dependence_ = dependence.deepCopy(); }

std::shared_ptr<UIBadge> CMBadgeManagement::badge(const std::string& key) const {
  auto it = badgeDictionary_.find(key);
  return it == badgeDictionary_.end() ? nullptr : it->second;
}

std::optional<bool> CMBadgeManagement::isShown(const std::string& key) const {
  auto it = hideShowBoolDic_.find(key);
  if (it == hideShowBoolDic_.end()) return std::nullopt;
  return it->second;
}

void CMBadgeManagement::setBadgeHidden(const std::string& key, bool hidden) {
  // A key without a badge is fine: a parent's state is still recorded and can count for its own
  // parent.
  if (auto b = badge(key)) b->setHidden(hidden);
}

void CMBadgeManagement::refreshBadgeWithKey(const std::string& key) {
  auto d = delegate_.lock();
  const std::optional<bool> show = d ? d->isBadgeShowWithKey(key) : std::nullopt;
  if (!show) {
    setBadgeHidden(key, true);
    return;
  }
  hideShowBoolDic_[key] = *show;
  setBadgeHidden(key, !*show);
}

std::optional<int> CMBadgeManagement::runParentPass(const fnd::Value& dependence, bool showingPass) {
  if (!dependence.isDictionary() || dependence.count() != 1) return std::nullopt;
  const auto& [key, children] = dependence.entries().front();
  const std::string parent = key.stringValue();
  int shown = 0;
  auto count = [&](const std::string& child) {
    // A child with no recorded state counts as not shown.
    if (auto s = isShown(child); s && *s) ++shown;
  };
  for (const auto& child : children.items()) {
    if (child.isString()) {
      count(child.str());
    } else if (child.isArray()) {
      for (const auto& k : child.items()) count(k.stringValue());
    } else if (child.isDictionary() && child.count() == 1) {
      // Must run before the count, which reads the state this call may set. For {"tab": [{"mine":
      // ["mail"]}]} with "mail" shown, the showing pass records "mine" as true, "tab" then counts
      // 1 and shows too.
      runParentPass(child, showingPass);
      count(child.entries().front().first.stringValue());
    }
  }
  // A pass only moves the parent its own way: the showing pass never hides, the hiding pass never
  // shows.
  if (showingPass && shown > 0) {
    hideShowBoolDic_[parent] = true;
    setBadgeHidden(parent, false);
  } else if (!showingPass && shown == 0) {
    hideShowBoolDic_[parent] = false;
    setBadgeHidden(parent, true);
  }
  return shown;
}

void CMBadgeManagement::refreshBadges() {
  for (const auto& [key, badge] : badgeDictionary_) refreshBadgeWithKey(key);
  // Runs last, so a shown child overrides a delegate's "no" for the parent itself.
  runParentPass(dependence_, true);
}

void CMBadgeManagement::handleBadgeWithKey(const std::string& key) {
  auto d = delegate_.lock();
  const std::optional<bool> hide = d ? d->isBadgeHideWithKey(key) : std::nullopt;
  if (hide) {
    // The record means shown, so the hide answer is inverted: hide true is stored as false.
    hideShowBoolDic_[key] = !*hide;
    setBadgeHidden(key, *hide);
  } else {
    setBadgeHidden(key, true);
  }
  // Comes after the record, so hiding the last shown child brings the count to 0 and hides the
  // parent.
  if (badge(key)) runParentPass(dependence_, false);
}

}  // namespace yrk
