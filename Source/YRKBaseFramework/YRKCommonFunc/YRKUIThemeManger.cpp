/*
 * Holds the current theme's index, style and configurations, and re-runs the callbacks of bound
 * objects after a switch. A switch goes in a fixed order: index, style, notification, callbacks,
 * and last the stored choice. One lock guards the theme state, one the binding list and one each
 * record's callbacks. They are taken one at a time and released before callbacks are run or
 * dropped, since either may lead back into binding or removal.
 */
#include "YRKUIThemeManger.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "Foundation/Bundle.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "ThemeAddition.h"
#include "YRKMarketThemeColor.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

// ---- ThemePassthrough ----

ThemePassthrough::ThemePassthrough(const std::shared_ptr<fnd::Object>& orgin, ColorChange colorChange)
    : orgin_(orgin), orginAddress_(orgin.get()) {
  // An empty callback is not stored, since calling an empty std::function throws; the record still
  // takes the object's place in the order.
  if (colorChange) colorChanges_.push_back(std::move(colorChange));
  if (orgin) ThemeBind::setIsBind(*orgin, true);
}

std::shared_ptr<ThemePassthrough> ThemePassthrough::initWithOrgin(const std::shared_ptr<fnd::Object>& orgin,
                                                                   ColorChange colorChange) {
  return std::make_shared<ThemePassthrough>(orgin, std::move(colorChange));
}

// `object` and `dropped` are declared before the lock and so outlive it: if `object` is the last
// reference, its destruction finds `mutex_` free. With b1, b2, b3 stored and colouring off, b4
// leaves {b4} and the other three are answered; with it on, b4 is appended and the answer is
// empty.
std::vector<ThemePassthrough::ColorChange> ThemePassthrough::searial(ColorChange colorChange) {
  auto object = orgin_.lock();
  const bool accumulate = object && ThemeAddition::themeColoring(*object);
  std::vector<ColorChange> dropped;
  std::lock_guard lock(mutex_);
  if (!accumulate) dropped.swap(colorChanges_);
  if (colorChange) colorChanges_.push_back(std::move(colorChange));
  return dropped;
}

void ThemePassthrough::execute() {
  auto object = orgin_.lock();  // keeps the object whole while its callbacks run
  if (!object) return;
  // Copied because a callback may bind its own object again and so change `colorChanges_` during
  // the walk.
  std::vector<ColorChange> callbacks;
  {
    std::lock_guard lock(mutex_);
    callbacks = colorChanges_;
  }
  for (const auto& callback : callbacks) callback();
}

size_t ThemePassthrough::callbackCount() const {
  std::lock_guard lock(mutex_);
  return colorChanges_.size();
}

std::string ThemePassthrough::description() const {
  return fnd::format("<%@: %p>", std::string(className()), static_cast<const void*>(this));
}

// ---- the binding list ----

struct YRKUIThemeManger::BindingList {
  mutable std::mutex mutex;
  std::vector<std::shared_ptr<ThemePassthrough>> records;

  // The last record of the object (searching from the end), or null. Caller holds `mutex`.
  std::vector<std::shared_ptr<ThemePassthrough>>::iterator findLocked(const fnd::Object* object) {
    // base() of a reverse iterator points one past the match: for a match at index 1 of three
    // records it gives index 2, and std::prev leads back to 1. Without a match the answer is
    // records.end(), which callers test first.
    auto it = std::find_if(records.rbegin(), records.rend(),
                           [object](const auto& r) { return r->orginAddress() == object; });
    return it == records.rend() ? records.end() : std::prev(it.base());
  }

  static void remove(const std::shared_ptr<BindingList>& list, const fnd::Object* object) {
    // A dropped callback may own another bound object, whose destruction comes back into remove;
    // std::mutex is not recursive, so the lock must be free by then.
    std::shared_ptr<ThemePassthrough> removed;  // released after the lock
    size_t count = 0;
    {
      std::lock_guard lock(list->mutex);
      auto it = list->findLocked(object);
      if (it == list->records.end()) return;
      removed = std::move(*it);
      list->records.erase(it);
      count = list->records.size();
    }
    CMLOG(CMLogLevelDebug, "passthoughs() [REMOVE]  count is :%ld", static_cast<long>(count));
  }
};

