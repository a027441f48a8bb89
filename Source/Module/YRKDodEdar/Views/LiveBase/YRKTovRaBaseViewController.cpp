/*
 * Builds the two right-hand bar buttons and the addresses they open. A tap goes through a weak
 * reference to its handler, which builds the address at that moment from the current settings and
 * passes it to one shared opening function. That function uses the replaceable hook when one is
 * set and the in-app browser otherwise. Both buttons take the same place in the bar, so the later
 * call wins.
 */
#include "YRKTovRaBaseViewController.h"

#include "LiveArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKTokenLinks.h"

namespace yrk {

namespace tovra_base_view_controller_detail {

std::function<void(const std::string&)>& opener() {
  // Allocated once and never freed, so the hook stays usable while other statics are destroyed at
  // exit.
  static auto* kept = new std::function<void(const std::string&)>();
  return *kept;
}

void open(const std::string& url) {
  if (opener()) return opener()(url);
  YRKProjectContext::sharedInstance().openUrlWithWebViewController(url);
}

}  // namespace tovra_base_view_controller_detail

namespace tbvd = tovra_base_view_controller_detail;

void YRKTovRaBaseViewController::setPageOpener(std::function<void(const std::string&)> opener) {
  tbvd::opener() = std::move(opener);
}

std::string YRKTovRaBaseViewController::pushSettingsUrl() {
  return YRKTokenLinks::withSpecialFlags(YRKTokenLinks::liveWebServer() + kPushSettingsPath, kPageFlags,
                                         YRKTokenLinks::tokenHosts());
}

std::string YRKTovRaBaseViewController::anchorApplyUrl() {
  std::string server = YRKConfiguredSetting("LiveAnchorServer").stringValue();
  while (!server.empty() && server.back() == '/') server.pop_back();
  if (server.empty()) server = YRKTokenLinks::liveWebServer();
  return YRKTokenLinks::withSpecialFlags(server + kAnchorApplyPath + "?vs=1", kPageFlags, YRKTokenLinks::tokenHosts());
}

void YRKTovRaBaseViewController::setGuanTx() {
  auto button = std::make_shared<ui::Button>(gfx::Rect{0, 0, 60, 40});
  button->setTitle("关提醒", ui::ControlState::Normal);
  button->titleLabel()->setFont(gfx::Font::systemFont(14));
  // A strong reference would make a cycle: page, navigation item, button, callback, page.
  std::weak_ptr<YRKTovRaBaseViewController> weak = sharedAs<YRKTovRaBaseViewController>();
  UIButton_Util::bindTouchUpInsideEventCallback(*button, [weak](ui::Control&) {
    if (auto self = weak.lock()) self->handleGTX();
  });
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
  // Held weakly, so the bar item owns the button and rightButton() becomes null once the button is
  // released.
  rightButton_ = button;
}

void YRKTovRaBaseViewController::handleGTX() { tbvd::open(pushSettingsUrl()); }

void YRKTovRaBaseViewController::setWoBoBtn() {
  auto button = std::make_shared<ui::Button>(gfx::Rect{0, 0, 50, 44});
  button->setImage(LiveArtwork::image("bobobtn.png"), ui::ControlState::Normal);
  button->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
  std::weak_ptr<YRKTovRaBaseViewController> weak = sharedAs<YRKTovRaBaseViewController>();
  UIButton_Util::bindTouchUpInsideEventCallback(*button, [weak](ui::Control&) {
    if (auto self = weak.lock()) self->handleWoBoPressed();
  });
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
  rightButton_ = button;
}

void YRKTovRaBaseViewController::handleWoBoPressed() {
  // Counted before the page opens, whatever becomes of the opening.
  YRKCommonRequestModule::sharedInstance().addOperationItem(kAnchorApplyOperation);
  tbvd::open(anchorApplyUrl());
}

}  // namespace yrk
