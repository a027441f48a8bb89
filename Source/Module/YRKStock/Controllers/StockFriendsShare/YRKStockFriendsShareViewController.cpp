/*
 * Builds the share page for three kinds of content and sends it through a helper that the page
 * owns. The class operations fill a page first, then push it if a user is logged in; loading the
 * view lays out the comment box and a preview from those values. Sending reads the comment back
 * from the box and combines it with the stored values. The result comes back through callbacks
 * that hold the page weakly, and disappearing cancels whatever is still under way.
 */
#include "YRKStockFriendsShareViewController.h"

#include "CMViewController.h"
#include "UIViewController+KeyboardButton.h"
#include "UIViewController+HUD.h"
#include "Foundation/Text.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TextView.h"
#include "UIKit/Toast.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"
#include "YRKStockFriendsShareHelper.h"
#include "UIImageView+YRKURLCache.h"

namespace yrk {

namespace YRKStockFriendsShareViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
namespace KBB = UIViewController_KeyboardButton;

// Screenshots this small carry no picture worth sharing.
constexpr size_t kSmallestScreenShot = 1024;

std::shared_ptr<ui::View> box(const gfx::Rect& frame, gfx::Color color) {
  auto view = std::make_shared<ui::View>(frame);
  view->setBackgroundColor(color);
  return view;
}

}  // namespace YRKStockFriendsShareViewController_detail

namespace SFD = YRKStockFriendsShareViewController_detail;

std::string YRKStockFriendsShareViewController::newsThumbnailUrl() {
  return YRKConfiguredServer("NewsWebServer") + kNewsThumbnailPath;
}

std::shared_ptr<YRKStockFriendsShareViewController> YRKStockFriendsShareViewController::makePage(int64_t type) {
  auto page = CMViewController::create<YRKStockFriendsShareViewController>();
  page->setType(type);
  return page;
}

// Takes a page already filled in. When the login check fails, the last reference goes with this
// call, so the share is not taken up again after a login and the user has to start it anew.
std::shared_ptr<YRKStockFriendsShareViewController> YRKStockFriendsShareViewController::open(
    std::shared_ptr<YRKStockFriendsShareViewController> page) {
  if (!YRKStockFriendsShareHelper::isLogin()) return nullptr;
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return nullptr;
  nav->pushViewController(page, true);
  return page;
}

std::shared_ptr<YRKStockFriendsShareViewController> YRKStockFriendsShareViewController::redirectNewsWithWebpageUrl(
    const std::string& url, const std::string& content) {
  auto page = makePage(kNews);
  page->setWebpageUrl(url);
  page->setNewsContent(content);
  return open(page);
}

std::shared_ptr<YRKStockFriendsShareViewController> YRKStockFriendsShareViewController::redirectHotWithWebpageUrl(
    const std::string& url, const std::string& imageUrl, const std::string& content) {
  auto page = makePage(kHot);
  page->setWebpageUrl(url);
  page->setImageUrl(imageUrl);
  page->setNewsContent(content);
  page->setRotatePortrait(true);
  return open(page);
}

// The name "ABC" with the code "600000" gives the opening comment "¥ABC(600000)¥"; an empty name
// leaves the comment empty. The size test is strict: 1024 bytes are replaced by empty data, 1025
// are kept.
std::shared_ptr<YRKStockFriendsShareViewController> YRKStockFriendsShareViewController::redirectStockWithCode(
    const std::string& code, const std::string& name, const fnd::Bytes& screenShot) {
  auto page = makePage(kStock);
  page->setStockCode(code);
  page->setHoldString(name.empty() ? std::string() : fnd::format("¥%@(%@)¥", name, code));
  page->setStockScreenShot(screenShot.size() > SFD::kSmallestScreenShot ? screenShot : fnd::Bytes());
  return open(page);
}