// ---- YRKUIThemeManger ----

YRKUIThemeManger::YRKUIThemeManger() : YRKUIThemeManger(Stores{}) {}

YRKUIThemeManger::YRKUIThemeManger(Stores stores)
    : defaults_(stores.userDefaults ? *stores.userDefaults : fnd::UserDefaults::standard()),
      bundle_(stores.bundle ? *stores.bundle : fnd::Bundle::main()),
      registry_(stores.registry ? *stores.registry : fnd::ClassRegistry::shared()),
      center_(stores.notificationCenter ? *stores.notificationCenter : fnd::NotificationCenter::defaultCenter()),
      themeKeys_{"ThemeDarkBlack", "ThemeLightPlain"},
      themeNames_{"黑色主题", "白色主题"},
      themeMapping_(fnd::Value::dictionary()),
      bindings_(std::make_shared<BindingList>()) {
  fnd::Value stored = defaults_.objectForKey(kUserThemeIdxKey);
  // A stored "0" is read as 0, while an array or an absent value gives 1 without being converted.
  uint64_t index = stored.isNumber() || stored.isString() ? stored.uintValue() : 1;
  // A damaged or foreign value must not pick a theme that does not exist.
  if (index >= themeKeys_.size()) index = 1;
  themeIndex_ = index;
  updateThemeWithIdx(index, false);
}

YRKUIThemeManger::~YRKUIThemeManger() = default;

YRKUIThemeManger& YRKUIThemeManger::sharedYRKUIThemeManger() {
  static YRKUIThemeManger* shared = [] {
    // Must come before the constructor, which already creates a style by class name from this
    // registry.
    registerThemeStyleClasses(fnd::ClassRegistry::shared());
    auto* manager = new YRKUIThemeManger();  // lives for the whole run
    // The raw pointer stays valid because the manager is never deleted. The local `style` holds a
    // reference, so a switch on another thread cannot destroy it during the lookup.
    YRKMarketThemeColor::setProvider([manager](uint32_t colorID) -> std::optional<gfx::Color> {
      auto style = manager->themeStyle();
      return style ? style->colorWithID(colorID) : std::nullopt;
    });
    return manager;
  }();
  return *shared;
}

std::shared_ptr<YRKThemeStyleBase> YRKUIThemeManger::themeStyle() const {
  std::lock_guard lock(mutex_);
  return themeStyle_;
}

uint64_t YRKUIThemeManger::themeIndex() const {
  std::lock_guard lock(mutex_);
  return themeIndex_;
}

fnd::Value YRKUIThemeManger::themeMapping() const {
  std::lock_guard lock(mutex_);
  return themeMapping_.copy();
}

void YRKUIThemeManger::changeThemeWithIndex(uint64_t index) {
  {
    std::lock_guard lock(mutex_);
    // Test and assignment share one lock, so of two threads asking for the same theme only one
    // goes on to switch.
    if (index >= themeKeys_.size() || index == themeIndex_) return;
    themeIndex_ = index;
  }
  updateThemeWithIdx(index, true);
  // Stored after the update, so observers and callbacks that read the defaults during a switch
  // still find the earlier choice.
  defaults_.setObject(fnd::Value(index), kUserThemeIdxKey);
  defaults_.synchronize();
}

void YRKUIThemeManger::updateThemeWithIdx(uint64_t index, bool needNotify) {
  const std::string& key = themeKeys_[index];
  // "ThemeDarkBlack" leads to the class "YRKUIThemeDarkBlack". The style is filled before it is
  // put in `themeStyle_`, so other threads never get it half configured. For an unknown class the
  // theme file is not read either.
  if (auto style = registry_.createAs<YRKThemeStyleBase>("YRKUI" + key)) {
    style->setThemeConfig(getCfgWithThemeKey(key));
    style->setThemeName(themeNames_[index]);
    std::lock_guard lock(mutex_);
    themeStyle_ = std::move(style);
  }
  if (!needNotify) return;
  // themeStyle() takes `mutex_` itself, so the lock must be released before this line.
  center_.post(kThemeChangeNotification, themeStyle(), fnd::Value::dictionary({{"changeTo", key}}));
  notifyColorChange();
}

