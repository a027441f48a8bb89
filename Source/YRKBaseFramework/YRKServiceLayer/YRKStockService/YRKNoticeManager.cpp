/*
 * Propagates hidden flags through a tree of items and mirrors them to the dots registered on each
 * item. YRKNoticeManager owns the items by type in itemMap_; a parent also holds its children
 * strongly, while the link upward is weak, so parent and child do not keep each other alive.
 * Construction order matters: the item class is registered before the archive is read, and the
 * fixed relations are set after it, since parents and labels are not archived. setRedPointHidden
 * and updateRpStateWithCfgAry end by writing the whole map, whereas setHide called directly on an
 * item writes nothing.
 */
#include "YRKNoticeManager.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"

namespace yrk {

// ---- items ----

std::shared_ptr<YRKRpItem> YRKRpItem::rpItemWithType(int32_t type, const std::shared_ptr<YRKRpItem>& parent) {
  auto item = std::make_shared<YRKRpItem>();
  item->type_ = type;
  // Joined before hiding, so the new item's setHide can reach the parent: a visible parent with no
  // other visible child is hidden along with it.
  if (parent) item->setParentItem(parent);
  item->setHide(true);
  return item;
}

void YRKRpItem::setParentItem(const std::shared_ptr<YRKRpItem>& parent) {
  parent_ = parent;
  // The self check keeps an item out of its own child set, where the strong reference would keep
  // it alive for good.
  if (parent && parent.get() != this) parent->subItems_.insert(sharedAs<YRKRpItem>());
}

void YRKRpItem::addSubPoint(const std::shared_ptr<YRKRedPointView>& point) {
  if (!point) return;
  // A dot held twice would be told of each change twice. Expired entries lock to null and so never
  // match.
  for (const auto& weak : subPoints_)
    if (weak.lock() == point) return;
  subPoints_.push_back(point);
}

void YRKRpItem::setHide(bool hide) {
  // Stored before anything spreads, because the parent decides by subRpCount(), which reads this
  // flag. With two visible children, hiding one leaves a count of 1 and the parent stays; hiding
  // the other gives 0 and hides it.
  hide_ = hide;
  std::vector<std::weak_ptr<YRKRedPointView>> kept;
  for (const auto& weak : subPoints_) {
    auto point = weak.lock();
    // A dot dropped here is not told of this change and must be registered again to follow the
    // item.
    if (!point || !point->redPointIsAttached()) continue;
    point->setRedPointHidden(hide);
    kept.push_back(point);
  }
  subPoints_ = std::move(kept);
  auto parent = parent_.lock();
  if (hide) {
    // Copied: a child hiding may not change this set, but the walk must not depend on that.
    const auto children = subItems_;
    for (const auto& child : children)
      if (child.get() != this) child->setHide(true);
    // The check of parent->hide() ends the recursion: a parent that is hiding its children has
    // already set its own flag.
    if (parent && parent.get() != this && !parent->hide() && parent->subRpCount() == 0) parent->setHide(true);
  } else if (parent && parent.get() != this) {
    // Showing only climbs. Children keep their flags, so a shown item can have a count of 0.
    parent->setHide(false);
  }
}

int64_t YRKRpItem::subRpCount() const {
  // Direct children only; a visible grandchild adds nothing by itself.
  return std::count_if(subItems_.begin(), subItems_.end(), [](const auto& child) { return !child->hide(); });
}

void YRKRpItem::updateHideState() { setHide(subRpCount() == 0); }

std::string YRKRpItem::description() const {
  return fnd::format("tp:%@,ver:%@,hide:%@,fStr:%@", fnd::Value(int64_t(type_)), fnd::Value(rpVer_),
                     fnd::Value(hide_ ? 1 : 0), fnd::Value(funcStr_));
}

void YRKRpItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  // Archives already written depend on these key names. The type is stored too, but load()
  // replaces it with the map key.
  coder.encode("tp", fnd::Value(int64_t(type_)));
  coder.encode("hd", fnd::Value(hide_));
  coder.encode("vs", fnd::Value(rpVer_));
}

void YRKRpItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  type_ = static_cast<int32_t>(coder.decodeInt("tp"));
  hide_ = coder.decodeBool("hd");
  rpVer_ = coder.decodeString("vs");
}

void registerNoticeClasses(fnd::ClassRegistry& registry) { registry.add<YRKRpItem>(); }

// ---- the registry ----

namespace YRKNoticeManager_detail {

struct FixedItem {
  int32_t type;
  int32_t parent;  // 0: none
  const char* funcStr;
};

constexpr FixedItem kFixedItems[] = {
    {YRKNoticeManager::kMessageRoot, 0, ""},
    {YRKNoticeManager::kPushMessages, YRKNoticeManager::kMessageRoot, "消息"},
    {YRKNoticeManager::kPublicMessages, 0, "澄光消息"},
    {YRKNoticeManager::kStockBar, 0, "yrk_browser_url&goto=0&screen=177"},
};

}  // namespace YRKNoticeManager_detail

YRKNoticeManager::YRKNoticeManager(std::string folder) {
  registerNoticeClasses();
  if (folder.empty()) folder = fnd::Sandbox::documents();
  path_ = fnd::fs::joinPath(folder, kStateKey);
  load();
  setupRpRelation();
}

namespace YRKNoticeManager_detail {

std::shared_ptr<YRKNoticeManager>& installed() {
  // Allocated and never freed, so the slot can still be used while other statics are destroyed at
  // exit.
  static auto* manager = new std::shared_ptr<YRKNoticeManager>();
  return *manager;
}

}  // namespace YRKNoticeManager_detail

