#pragma once
// YRKTradePages: the trade pages the trade tab opens by class name, and stand-ins for those of
// later parts of the application (each registered under the real page's name only while no
// real page has taken it, with the placeholder look: its title, what will be there, "敬请期待").
//
// Built here: YRKTradeRootViewController, WTSecurityCompanyListController,
// WTNormalRegistController and the broker-specific registrations (WTGTJARegistController,
// WTDHZQRegistController, WTTPYZQRegistController, WTCCZQRegist), WTNetViewController,
// WTJZYMZSMViewController, WTprotocolContent, JZKHViewController,
// WTSecurityCompanySettingController, WTDeleteAccountController, WTTradeLoginController
// (WTTradeLoginPage), WTChooseDepartmentController; the trade menus (WTCommonMenuController and
// its sub-menus, registerTradeMenuPages); the margin menu (MarginTradeMenu) and order pages.
// Stand-ins (each records what the trade pages hand it):
//   the margin pages still to come (WTMarginWithdranalsViewController ... CollateralTransferLogin)
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "UIKit/ViewController.h"
#include "YRKPlaceholderPage.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// What the trade pages ask of the trade login page.
class WTTradeLoginPage {
 public:
  virtual ~WTTradeLoginPage() = default;
  virtual void SetCompanyName(const std::string& brokerName) = 0;
  virtual void setIsChangeTradeAccount(bool on) = 0;
  virtual void reloadAllTradeAccount() = 0;
  virtual void SetTradeAccountFieldEnabled(bool on) = 0;
  virtual void setIsFromOfflineEntranceController(bool on) = 0;
  virtual void bindOfflineSyncButtonCallBack(std::function<void()> callback) = 0;
};

// What the openers hand every phone registration page.
class WTRegistrationPage {
 public:
  virtual ~WTRegistrationPage() = default;
  virtual void setCompanyName(const std::string& name) = 0;
  virtual void setLoginViewType(int32_t type) = 0;
};

// The registration that needs no page (registration kinds 4 and 6).
class WTCCZQRegistration : public WTRegistrationPage {
 public:
  virtual void getRandomPhoneAndVerifyCode() = 0;
};

class YRKTradeStandInPage : public YRKPlaceholderPage, public WTTradeLoginPage {
  FND_CLASS(YRKTradeStandInPage)

 public:
  YRKTradeStandInPage() = default;
  YRKTradeStandInPage(std::string pageName, std::string title, std::string line);

  // The placeholder's look, with a back item in the bar's item colour as the trade pages have.
  void loadUIData() override;
  void SetCompanyName(const std::string& brokerName) override;
  void setIsChangeTradeAccount(bool on) override { record("setIsChangeTradeAccount", on); }
  void reloadAllTradeAccount() override { record("reloadAllTradeAccount", true); }
  void SetTradeAccountFieldEnabled(bool on) override { record("SetTradeAccountFieldEnabled", on); }
  void setIsFromOfflineEntranceController(bool on) override { record("setIsFromOfflineEntranceController", on); }
  void bindOfflineSyncButtonCallBack(std::function<void()> callback) override { offlineSync_ = std::move(callback); }

  const std::string& companyName() const { return companyName_; }
  // The calls it took, in order: "name=value" texts.
  const std::vector<std::string>& calls() const { return calls_; }
  const std::function<void()>& offlineSync() const { return offlineSync_; }

 private:
  void record(const char* name, const fnd::Value& value);
  std::string companyName_;
  std::vector<std::string> calls_;
  std::function<void()> offlineSync_;
};

namespace YRKTradePages {

inline constexpr char kRoot[] = "YRKTradeRootViewController";
inline constexpr char kLogin[] = "WTTradeLoginController";
inline constexpr char kBranchChoice[] = "WTChooseDepartmentController";
inline constexpr char kBrokerList[] = "WTSecurityCompanyListController";
inline constexpr char kBrokerSettings[] = "WTSecurityCompanySettingController";
inline constexpr char kDeleteAccount[] = "WTDeleteAccountController";
inline constexpr char kProtocolPage[] = "WTprotocolContent";
inline constexpr char kAccountOpening[] = "JZKHViewController";
inline constexpr char kNormalRegist[] = "WTNormalRegistController";
inline constexpr char kGTJARegist[] = "WTGTJARegistController";
inline constexpr char kDHZQRegist[] = "WTDHZQRegistController";
inline constexpr char kTPYZQRegist[] = "WTTPYZQRegistController";
inline constexpr char kCCZQRegist[] = "WTCCZQRegist";
inline constexpr char kJZYDisclaimer[] = "WTJZYMZSMViewController";
inline constexpr char kNetPage[] = "WTNetViewController";
inline constexpr char kCommonMenu[] = "WTCommonMenuController";
inline constexpr char kMarginMenu[] = "MarginTradeMenu";
inline constexpr char kHKMenu[] = "WTHKTradeMenuController";
inline constexpr char kAffiliatedMenu[] = "WTMenuViewController";

// A new page of that class (initialised); a placeholder when the name is unknown.
ui::ViewControllerPtr make(const std::string& className);
// The registration page of a registration kind (1, 5 normal; 2; 3, 51; 7), given the broker
// and the login view type; null for kinds 4 and 6 (started without a page: WTCCZQRegist) and
// for any other kind (nothing opens).
ui::ViewControllerPtr registrationPage(int32_t kind, const std::string& brokerName, int32_t loginViewType);
// Whether the page is of that class or the stand-in made under that name.
bool isPage(const ui::ViewController& page, const std::string& className);
// The first trade login page in a navigation stack.
ui::ViewControllerPtr findLoginPage(const std::vector<ui::ViewControllerPtr>& stack);

}  // namespace YRKTradePages

// Registers the stand-ins (see above) wherever no page has taken the name.
void registerTradePageStandIns(fnd::ClassRegistry& registry);
// Registers the trade pages of this library and the reply classes they read, then the stand-ins.
void registerTradePages(fnd::ClassRegistry& registry);

}  // namespace yrk
