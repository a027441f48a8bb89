/*
 * Answers colour lookups from a key-to-text configuration and paints a page's navigation bar with
 * the result. A lookup turns an ID into a key, tries the pool, then reads the configuration and
 * follows "$" references by recursion; a parsed colour enters the pool on the way out. One mutex
 * guards the configuration, the name and the pool. The tint and the tab-bar background come from
 * the project context's current theme, which need not be this object.
 */
#include "YRKThemeStyleBase.h"

#include <cstdlib>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Device.h"
#include "Graphics/Image.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "YRKColorText.h"
#include "YRKProjectContext.h"

namespace yrk {

std::optional<gfx::Color> YRKThemeStyleBase::tintColor() const {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(299) : std::nullopt;
}

std::optional<gfx::Color> YRKThemeStyleBase::colorForTabbarBackground() const {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(298) : std::nullopt;
}

fnd::Value YRKThemeStyleBase::themeConfig() const {
  std::lock_guard lock(mutex_);
  return config_;
}

void YRKThemeStyleBase::setThemeConfig(fnd::Value config) {
  std::lock_guard lock(mutex_);
  config_ = std::move(config);
  // Pooled colours were parsed from the previous configuration, so they go under the same lock.
  // Map and order list are emptied together because eviction relies on both naming the same keys.
  pool_.clear();
  poolOrder_.clear();
}

std::string YRKThemeStyleBase::themeName() const {
  std::lock_guard lock(mutex_);
  return name_;
}

void YRKThemeStyleBase::setThemeName(std::string name) {
  std::lock_guard lock(mutex_);
  name_ = std::move(name);
}

std::optional<gfx::Color> YRKThemeStyleBase::colorWithKey(const std::string& key) const {
  return colorWithKeyDepth(key, 0);
}

std::optional<gfx::Color> YRKThemeStyleBase::colorWithKeyDepth(const std::string& key, int depth) const {
  std::string value;
  {
    // This lock ends with the block: the recursion and the insert below lock the same
    // non-recursive mutex again.
    std::lock_guard lock(mutex_);
    if (auto it = pool_.find(key); it != pool_.end()) return it->second;
    if (key.empty() || !config_.isDictionary() || config_.count() == 0) return std::nullopt;
    value = config_[key].str();
  }
  if (value.empty()) return std::nullopt;
  if (value.front() == '$') {
    // The asked key has depth 0, so 16 references are followed and a 17th gives no colour.
    if (depth >= kMaxReferenceDepth) return std::nullopt;
    return colorWithKeyDepth(value.substr(1), depth + 1);
  }
  gfx::Color color = YRKColorText::colorWithHexStr(value);
  std::lock_guard lock(mutex_);
  // Another thread may have stored this key since the first lookup. Only a real insert adds to the
  // order list, so a pooled key stands there once.
  if (pool_.emplace(key, color).second) {
    poolOrder_.push_back(key);
    while (pool_.size() > kColorPoolCapacity) {
      pool_.erase(poolOrder_.front());
      poolOrder_.pop_front();
    }
  }
  return color;
}

std::optional<gfx::Color> YRKThemeStyleBase::colorWithID(uint64_t colorID) const {
  return colorWithKey("c" + std::to_string(colorID));
}

std::string YRKThemeStyleBase::colorStrWithID(uint64_t colorID) const {
  std::lock_guard lock(mutex_);
  std::string value = config_["c" + std::to_string(colorID)].str();
  if (!value.empty() && value.front() == '$') value = config_[value.substr(1)].str();
  return value;
}

size_t YRKThemeStyleBase::colorPoolCount() const {
  std::lock_guard lock(mutex_);
  return pool_.size();
}

void YRKThemeStyleBase::setupNavigationStyleForViewCtrl(ui::ViewController& viewController) const {
  std::optional<gfx::Color> tint;
  switch (YRKProjectContext::sharedInstance().moduleOnScreen()) {
    case YRKProjectContext::kModuleStock:
    case YRKProjectContext::kModuleLive:
      tint = tintColor();
      break;
    case YRKProjectContext::kModuleLottery:
      tint = gfx::Color::fromRGB(228, 8, 8);
      break;
    default:
      return;
  }
  auto nav = viewController.navigationController();
  if (!nav || !tint) return;
  const auto& bar = nav->navigationBar();
  if (!bar) return;
  // Parsed as a number, "6.1.3" gives 6.1 and takes the older branch, while "10.0" compares as 10.
  if (std::strtod(fnd::Device::current().systemVersion().c_str(), nullptr) >= 7) {
    bar->setTranslucent(false);
    bar->setBarTintColor(*tint);
    bar->setTitleTextColor(gfx::Color::white());
  } else {
    bar->setTintColor(*tint);
    bar->setBackgroundImage(gfx::Image::solidColor(*tint, {1, 1}));
  }
}

void registerThemeStyleClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKThemeStyleBase>();
  registry.add<YRKUIThemeDarkBlack, YRKThemeStyleBase>();
  registry.add<YRKUIThemeLightPlain, YRKThemeStyleBase>();
}

}  // namespace yrk
