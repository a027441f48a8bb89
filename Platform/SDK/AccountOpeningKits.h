#pragma once
// Stand-ins of the two outside firms' account-opening kits: what the application hands them and
// how their pages leave; the opening itself is the firms' own and is not imitated.
//
// First kit: the shared engine is started before its opening page is made with the parameter
// dictionary ("channel_url", "channel_key", "sec_name_en", "channel_seq"). The opener may colour
// the page's status-bar strip (the top 20 points). The page shows "开户", the firm's name
// ("sec_name_en") and the button "返回" (identifier "AccountOpeningBack"), which dismisses the
// page: the kit leaves by itself.
//
// Second kit: the entry page takes the extension, channel, type, configuration address and
// mobile number, and a quit callback; it shows "开户" with the mobile number and the button
// "退出" (identifier "AccountEntryQuit"), which calls the quit callback (the opener dismisses
// the page there).
// Main thread.

#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "Graphics/Color.h"
#include "UIKit/Button.h"
#include "UIKit/ViewController.h"

namespace sdk {

class AccountOpeningEngine {
 public:
  static AccountOpeningEngine& shared();
  void start() { started_ = true; }
  bool isStarted() const { return started_; }

 private:
  bool started_ = false;
};

class AccountOpeningPage : public ui::ViewController {
  FND_CLASS(AccountOpeningPage)

 public:
  explicit AccountOpeningPage(fnd::Value parameters) : parameters_(std::move(parameters)) {}

  const fnd::Value& parameters() const { return parameters_; }
  gfx::Color statusBarBackgroundColor() const { return statusBarColor_; }
  void setStatusBarBackgroundColor(gfx::Color color);
  const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }

  void viewDidLoad() override;

 private:
  fnd::Value parameters_;
  gfx::Color statusBarColor_ = gfx::Color::white();
  std::shared_ptr<ui::View> statusBar_;
  std::shared_ptr<ui::Button> backButton_;
};

class AccountEntryPage : public ui::ViewController {
  FND_CLASS(AccountEntryPage)

 public:
  const std::string& ext() const { return ext_; }
  void setExt(std::string v) { ext_ = std::move(v); }
  const std::string& channel() const { return channel_; }
  void setChannel(std::string v) { channel_ = std::move(v); }
  const std::string& type() const { return type_; }
  void setType(std::string v) { type_ = std::move(v); }
  const std::string& configUrl() const { return configUrl_; }
  void setConfigUrl(std::string v) { configUrl_ = std::move(v); }
  const std::string& mobileNo() const { return mobileNo_; }
  void setMobileNo(std::string v) { mobileNo_ = std::move(v); }
  void setQuitCallback(std::function<void()> quit) { quit_ = std::move(quit); }
  const std::shared_ptr<ui::Button>& quitButton() const { return quitButton_; }

  void viewDidLoad() override;
  // "退出": the quit callback.
  void leave();

 private:
  std::string ext_, channel_, type_, configUrl_, mobileNo_;
  std::function<void()> quit_;
  std::shared_ptr<ui::Button> quitButton_;
};

}  // namespace sdk