fnd::Value YRKUIThemeManger::getCfgWithThemeKey(const std::string& key) {
  {
    std::lock_guard lock(mutex_);
    if (fnd::Value kept = themeMapping_[key]; kept.isDictionary()) return kept;
  }
  auto path = bundle_.pathForResource(key, "strings");
  if (!path) {
    CMLOG(CMLogLevelWarn, "theme file %@.strings not found", key);
    return fnd::Value();
  }
  // Read with no lock held: two threads may both read the file at first use, and the later one
  // then sets the same key again.
  fnd::Value config = fnd::plist::readFile(*path);
  if (!config.isDictionary()) {
    CMLOG(CMLogLevelWarn, "theme file %@ is no property-list dictionary", *path);
    return fnd::Value();
  }
  std::lock_guard lock(mutex_);
  themeMapping_.set(fnd::Value(key), config);
  return config;
}

void YRKUIThemeManger::bind(const std::shared_ptr<fnd::Object>& object, ThemePassthrough::ColorChange colorChange) {
  if (!object) return;
  size_t count = 0;
  {
    std::lock_guard lock(bindings_->mutex);
    // Tested under the list's lock, under which the record's constructor also sets the flag, so
    // two threads binding one new object make one record.
    if (!ThemeBind::isBind(*object)) {
      bindings_->records.push_back(ThemePassthrough::initWithOrgin(object, std::move(colorChange)));
      count = bindings_->records.size();
    }
  }
  // A push leaves at least one record, so 0 means that the object was bound before and
  // `colorChange` has not been moved from.
  if (count == 0) {
    change(object, std::move(colorChange));
    return;
  }
  CMLOG(CMLogLevelDebug, "passthoughs() [ADD]  count is :%ld", static_cast<long>(count));
  // The list may go before the object (a test's manager); then there is nothing to remove.
  std::weak_ptr<BindingList> list = bindings_;
  // A plain address, because a shared pointer inside the object's own callback would keep the
  // object alive. It is only compared, never dereferenced.
  const fnd::Object* address = object.get();
  object->addDestroyCallback([list, address] {
    if (auto l = list.lock()) BindingList::remove(l, address);
  });
}

void YRKUIThemeManger::change(const std::shared_ptr<fnd::Object>& object, ThemePassthrough::ColorChange colorChange) {
  if (!object) return;
  std::shared_ptr<ThemePassthrough> record;
  {
    std::lock_guard lock(bindings_->mutex);
    auto it = bindings_->findLocked(object.get());
    if (it != bindings_->records.end()) record = *it;
  }
  if (!record) return;
  auto dropped = record->searial(std::move(colorChange));
  dropped.clear();  // released here, with no lock held
}

void YRKUIThemeManger::notifyColorChange() {
  std::vector<std::shared_ptr<ThemePassthrough>> records;
  {
    std::lock_guard lock(bindings_->mutex);
    // A snapshot: objects bound by a callback wait for the next round, and a record removed
    // meanwhile stays valid here until the loop ends.
    records = bindings_->records;
  }
  for (const auto& record : records) record->execute();
}

size_t YRKUIThemeManger::bindingCount() const {
  std::lock_guard lock(bindings_->mutex);
  return bindings_->records.size();
}

// ---- ThemeManager ----

namespace ThemeManager {

std::string themeImageName(const std::string& name) {
  auto style = YRKProjectContext::sharedInstance().currentTheme();
  // Without a style the prefix is empty, so "back" gives "_back".
  return fnd::format("%@_%@", style ? style->iconPrefix() : std::string(), name);
}

gfx::Image theme_imageNamed(const std::string& name) { return gfx::Image::named(themeImageName(name)); }

}  // namespace ThemeManager

}  // namespace yrk
