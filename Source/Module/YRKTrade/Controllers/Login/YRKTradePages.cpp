/*
 * Turns class names and registration kinds into trade pages, and finds such pages again in a
 * navigation stack. make asks the shared class registry and falls back to a placeholder bearing
 * the requested name; registrationPage picks a name by kind, builds the page through make and then
 * hands it the broker. isPage accepts the real class or a placeholder of that name, so callers
 * need not know which one they got.
 */
#include "YRKTradePages.h"

#include <array>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Text.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "WTViewBaseController.h"

namespace yrk {

YRKTradeStandInPage::YRKTradeStandInPage(std::string pageName, std::string title, std::string line)
    : YRKPlaceholderPage(std::move(pageName), std::move(title), std::move(line)) {}

void YRKTradeStandInPage::loadUIData() {
  YRKPlaceholderPage::loadUIData();
  auto nav = navigationController();
  // The root page gets no back item, as nothing lies below it to pop to; the empty test must come
  // before front().
  if (!nav || nav->viewControllers().empty() || nav->viewControllers().front().get() == this) return;
  auto button = WTViewBaseController::barBackButton(*this, 35, "standInBackButton");
  // The page holds the button through its navigation item, so a strong capture here would form a
  // cycle and keep the page alive.
  std::weak_ptr<YRKTradeStandInPage> weak = sharedAs<YRKTradeStandInPage>();
  button->addTarget([weak](ui::Control&, const ui::Event*) {
    auto page = weak.lock();
    if (auto nav = page ? page->navigationController() : nullptr) nav->popViewController(true);
  }, ui::ControlEvents::TouchUpInside);
  button->setIdentifier("TradeBackButton");
  navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
}

void YRKTradeStandInPage::SetCompanyName(const std::string& brokerName) {
  companyName_ = brokerName;
  record("SetCompanyName", brokerName);
}

void YRKTradeStandInPage::record(const char* name, const fnd::Value& value) {
  calls_.push_back(std::string(name) + "=" + value.stringValue());
}

namespace yrk_trade_pages_detail {

struct StandIn {
  const char* className;
  const char* title;
  const char* line;
};

// Every stand-in page has been replaced by its real page.
constexpr std::array<StandIn, 0> kStandIns{};

void registerStandIn(fnd::ClassRegistry& registry, const StandIn& s) {
  if (registry.contains(s.className)) return;
  fnd::ClassInfo info;
  info.name = s.className;
  info.superclass = std::string(YRKTradeStandInPage::staticClassName());
  const std::string name = s.className, title = s.title, line = s.line;
  info.factory = [name, title, line] {
    return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKTradeStandInPage>(name, title, line));
  };
  registry.add(std::move(info));
}

}  // namespace yrk_trade_pages_detail

namespace YRKTradePages {

ui::ViewControllerPtr make(const std::string& className) {
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(className);
  // The class name becomes the pageName as well, which is what lets isPage recognise the
  // placeholder later.
  if (!page) page = CMViewController::create<YRKPlaceholderPage>(className, className, "");
  if (auto base = std::dynamic_pointer_cast<CMViewController>(page)) base->init();
  return page;
}

ui::ViewControllerPtr registrationPage(int32_t kind, const std::string& brokerName, int32_t loginViewType) {
  const char* name = nullptr;
  switch (kind) {
    case 1:
    case 5:
      name = kNormalRegist;
      break;
    case 2:
      name = kGTJARegist;
      break;
    case 3:
    case 51:
      name = kDHZQRegist;
      break;
    case 7:
      name = kTPYZQRegist;
      break;
    case 4:
    case 6: {
      // No page: the registration starts by itself.
      auto registration = fnd::ClassRegistry::shared().createAs<fnd::Object>(kCCZQRegist);
      // The broker and login view type go in first because getRandomPhoneAndVerifyCode starts the
      // registration.
      if (auto r = std::dynamic_pointer_cast<WTCCZQRegistration>(registration)) {
        r->setCompanyName(brokerName);
        r->setLoginViewType(loginViewType);
        r->getRandomPhoneAndVerifyCode();
      }
      return nullptr;
    }
    default:
      return nullptr;
  }
  auto page = make(name);
  // A placeholder does not implement WTRegistrationPage, so it is returned without the broker or
  // login view type.
  if (auto r = std::dynamic_pointer_cast<WTRegistrationPage>(page)) {
    r->setCompanyName(brokerName);
    r->setLoginViewType(loginViewType);
  }
  return page;
}

bool isPage(const ui::ViewController& page, const std::string& className) {
  if (page.isKindOf(className)) return true;
  auto* standIn = dynamic_cast<const YRKPlaceholderPage*>(&page);
  return standIn && standIn->pageName() == className;
}

// Searches from the bottom of the stack: with root, login A, login B it returns login A. Null
// entries are skipped.
ui::ViewControllerPtr findLoginPage(const std::vector<ui::ViewControllerPtr>& stack) {
  for (const auto& page : stack)
    if (page && isPage(*page, kLogin)) return page;
  return nullptr;
}

}  // namespace YRKTradePages

// Base classes go in before the classes that name them as superclass. The contains checks let a
// repeated call add nothing twice.
void registerTradePageStandIns(fnd::ClassRegistry& registry) {
  if (!registry.contains(YRKPlaceholderPage::staticClassName())) registry.add<YRKPlaceholderPage, YRKStockBaseViewController>();
  if (!registry.contains(YRKTradeStandInPage::staticClassName())) registry.add<YRKTradeStandInPage, YRKPlaceholderPage>();
  for (const auto& s : yrk_trade_pages_detail::kStandIns) yrk_trade_pages_detail::registerStandIn(registry, s);
}

}  // namespace yrk