// Reads the type, texts and image values once, so they must be set before the view loads; a later
// setter does not change what is shown. The helper is also created here, which is why the other
// methods test it for null.
void YRKStockFriendsShareViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double W = screen.width;
  helper_ = std::make_shared<YRKStockFriendsShareHelper>();
  setTitle("分享");
  SFD::CNI::setSendBtnItem(*this);
  SFD::CNI::setBackBtn(*this);
  view()->setBackgroundColor(gfx::Color::white());

  textView_ = std::make_shared<ui::TextView>(gfx::Rect{0, 0, W, 110});
  textView_->setBackgroundColor(gfx::Color::white());
  textView_->setFont(gfx::Font::systemFont(16));
  textView_->setText(holdString_);
  view()->addSubview(textView_);
  SFD::KBB::addCloseButtonForTextFields(*this, {textView_});
  UIViewController_HUD::initHUD(*this);
  // The overlay stays for the whole post: the post's own time-out ends it as a failure, so the
  // overlay's shorter default would only call a share that may still arrive a failed request.
  UIViewController_HUD::setTimeOutVal(*this, YRKStockFriendsShareHelper::kTimeout + 5);

  const bool stock = type_ == kStock;
  // The preview starts right under the 110-point comment box. A stock preview ends at 110 + 170 =
  // 280 and the grey fill starts at 290; the others end at 165 and the fill starts at 178. A
  // changed height here needs a matching fillTop.
  auto preview = SFD::box({10, 110, W - 20, stock ? 170.0 : 55.0}, gfx::Color::fromRGB(243, 243, 243));
  if (stock) {
    auto shot = std::make_shared<ui::ImageView>(gfx::Rect{10, 10, 85, 150});
    shot->setContentMode(ui::ContentMode::ScaleAspectFit);
    // With empty data the image view stays blank, but the preview keeps its stock size.
    if (!stockScreenShot_.empty()) shot->setImage(gfx::Image::decode(stockScreenShot_));
    preview->addSubview(shot);
  } else {
    auto thumb = std::make_shared<ui::ImageView>(gfx::Rect{8, 8, 40, 40});
    thumb->setBackgroundColor(gfx::Color::fromRGB(220, 222, 226));
    UIImageView_YRKURLCache::yrk_setImageWithURL(thumb, type_ == kNews ? newsThumbnailUrl() : imageUrl_);
    preview->addSubview(thumb);
    // The label's width is tied to the preview's W - 20: at W = 375 it runs from 62 to 335 in a
    // preview 355 wide, leaving 20 on the right.
    auto label = std::make_shared<ui::Label>(gfx::Rect{62, 10, W - 102, 35});
    label->setText(newsContent_);
    label->setFont(gfx::Font::systemFont(14));
    label->setTextColor(gfx::Color::fromRGB(128, 128, 128));
    label->setNumberOfLines(2);
    preview->addSubview(label);
  }
  view()->addSubview(preview);
  const double fillTop = stock ? 290 : 178;
  view()->addSubview(SFD::box({0, fillTop, W, screen.height - fillTop}, gfx::Color::fromRGB(238, 239, 239)));
}

void YRKStockFriendsShareViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  if (textView_) textView_->becomeFirstResponder();
}

// Runs when the page is popped and also when another page covers it, so a post does not survive
// either. cancle() keeps both callbacks from running, and they are what normally hides the
// overlay, so it has to be hidden here.
void YRKStockFriendsShareViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  if (helper_) helper_->cancle();
  // A post given up leaves no overlay (nor its time-out) behind.
  UIViewController_HUD::hideHudWithAnimation(*this, false);
}

// The form's shareType is not the page's type: a stock page (1) sends "2", news (0) and live-room
// items (2) send "1". The comment moves as well: it is "text" for a stock, but "content" for the
// others, whose "text" is the shared item's own. "thumbData" holds the image's address, not its
// bytes. Before the view loads, the opening comment stands in for the box's text.
fnd::Value YRKStockFriendsShareViewController::shareParameters() const {
  const std::string comment = textView_ ? textView_->text() : holdString_;
  if (type_ == kStock)
    return fnd::Value::dictionary({{"shareType", "2"}, {"text", comment}, {"message", fnd::Value::data(stockScreenShot_)}});
  return fnd::Value::dictionary({{"shareType", "1"},
                                 {"text", newsContent_},
                                 {"webpageUrl", webpageUrl_},
                                 {"thumbData", type_ == kNews ? newsThumbnailUrl() : imageUrl_},
                                 {"content", comment}});
}

void YRKStockFriendsShareViewController::handleSendBtnPressed(const Sender&) { handleSendBtnPressed(); }

// The overlay goes up before the send, and even an immediate refusal is reported later through the
// main queue, so hiding always follows showing. A second press replaces the post in flight, whose
// callbacks then never run.
void YRKStockFriendsShareViewController::handleSendBtnPressed() {
  if (!helper_) return;
  UIViewController_HUD::showHudWithAnimation(*this, true);
  if (textView_) textView_->resignFirstResponder();
  // The page owns the helper and the helper stores these callbacks, so a strong capture would make
  // a cycle that lasts as long as the post is pending.
  std::weak_ptr<YRKStockFriendsShareViewController> weak = sharedAs<YRKStockFriendsShareViewController>();
  helper_->sendDataWithParms(
      shareParameters(),
      [weak](const std::string&) {
        auto page = weak.lock();
        if (!page) return;
        UIViewController_HUD::hideHudWithAnimation(*page, true);
        // Popping leads to viewWillDisappear, which cancels again; by then the helper has cleared
        // its task, so nothing is lost. The toast belongs to the shared center and does not need
        // the page.
        if (auto nav = page->navigationController()) nav->popViewController(true);
        ui::ToastCenter::shared().show("分享成功", 1.0);
      },
      [weak](const std::string&) {
        auto page = weak.lock();
        if (!page) return;
        UIViewController_HUD::hideHudWithAnimation(*page, true);
        ui::ToastCenter::shared().show("分享失败,请重试", 1.0);
      });
}

}  // namespace yrk
