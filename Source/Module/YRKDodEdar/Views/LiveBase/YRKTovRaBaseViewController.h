#pragma once
// YRKTovRaBaseViewController: the base page of the live tab's pages (the live home, the followed
// rooms, the live web pages). It adds two navigation-bar buttons:
//  - setGuanTx: a 60 x 40 text button "关提醒" (system 14 points) as the right item; a tap opens
//    the push settings page of the live web server ("/index/setpush", flags 257) in the in-app
//    browser.
//  - setWoBoBtn: a 50 x 44 picture button ("bobobtn.png", aspect fit) as the right item; a tap
//    counts operation 20277 and opens the anchor application page ("/reboback/zbapply/index.do",
//    "vs=1", flags 257) of the anchor server (setting "LiveAnchorServer", the live web server
//    when unset).
// The flags marker goes only onto https addresses of the token hosts (YRKTokenLinks), so the
// pages get the user's token only there. The platform's bar holds one right item, so the
// leading fixed space of the original layout has no place and is left out.
// Main thread.

#include <functional>
#include <memory>
#include <string>

#include "YRKStockBaseViewController.h"

namespace ui {
class Button;
}

namespace yrk {

class YRKTovRaBaseViewController : public YRKStockBaseViewController {
  FND_CLASS(YRKTovRaBaseViewController)

 public:
  static constexpr char kPushSettingsPath[] = "/index/setpush";
  static constexpr char kAnchorApplyPath[] = "/reboback/zbapply/index.do";
  static constexpr int64_t kPageFlags = 257;
  static constexpr int64_t kAnchorApplyOperation = 20277;

  void viewWillAppear(bool animated) override { YRKStockBaseViewController::viewWillAppear(animated); }

  void setGuanTx();
  void handleGTX();
  void setWoBoBtn();
  void handleWoBoPressed();

  // The addresses the two buttons open.
  static std::string pushSettingsUrl();
  static std::string anchorApplyUrl();
  // Where the pages open (tests record them; null: the in-app browser).
  static void setPageOpener(std::function<void(const std::string& url)> opener);

  std::shared_ptr<ui::Button> rightButton() const { return rightButton_.lock(); }

 private:
  std::weak_ptr<ui::Button> rightButton_;
};

}  // namespace yrk
