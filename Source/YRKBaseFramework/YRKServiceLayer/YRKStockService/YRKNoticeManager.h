#pragma once
// YRKNoticeManager: the red points of the application (a small mark on a tab, a menu row or a
// navigation button that says "something new here"), kept as a tree of items by numeric type.
//
// An item (YRKRpItem) has a type, a hidden flag, the configuration version it last applied
// ("0" for a new item), a function label, a parent, children and the dot views registered under
// it. Hiding an item hides its children and then, when its parent has no visible child left,
// the parent; showing an item shows its parent chain up to the root. Every registered dot that
// is still in a view tree follows its item (and tells its red-point delegate); a dot that left
// its view tree is dropped at the next change.
//
// Fixed items (setupRpRelation, run at creation): 1 the message root (no parent), 20256 "消息"
// the push messages (child of 1), 20229 "澄光消息" the public messages, 20225 the stock bar
// ("yrk_browser_url&goto=0&screen=177"). Side-menu rows hang their count ids under item 1;
// tab-bar items register under their function ids.
//
// The item map is archived (keyed archive of a dictionary type -> YRKRpItem, item keys "tp",
// "hd", "vs") as the file "kRedPointState" of the given folder (default: the documents folder)
// after every show, hide, creation by registration and configuration update; it is read back at
// creation. An archive of the earlier layout (type text -> {"show", "vs"}) is read as well.
//
// The common red-point configuration of the menus is YrkCommonRedPointManage, apart from this.
//
// Main thread only (the views, the push module and the WebSocket module call it there).

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

// A dot the registry shows and hides (the red notice point of a view).
class YRKRedPointView {
 public:
  virtual ~YRKRedPointView() = default;
  // Whether the dot is still in a view tree (has a superview).
  virtual bool redPointIsAttached() const = 0;
  // Shows or hides the dot and tells its red-point delegate.
  virtual void setRedPointHidden(bool hidden) = 0;
  virtual bool redPointHidden() const = 0;
};

class YRKRpItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKRpItem)

 public:
  YRKRpItem() = default;
  // A new item of `type` (version "0"), attached to `parent` when given, then hidden.
  static std::shared_ptr<YRKRpItem> rpItemWithType(int32_t type, const std::shared_ptr<YRKRpItem>& parent);

  int32_t type() const { return type_; }
  void setType(int32_t type) { type_ = type; }
  bool hide() const { return hide_; }
  // Stores the flag, updates the dots, then hides the children (when hiding) and the parent
  // when it has no visible child left, or shows the parent chain (when showing).
  void setHide(bool hide);
  const std::string& rpVer() const { return rpVer_; }
  void setRpVer(std::string version) { rpVer_ = std::move(version); }
  const std::string& funcStr() const { return funcStr_; }
  void setFuncStr(std::string text) { funcStr_ = std::move(text); }

  std::shared_ptr<YRKRpItem> parentItem() const { return parent_.lock(); }
  // Sets the parent and joins its children (an item never leaves an earlier parent's set).
  void setParentItem(const std::shared_ptr<YRKRpItem>& parent);
  const std::set<std::shared_ptr<YRKRpItem>>& subItems() const { return subItems_; }

  void addSubPoint(const std::shared_ptr<YRKRedPointView>& point);
  size_t subPointCount() const { return subPoints_.size(); }

  // Children that are not hidden.
  int64_t subRpCount() const;
  // Hidden when no child is visible, else shown.
  void updateHideState();

  // "tp:%@,ver:%@,hide:%@,fStr:%@".
  std::string description() const override;

  // Keys "tp" (integer), "hd" (flag), "vs" (text).
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  int32_t type_ = 0;
  bool hide_ = false;
  std::string rpVer_ = "0";
  std::string funcStr_;
  std::weak_ptr<YRKRpItem> parent_;
  std::set<std::shared_ptr<YRKRpItem>> subItems_;
  std::vector<std::weak_ptr<YRKRedPointView>> subPoints_;
};

class YRKNoticeManager : public fnd::Object {
  FND_CLASS(YRKNoticeManager)

 public:
  static constexpr const char* kStateKey = "kRedPointState";
  // The fixed item types.
  static constexpr int32_t kMessageRoot = 1;
  static constexpr int32_t kPushMessages = 20256;
  static constexpr int32_t kPublicMessages = 20229;
  static constexpr int32_t kStockBar = 20225;
  static constexpr int32_t kRedPointCircle = 20105;

  // `folder`: where the state archive lives; empty: the documents folder.
  explicit YRKNoticeManager(std::string folder = {});
  static YRKNoticeManager& sharedInstance();
  static YRKNoticeManager& sharedYRKNoticeManager() { return sharedInstance(); }
  // Puts `manager` in the shared instance's place (tests use a fresh one); null goes back to
  // the application's own.
  static void setShared(std::shared_ptr<YRKNoticeManager> manager);

  // The item of `type` (created hidden without parent, and saved, when missing); its stored
  // state is applied again, and `point` (when given) joins it and takes its hidden flag.
  std::shared_ptr<YRKRpItem> registRedPoint(const std::shared_ptr<YRKRedPointView>& point, int64_t type);

  void showRedPointWithType(int64_t type) { setRedPointHidden(false, type); }
  void hideRedPointWithType(int64_t type) { setRedPointHidden(true, type); }
  // setHide on the type's item (nothing without one), then saves.
  void setRedPointHidden(bool hidden, int64_t type);
  // The item's hidden flag; false for a type without item.
  bool isRpHidden(int64_t type) const;
  std::shared_ptr<YRKRpItem> rpItemWithType(int64_t type) const;
  // The type of the item whose function label is `funcStr`; 0 when none.
  int64_t rpTypeWithFunc(const std::string& funcStr) const;
  // Visible children of item 1: the number the message entry shows.
  int64_t leftMsgCount() const;

  // `cfgAry`: entries {"type", "vs"}. A missing item is created (hidden, no parent); an item
  // whose version differs takes the new one and shows. Saves.
  void updateRpStateWithCfgAry(const fnd::Value& cfgAry);
  void saveRpState() const;
  void setupRpRelation();

  const std::map<int64_t, std::shared_ptr<YRKRpItem>>& itemMap() const { return itemMap_; }
  const std::string& path() const { return path_; }

 private:
  std::shared_ptr<YRKRpItem> itemOrNew(int64_t type);
  void load();

  std::string path_;
  std::map<int64_t, std::shared_ptr<YRKRpItem>> itemMap_;
};

// Registers YRKRpItem for unarchiving (safe to call more than once).
void registerNoticeClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
