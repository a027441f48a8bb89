#include "YRKTransactionShareView.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/Font.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKTransactionRecords.h"
#include "YRKWebPageServices.h"

namespace yrk {

namespace YRKTransactionShareView_detail {

bool isHttp(const std::string& url) {
  std::string head = url.substr(0, 8);
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

std::shared_ptr<ui::Label> caption(const gfx::Rect& frame, const char* text) {
  return ui::makeLabel(frame, gfx::Font::systemFont(14), gfx::Color::fromRGB(46, 47, 42), text,
                       gfx::TextAlignment::Center);
}

}  // namespace YRKTransactionShareView_detail

namespace TSD = YRKTransactionShareView_detail;

YRKTransactionShareView::YRKTransactionShareView(const gfx::Rect& frame) : YRKShareView(frame, 0) {
  auto panel = viewWithTag(kPanelTag);
  if (!panel) return;
  setChannelViews(nullptr, nullptr, nullptr, nullptr);
  for (const auto& sub : std::vector<ui::ViewPtr>(panel->subviews())) sub->removeFromSuperview();
  const double W = ui::Screen::main().bounds().size.width;
  auto weibo = makeButton({30, 27, 52, 52}, kWeibo, "SinaWeibo.png");
  weibo->setBackgroundImage(YRKWebPagesArtwork::shareImage("WXSceneSessionSelect.png"), ui::ControlState::Selected);
  panel->addSubview(weibo);
  panel->addSubview(TSD::caption({0, 90, W / 3, kCaptionHeight}, "新浪微博"));
  auto chat = makeButton({134, 27, 52, 52}, kWXSession, "WXSceneSession.png");
  chat->setBackgroundImage(YRKWebPagesArtwork::shareImage("WXSceneTimelineSelect.png"), ui::ControlState::Selected);
  panel->addSubview(chat);
  panel->addSubview(TSD::caption({W / 3, 90, W / 3, kCaptionHeight}, "微信好友"));
  // Hidden until the first showShareViewWithData, which toggles it into view.
  setHidden(true);
}

std::string YRKTransactionShareView::shareText() const {
  auto post = data();
  if (!post) return {};
  return fnd::format("[%@]%@", post->userIP(), post->content());
}

std::string YRKTransactionShareView::downloadPageLink() {
  const fnd::Value v = YRKConfiguredSetting("AppDownloadPage");
  const std::string link = v.isString() ? v.str() : std::string();
  return TSD::isHttp(link) ? link : std::string();
}

bool YRKTransactionShareView::coverShown() const {
  auto window = window_.lock();
  auto cover = window ? window->viewWithTag(YRKLTUIUtil::kCoverViewTag) : nullptr;
  return cover && cover != window;
}

void YRKTransactionShareView::removeCover() {
  if (coverShown()) window_.lock()->viewWithTag(YRKLTUIUtil::kCoverViewTag)->removeFromSuperview();
}

void YRKTransactionShareView::showShareViewWithData(const std::shared_ptr<YRKTransactionListItem>& data) {
  data_ = data;
  if (!superview()) {
    auto window = YRKProjectContext::sharedInstance().appWindow();
    if (!window) return;
    window->addSubview(sharedAs<ui::View>());
  }
  if (auto window = std::dynamic_pointer_cast<ui::Window>(superview())) window_ = window;
  else if (auto w = YRKProjectContext::sharedInstance().appWindow()) window_ = w;
  setHidden(!isHidden());
  if (isHidden()) {
    removeCover();
    return;
  }
  auto window = window_.lock();
  if (!window) return;
  auto cover = YRKLTUIUtil::coverViewWithFrame(window->bounds());
  std::weak_ptr<YRKTransactionShareView> weak = sharedAs<YRKTransactionShareView>();
  ui::addGestureRecognizer(*cover, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto self = weak.lock()) self->_handleTouch();
                           }));
  window->addSubview(cover);
  if (superview()) superview()->bringSubviewToFront(this);
}

void YRKTransactionShareView::_handleTouch() {
  if (isHidden()) return;
  setHidden(true);
  removeCover();
}

void YRKTransactionShareView::onButton(ui::Button& button) {
  ui::ToastCenter::shared().clear();
  setHidden(!isHidden());
  removeCover();
  const int64_t tag = button.tag();
  std::weak_ptr<YRKTransactionShareView> weak = sharedAs<YRKTransactionShareView>();
  fnd::DispatchQueue::mainQueue().async([weak, tag] {
    if (auto self = weak.lock()) self->doShareAction(tag);
  });
}

void YRKTransactionShareView::doShareAction(int64_t tag) {
  const std::string text = shareText();
  const std::string link = downloadPageLink();
  switch (tag) {
    case kWeibo:
      if (YRKWebPageServices::shared().isNetworkReachable())
        shareBySinaWeiboWithText(fnd::format("%@%@%@", text, kWeiboTail, link), gfx::Image());
      else
        ui::ToastCenter::shared().show("无网络链接，请检查网络");
      break;
    case kWXSession:
      shareByWX0(YRKWebPagesArtwork::shareImage("titleLogo.png"), kWeChatIntroduction, text, link);
      break;
    default: break;
  }
  YRKCommonRequestModule::sharedInstance().addOperationItem(kUsageOperation);
}

}  // namespace yrk