YRKNoticeManager& YRKNoticeManager::sharedInstance() {
  auto& installed = YRKNoticeManager_detail::installed();
  // Checked on each call, so setShared takes effect at once. A reference to an installed manager
  // is valid only while something still owns that manager.
  if (installed) return *installed;
  // Never destroyed at exit (views may still hold it as their red-point manager).
  static auto* instance = new std::shared_ptr<YRKNoticeManager>(std::make_shared<YRKNoticeManager>());
  return **instance;
}

void YRKNoticeManager::setShared(std::shared_ptr<YRKNoticeManager> manager) {
  YRKNoticeManager_detail::installed() = std::move(manager);
}

void YRKNoticeManager::load() {
  const fnd::Value saved = fnd::unarchiveValueWithFile(path_);
  for (const auto& [key, entry] : saved.entries()) {
    const int64_t type = key.intValue();
    if (auto item = entry.objectAs<YRKRpItem>()) {
      item->setType(static_cast<int32_t>(type));
      // The archived flag is taken as it is; no parents are linked yet, so there is nothing to
      // spread it to.
      itemMap_[type] = item;
    } else if (entry.isDictionary()) {
      // The earlier layout: type text -> {"show", "vs"}.
      auto item = std::make_shared<YRKRpItem>();
      item->setType(static_cast<int32_t>(type));
      item->setRpVer(entry.stringFor("vs"));
      // The earlier layout stores the opposite sense: "show" true means hide false.
      item->setHide(!entry.boolFor("show"));
      itemMap_[type] = item;
    }
  }
}

void YRKNoticeManager::setupRpRelation() {
  namespace d = YRKNoticeManager_detail;
  for (const auto& fixed : d::kFixedItems) {
    // Finds the loaded item if there is one, so its flag and version survive. Linking a parent
    // does not pass a visible flag upward.
    auto item = itemOrNew(fixed.type);
    if (fixed.parent != 0) item->setParentItem(itemOrNew(fixed.parent));
    item->setFuncStr(fixed.funcStr);
  }
}

std::shared_ptr<YRKRpItem> YRKNoticeManager::itemOrNew(int64_t type) {
  auto it = itemMap_.find(type);
  if (it != itemMap_.end()) return it->second;
  auto item = YRKRpItem::rpItemWithType(static_cast<int32_t>(type), nullptr);
  itemMap_[type] = item;
  return item;
}

std::shared_ptr<YRKRpItem> YRKNoticeManager::registRedPoint(const std::shared_ptr<YRKRedPointView>& point,
                                                           int64_t type) {
  auto item = rpItemWithType(type);
  if (!item) {
    item = itemOrNew(type);
    saveRpState();
  }
  // Setting the flag to its own value is not idle: it brings dots and linked parents back in step
  // with the stored state.
  item->setHide(item->hide());
  if (point) {
    // Added after setHide, which would drop a dot that is not yet in a view tree; the flag is
    // therefore handed over directly.
    item->addSubPoint(point);
    point->setRedPointHidden(item->hide());
  }
  return item;
}

void YRKNoticeManager::setRedPointHidden(bool hidden, int64_t type) {
  auto item = rpItemWithType(type);
  if (!item) return;
  item->setHide(hidden);
  saveRpState();
}

bool YRKNoticeManager::isRpHidden(int64_t type) const {
  auto item = rpItemWithType(type);
  return item && item->hide();
}

std::shared_ptr<YRKRpItem> YRKNoticeManager::rpItemWithType(int64_t type) const {
  auto it = itemMap_.find(type);
  return it == itemMap_.end() ? nullptr : it->second;
}

int64_t YRKNoticeManager::rpTypeWithFunc(const std::string& funcStr) const {
  // An item without a label has none to match (the root and the items views register).
  if (funcStr.empty()) return 0;
  // The map is ordered by type, so when two items share a label the lowest type is returned.
  for (const auto& [type, item] : itemMap_)
    if (item->funcStr() == funcStr) return type;
  return 0;
}

int64_t YRKNoticeManager::leftMsgCount() const {
  auto root = rpItemWithType(kMessageRoot);
  return root ? root->subRpCount() : 0;
}

void YRKNoticeManager::updateRpStateWithCfgAry(const fnd::Value& cfgAry) {
  for (const fnd::Value& entry : cfgAry.items()) {
    if (!entry.isDictionary()) continue;
    const int64_t type = entry["type"].intValue();
    const std::string version = entry.stringFor("vs");
    auto item = rpItemWithType(type);
    if (!item) {
      item = itemOrNew(type);
      saveRpState();
    }
    // Tested for difference, not order, so a lower version lights the point as well. A new item
    // holds "0": a first version "3" shows it, a first "0" leaves it hidden.
    if (item->rpVer() != version) {
      item->setRpVer(version);
      item->setHide(false);
    }
  }
  saveRpState();
}

void YRKNoticeManager::saveRpState() const {
  fnd::Value map = fnd::Value::dictionary();
  for (const auto& [type, item] : itemMap_) map.set(fnd::Value(type), fnd::Value(item));
  fnd::fs::createDirectories(fnd::fs::parentPath(path_));
  std::string error;
  // A failed save is only logged; the state in memory stays and goes out with the next save.
  if (!fnd::archiveRootObject(map, path_, &error)) CMLOG(CMLogLevelError, "红点状态保存失败:%@", error);
}

}  // namespace yrk
