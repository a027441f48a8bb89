#pragma once
// CMBadgeManagement: the hot, new and dot badges (UIBadge) of a host's items by key. The host's
// delegate decides whether each key shows; one parent key can follow its children (a dependence:
// a dictionary of exactly one key, the parent, whose value is an array of children, each a key,
// an array of keys, or a nested dependence evaluated first and counted by its own key).
//
//   refreshBadgeWithKey   the delegate's isBadgeShowWithKey (when it answers) is recorded and
//                         the badge shows accordingly; without an answer nothing is recorded and
//                         the badge hides
//   refreshBadges         every key, then the showing pass: a parent with a child shown shows
//   handleBadgeWithKey    the delegate's isBadgeHideWithKey (the opposite is recorded), the
//                         badge hides accordingly (hides without an answer); then, for a key that
//                         has a badge, the hiding pass: a parent with no child shown hides
// A dependence of not exactly one key is ignored by both passes. Badges carry the tag 111000.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIBadge.h"

namespace yrk {

class CMBadgeManagementDelegate {
 public:
  virtual ~CMBadgeManagementDelegate() = default;
  // Absent: the delegate does not answer.
  virtual std::optional<bool> isBadgeShowWithKey(const std::string& key) { return std::nullopt; }
  virtual std::optional<bool> isBadgeHideWithKey(const std::string& key) { return std::nullopt; }
};

class CMBadgeManagement {
 public:
  void registerBadgesWithKey(const std::string& key, int64_t type);
  void registerBadgesWithKeys(const std::vector<std::string>& keys, int64_t type);
  std::shared_ptr<UIBadge> addBadgeOnView(ui::View& view, const std::string& key, const gfx::Rect& frame, int64_t type,
                                          bool showImmediately = false);
  void registerDependence(const fnd::Value& dependence);
  void refreshBadgeWithKey(const std::string& key);
  void refreshBadges();
  void handleBadgeWithKey(const std::string& key);

  std::shared_ptr<UIBadge> badge(const std::string& key) const;
  // The recorded state of a key (absent: none recorded).
  std::optional<bool> isShown(const std::string& key) const;
  const fnd::Value& dependence() const { return dependence_; }
  std::shared_ptr<CMBadgeManagementDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMBadgeManagementDelegate>& d) { delegate_ = d; }

 private:
  // One parent pass over a dependence: counts the children shown (a nested dependence is run
  // through the same pass first, then counted by its own key) and then shows the parent when one
  // is shown (showing pass) or hides it when none is (hiding pass). Absent for a dependence of
  // not exactly one key, which is left alone.
  std::optional<int> runParentPass(const fnd::Value& dependence, bool showingPass);
  void setBadgeHidden(const std::string& key, bool hidden);

  std::map<std::string, std::shared_ptr<UIBadge>> badgeDictionary_;
  std::map<std::string, bool> hideShowBoolDic_;
  fnd::Value dependence_;
  std::weak_ptr<CMBadgeManagementDelegate> delegate_;
};

}  // namespace yrk
