#pragma once
// The account-opening video kit's entry page, a small stand-in of ours: the kit's own pages are
// an outside firm's. The opener sets the trade account (username), a password text, the kit
// type and the server-list address (configUrl), sets itself as delegate and presents the page;
// "退出" calls the delegate's quitSjkh, and the opener dismisses the page. The stand-in shows
// the account it was given and never shows or sends the password.
// Main thread.

#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/ViewController.h"

namespace sdk {

class CRHMainViewDelegate {
 public:
  virtual ~CRHMainViewDelegate() = default;
  virtual void quitSjkh() {}
};

class CRHLoadVideoController : public ui::ViewController {
  FND_CLASS(CRHLoadVideoController)

 public:
  void viewDidLoad() override;

  const std::string& username() const { return username_; }
  void setUsername(std::string v) { username_ = std::move(v); }
  const std::string& password() const { return password_; }
  void setPassword(std::string v) { password_ = std::move(v); }
  const std::string& type() const { return type_; }
  void setType(std::string v) { type_ = std::move(v); }
  const std::string& configUrl() const { return configUrl_; }
  void setConfigUrl(std::string v) { configUrl_ = std::move(v); }
  CRHMainViewDelegate* delegate() const { return delegate_; }
  void setDelegate(CRHMainViewDelegate* d) { delegate_ = d; }

  // "退出": the delegate's quitSjkh.
  void leave();
  const std::shared_ptr<ui::Button>& quitButton() const { return quitButton_; }

 private:
  std::string username_, password_, type_, configUrl_;
  CRHMainViewDelegate* delegate_ = nullptr;
  std::shared_ptr<ui::Button> quitButton_;
};

}  // namespace sdk
