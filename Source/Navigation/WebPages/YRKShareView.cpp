/*
 * Builds a sheet of tagged buttons, passes taps on them to the host and carries out the sends the
 * host then asks for. Construction lays out the whole view tree, then registers for WeChat and
 * Weibo answers; destruction takes both registrations back. WeChat sends meet in sendImage and
 * sendWeb, which share the scene held by the interface. Weibo sends meet in sendWeibo, whose
 * answer travels as a notification stamped with this panel's number, so getWBBaseResp can tell its
 * own shares from another panel's. The capture helpers are static and need no panel.
 */
#include "YRKShareView.h"

#include <atomic>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "Foundation/NotificationCenter.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "SDK/WeiboSDK.h"
#include "ShellArtwork.h"
#include "UIImage+Util.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/DisplayCycle.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"

namespace yrk {

namespace YRKShareView_detail {

// Panel numbers start at 1 and are handed out by an atomic increment, so two panels built in one
// process don't share one. The static sits inside the function, which makes its first use
// construct it.
std::atomic<uint64_t>& nextNumber() {
  static std::atomic<uint64_t> n{1};
  return n;
}

const gfx::Color kCaptionColor = gfx::Color::fromRGB(46, 47, 42);

void tell(const char* text) { ui::ToastCenter::shared().show(text, 2.0, ui::ToastPosition::Center); }

// A null picture becomes empty bytes, which is how the Weibo sends express "text without a
// picture".
fnd::Bytes jpeg(const gfx::Image& image, double quality) {
  if (!image) return {};
  return image.jpegData(quality);
}

std::shared_ptr<ui::View> line(double y, double width) {
  auto view = std::make_shared<ui::ImageView>(gfx::Rect{0, y, width, 0.5});
  view->setImage(YRKWebPagesArtwork::shareImage("share_midline.png"));
  return view;
}

}  // namespace YRKShareView_detail

namespace SVD = YRKShareView_detail;

YRKShareView::YRKShareView(const gfx::Rect& frame, int64_t shareStyle)
    : ui::View(frame), browerShareStyle_(shareStyle), number_(SVD::nextNumber()++) {
  build();
}

// The buttons already exist when the handler is stored. That works because onButton reads handler_
// at the moment of the tap, not when the button is made.
YRKShareView::YRKShareView(const gfx::Rect& frame, int64_t shareStyle, ButtonHandler handler)
    : YRKShareView(frame, shareStyle) {
  handler_ = std::move(handler);
}

// The observer's lambda and the interface's delegate both hold a bare pointer to this panel.
// interface() hands out shared ownership, so the interface may outlive the panel; without the
// reset here a later WeChat answer would call into a destroyed object.
YRKShareView::~YRKShareView() {
  if (wbToken_) fnd::NotificationCenter::defaultCenter().removeObserver(wbToken_);
  if (interface_) interface_->setDelegate(nullptr);
  delegate_ = nullptr;
}

void YRKShareView::build() {
  using namespace YRKWebPagesArtwork;
  setBackgroundColor(gfx::Color::clear());
  const double W = ui::Screen::main().bounds().size.width;
  // A style outside 1 to 3 is not rejected: 0, 4 or -1 gives the single row of channels.
  const bool twoRows = browerShareStyle_ >= 1 && browerShareStyle_ <= 3;
  const double H = twoRows ? 258 : 129;
  // The panel is 44 higher than the rows so that its white background also lies under the cancel
  // bar: 129 + 44 = 173, or 258 + 44 = 302.
  auto panel = std::make_shared<ui::View>(gfx::Rect{7, 0, W - 14, H + 44});
  panel->setTag(kPanelTag);
  panel->setBackgroundColor(gfx::Color::fromRGB(249, 249, 249));
  panel->layer()->setCornerRadius(3);
  panel->setClipsToBounds(true);
  addSubview(panel);
  const double P = W - 14;
  // Each 60-wide channel gets a margin d on both sides, so four of them fill the panel exactly.
  // With W = 375, P is 361 and d is 121 / 8 = 15.125, which puts the channels at 15.125, 105.375,
  // 195.625 and 285.875.
  const double d = (P - 240) / 8;
  // These raw pointers stay usable because the panel's view tree owns the boxes. Subclasses can
  // replace them through setChannelViews.
  wxFriend_ = addChannel(*panel, d, kWXSession, "share_weixinH.png", "分享到微信", false);
  wxZone_ = addChannel(*panel, d + 60 + 2 * d, kWXTimeline, "share_friendsH.png", "微信朋友圈", false);
  weibo_ = addChannel(*panel, d + 2 * (60 + 2 * d), kWeibo, "share_xinlangH.png", "分享到微博", false);
  stockFriend_ = addChannel(*panel, d + 3 * (60 + 2 * d), kStockFriends, "share-gyFriend@2x.png", "分享到股友圈", true);
  if (twoRows) {
    panel->addSubview(SVD::line(128, P));
    addAction(*panel, 10, kRefresh, "share_refresh.png", "刷新", {10, 217, 60, 14});
    if (browerShareStyle_ == 1) {
      addAction(*panel, 82, kFontOrLink, "share_fontsize.png", "字体大小", {82, 217, 60, 14});
    } else {
      const bool browser = browerShareStyle_ == 3;
      // The caption is 100 wide for its longer text and starts at 62, so its centre, 62 + 50 =
      // 112, is still the centre of the button, 82 + 30.
      addAction(*panel, 82, kRelated, browser ? "share_openBrowser.png" : "share_relatedStock.png",
                browser ? "在浏览器里打开" : "相关个股", {62, 217, 100, 14});
      addAction(*panel, 154, kFontOrLink, browser ? "share_link.png" : "share_fontsize.png",
                browser ? "复制链接" : "字体大小", {154, 217, 60, 14});
    }
  }
  panel->addSubview(SVD::line(H, P));
  // The bar is a sibling of the panel, added after it so that it lies on top. It starts at x 0,
  // which is why the button inside carries the panel's inset of 7 itself.
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, H, W, 44});
  bar->setBackgroundColor(gfx::Color::clear());
  auto cancel = std::make_shared<ui::Button>(gfx::Rect{7, 0, W - 14, 44});
  cancel->setTag(kCancel);
  cancel->setTitle("取消");
  cancel->titleLabel()->setFont(gfx::Font::systemFont(18));
  cancel->setTitleColor(gfx::Color::fromRGB(47, 47, 51));
  cancel->setBackgroundImage(shareImage("share_cancel.png"));
  cancel->addTarget([this](ui::Control& c, const ui::Event*) { onButton(static_cast<ui::Button&>(c)); },
                    ui::ControlEvents::TouchUpInside);
  bar->addSubview(cancel);
  addSubview(bar);
  // Registration comes after the views are in place. From here on both callbacks hold this panel,
  // and the destructor must release each of them.
  interface_ = InterfaceFile::create();
  interface_->setDelegate(this);
  wbToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kSendWBRespNotification, nullptr, [this](const fnd::Notification& n) { getWBBaseResp(n.userInfo); });
}

// The lambda calls onButton through the virtual table at tap time, so a subclass that overrides it
// receives taps from buttons made during base construction too.
std::shared_ptr<ui::Button> YRKShareView::makeButton(gfx::Rect frame, int64_t tag, const char* image) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setTag(tag);
  const gfx::Image picture = YRKWebPagesArtwork::shareImage(image);
  button->setBackgroundImage(picture);
  button->setBackgroundImage(picture, ui::ControlState::Selected);
  button->addTarget([this](ui::Control& c, const ui::Event*) { onButton(static_cast<ui::Button&>(c)); },
                    ui::ControlEvents::TouchUpInside);
  return button;
}

// The box holds the button and its caption, so hiding or moving the returned view moves the two
// together. A wide caption hangs 10 over each side of the box and stays centred: -10 + 40 = 30.
ui::View* YRKShareView::addChannel(ui::View& panel, double x, int64_t tag, const char* image, const char* caption,
                                   bool wide) {
  auto box = std::make_shared<ui::View>(gfx::Rect{x, 20, 60, 82});
  auto button = makeButton({0, 0, 60, 60}, tag, image);
  box->addSubview(button);
  auto label = std::make_shared<ui::Label>(wide ? gfx::Rect{-10, 68, 80, 14} : gfx::Rect{0, 68, 60, 14});
  label->setText(caption);
  label->setFont(gfx::Font::systemFont(12));
  label->setTextColor(SVD::kCaptionColor);
  label->setTextAlignment(gfx::TextAlignment::Center);
  box->addSubview(label);
  panel.addSubview(box);
  return box.get();
}

// Unlike a channel, the button and its caption go straight into the panel without a box, so
// captionFrame is in panel coordinates. The button ends at 149 + 60 = 209, and the captions passed
// by build start at 217.
void YRKShareView::addAction(ui::View& panel, double x, int64_t tag, const char* image, const char* caption,
                             gfx::Rect captionFrame) {
  auto button = makeButton({x, 149, 60, 60}, tag, image);
  panel.addSubview(button);
  auto label = std::make_shared<ui::Label>(captionFrame);
  label->setText(caption);
  label->setFont(gfx::Font::systemFont(12));
  label->setTextColor(SVD::kCaptionColor);
  label->setTextAlignment(gfx::TextAlignment::Center);
  panel.addSubview(label);
}

// The cast yields null both for a tag that isn't there and for a tagged view that isn't a button,
// such as the panel with tag 33. The returned pointer doesn't keep the button alive.
ui::Button* YRKShareView::buttonWithTag(int64_t tag) const {
  auto* found = const_cast<YRKShareView*>(this)->viewWithTag(tag).get();
  return dynamic_cast<ui::Button*>(found);
}

// The delegate wins: while one is set, the handler isn't called. With neither, the tap has no
// effect.
void YRKShareView::onButton(ui::Button& button) {
  if (delegate_) {
    delegate_->onShareButtons(button);
    return;
  }
  if (handler_) handler_(button.tag());
}

// A tag without a button, such as 2005 in style 1, can still reach the handler, which takes a bare
// tag. A delegate needs a button to be passed, so with a delegate set such a tag is dropped.
void YRKShareView::buttonTapped(int64_t tag) {
  if (auto* button = buttonWithTag(tag)) onButton(*button);
  else if (handler_ && !delegate_) handler_(tag);
}

// ---- Capture

// The picture goes out as a JPEG, which has no alpha: an opaque bitmap of the screen's own size
// keeps what a person sees, whatever size or background the first window has.
gfx::Image YRKShareView::imageViewFromFullScreen() {
  const auto windows = ui::Application::sharedApplication().windows();
  // Without a window there is nothing to draw, and the caller gets a null image.
  if (windows.empty() || !windows.front()) return {};
  ui::Window& window = *windows.front();
  const ui::Screen& screen = ui::Screen::main();
  gfx::Context ctx(screen.bounds().size, screen.scale(), true);
  if (!ctx.isValid()) return {};
  ui::RenderOptions options;
  options.rect = gfx::Rect{{0, 0}, screen.bounds().size};
  ui::DisplayCycle::prepare(*window.layer());
  ui::renderLayer(*window.layer(), ctx, options);
  return ctx.takeImage();
}

gfx::Image YRKShareView::imageViewFromScreen(ui::ScrollView& scrollView) {
  // The view is stretched to its whole content and scrolled to the top, so that one rendering
  // takes in what normally lies outside its frame. The old offset and frame are kept as copies
  // because the view itself is changed.
  const gfx::Point offset = scrollView.contentOffset();
  const gfx::Rect frame = scrollView.frame();
  const gfx::Size content = scrollView.contentSize();
  scrollView.setContentOffset({0, 0});
  scrollView.setFrame({0, 0, content.width, content.height});
  gfx::Image image = ui::renderToImage(scrollView, 1);
  // The offset goes back last, so whatever the change of frame does to it, the saved value stands.
  scrollView.setFrame(frame);
  scrollView.setContentOffset(offset);
  return image;
}

gfx::Image YRKShareView::addlogoImage(const gfx::Image& image) {
  if (!image) return image;
  const gfx::Size size = image.size();
  // At scale 1 the result has one pixel per point, whatever the scale of the source picture.
  gfx::Context ctx(size, 1);
  ctx.drawImage(image, {0, 0, size.width, size.height});
  const gfx::Image logo = YRKWebPagesArtwork::shareImage("yrk_logo.png");
  if (logo) {
    const gfx::Size ls = logo.size();
    // Centred in points: a 40 x 20 logo on a 200 x 120 picture starts at (80, 50). A logo larger
    // than the picture gets a negative origin and is cut at the edges. Without a logo the picture
    // is still redrawn.
    ctx.drawImage(logo, {(size.width - ls.width) / 2, (size.height - ls.height) / 2, ls.width, ls.height});
  }
  return ctx.makeImage();
}

// ---- WeChat

void YRKShareView::sendImage(int scene, const gfx::Image& image, const std::string& title) {
  // A negative scene leaves the interface's current one. The choice outlasts the send, so it also
  // decides where a later send with -1 goes.
  if (scene >= 0) interface_->changeScene(scene);
  auto object = InterfaceFile::setWXImageObject(SVD::jpeg(image, 1.0));
  auto message = InterfaceFile::setWXMediaMessage(image, "", object, title);
  interface_->sendContent("", false, message);
}

void YRKShareView::sendWeb(int scene, const gfx::Image& thumb, const std::string& introduction,
                           const std::string& title, const std::string& url) {
  if (scene >= 0) interface_->changeScene(scene);
  auto message = std::make_shared<WXMediaMessage>();
  message->title = title;
  message->description = introduction;
  message->thumbImage = thumb;
  message->mediaObject = InterfaceFile::setWXWebpageObject(url);
  interface_->sendContent("", false, message);
}

void YRKShareView::shareByWXSession(const gfx::Image& image) { sendImage(0, addlogoImage(image), ""); }
void YRKShareView::shareByWXSessionWithOutLogo(const gfx::Image& image, const std::string& title) {
  sendImage(0, image, title);
}
void YRKShareView::shareByWXTimeline(const gfx::Image& image) { sendImage(1, addlogoImage(image), ""); }
void YRKShareView::shareByWXTimelineWithOutLogo(const gfx::Image& image, const std::string& title) {
  sendImage(1, image, title);
}
void YRKShareView::shareByWXSessionWeb(const gfx::Image& thumb, const std::string& introduction,
                                       const std::string& title, const std::string& url) {
  // The thumbnail gets the logo in style 0 alone; other styles send it as given. A null thumbnail
  // passes through addlogoImage unchanged.
  sendWeb(0, browerShareStyle_ == 0 ? addlogoImage(thumb) : thumb, introduction, title, url);
}
void YRKShareView::shareByWX0(const gfx::Image& thumb, const std::string& introduction, const std::string& title,
                              const std::string& url) {
  sendWeb(0, thumb, introduction, title, url);
}
void YRKShareView::shareByWX1(const gfx::Image& thumb, const std::string& introduction, const std::string& title,
                              const std::string& url) {
  sendWeb(1, thumb, introduction, title, url);
}
void YRKShareView::shareByWX(const gfx::Image& thumb, const std::string& introduction, const std::string& title,
                             const std::string& url) {
  sendWeb(-1, thumb, introduction, title, url);
}
// Here the title comes before the introduction, the reverse of shareByWX. Both are strings, so the
// compiler won't notice a swap.
void YRKShareView::shareByWeiXingFWithText(const std::string& title, const std::string& introduction,
                                           const gfx::Image& image, const std::string& url) {
  sendWeb(-1, image, introduction, title, url);
}
void YRKShareView::shareByWeiXingFCWithText(const std::string& title, const std::string& introduction,
                                            const gfx::Image& image, const std::string& url) {
  sendWeb(1, image, introduction, title, url);
}

// Any code but 0 counts as failure, a cancelled share included.
void YRKShareView::finishSendContent(int32_t errorCode) {
  SVD::tell(errorCode == 0 ? "分享到微信 成功！" : "分享到微信失败，请重新分享！");
}

// ---- Weibo

void YRKShareView::sendWeibo(const std::string& text, const fnd::Bytes& jpeg) {
  // The callback captures the number, not the panel, so an answer that arrives after the panel is
  // gone touches no dead object; no other panel's number matches it either.
  const uint64_t sender = number_;
  auto answered = [sender](int code) {
    fnd::NotificationCenter::defaultCenter().post(
        kSendWBRespNotification, nullptr,
        fnd::Value::dictionary(
            {{"WBBaseResponse", static_cast<int64_t>(code)}, {"sender", static_cast<int64_t>(sender)}}));
  };
  CMLOG(CMLogLevelInfo, "share to weibo (%@ picture bytes)", static_cast<int64_t>(jpeg.size()));
  // When the kit refuses the share, the failure goes through the same callback, so the host sees
  // one path for both outcomes.
  if (!sdk::WeiboSDK::sendShare(text, std::string(jpeg.begin(), jpeg.end()), answered))
    answered(sdk::WeiboSDK::kSentFail);
}

void YRKShareView::shareByWeiboWithText(const std::string& text) { sendWeibo(text, {}); }
void YRKShareView::shareByWeiboWithTextImage(const std::string& text, const gfx::Image& image) {
  sendWeibo(text, SVD::jpeg(image, 1.0));
}
void YRKShareView::shareBySinaWeiboWithText(const std::string& text, const gfx::Image& image) {
  sendWeibo(text, image ? SVD::jpeg(image, 1.0) : fnd::Bytes());
}
void YRKShareView::shareByWeiBoWithText(const std::string& text, const gfx::Image& image, const std::string& url) {
  // Text and address are joined by one space, and the picture is compressed much harder here, at
  // quality 0.2, than in the other Weibo sends.
  sendWeibo(fnd::format("%@ %@", text, url), image ? SVD::jpeg(image, 0.2) : fnd::Bytes());
}

void YRKShareView::getWBBaseResp(const fnd::Value& userInfo) {
  if (!userInfo.isDictionary()) return;
  const fnd::Value sender = userInfo["sender"];
  // An answer without a sender is accepted by each panel that hears it; one with another panel's
  // number is left to that panel.
  if (sender && !sender.isNull() && static_cast<uint64_t>(sender.intValue()) != number_) return;
  const fnd::Value resp = userInfo["WBBaseResponse"];
  int64_t status = 0;
  // The status may be a plain number or a record with a numeric "statusCode". Any other shape ends
  // here without a toast, so a malformed answer is not reported as success.
  if (resp.isNumber()) status = resp.intValue();
  else if (resp.isDictionary() && resp["statusCode"].isNumber()) status = resp["statusCode"].intValue();
  else return;
  SVD::tell(status == 0 ? "分享到微博 成功！" : "分享到微博失败，请重新分享！");
}

bool YRKShareView::ssoAuthorizeRequest() {
  sdk::WBAuthorizeRequest request;
  request.redirectURI = sdk::WeiboSDK::kDefaultRedirectURI;
  request.scope = "all";
  request.userInfo = fnd::Value::dictionary({{"SSO_From", "SendMessageToWeiboViewController"},
                                             {"Other_Info_1", int64_t{123}},
                                             {"Other_Info_2", fnd::Value::array({"obj1", "obj2"})},
                                             {"Other_Info_3", fnd::Value::dictionary({{"key1", "obj1"}, {"key2", "obj2"}})}});
  const bool sent = sdk::WeiboSDK::sendRequest(request);
  if (!sent) CMLOG(CMLogLevelInfo, "no Weibo application to authorise with");
  return sent;
}

void YRKShareView::weiboRequestFailed() { ui::ToastCenter::shared().show("分享失败，请重新分享", 2.0); }

void YRKShareView::weiboRequestFinished(const std::string& result) {
  const fnd::Value object = fnd::json::parse(std::string_view(result));
  // "created_at" is looked for first, so an answer that has it counts as success even if it also
  // carries an error code.
  if (object.isDictionary() && object.hasKey(fnd::Value("created_at"))) {
    ui::ToastCenter::shared().show("分享成功", 2.0);
    return;
  }
  // Text that isn't a JSON object counts as code 0 and ends in the failure toast. The six listed
  // codes lead to an authorisation request instead, with no failure toast.
  switch (object.isDictionary() ? object["error_code"].intValue() : 0) {
    case 21314: case 21315: case 21316: case 21317: case 21327: case 21332: ssoAuthorizeRequest(); return;
    default: weiboRequestFailed();
  }
}

namespace YRKWebPagesArtwork {

gfx::Image shareSeparator() {
  gfx::Context ctx({1, 18}, 2);
  ctx.setFillColor(gfx::Color::fromRGB(255, 255, 255, 0.6));
  ctx.fillRect({0, 0, 1, 18});
  return ctx.makeImage();
}

gfx::Image moreButton(bool pressed) {
  gfx::Context ctx({40, 40}, 2);
  ctx.setFillColor(pressed ? gfx::Color::fromRGB(200, 200, 200) : gfx::Color::white());
  // The dots start at x 11, 18 and 25 and are 4 wide, so the last ends at 29 and leaves 11 on
  // either side of the 40. Vertically they run from 18 to 22, also centred.
  for (int i = 0; i < 3; ++i) ctx.fillEllipseInRect({11.0 + i * 7, 18, 4, 4});
  return ctx.makeImage();
}

gfx::Image shareImage(const std::string& name) {
  // The bundle's picture has precedence; ShellArtwork is asked when the bundle has none by that
  // name.
  if (auto shipped = UIImage_Util::retinaImageNamed(name, "Resource.bundle/Image/ShareView")) return shipped;
  return ShellArtwork::image(name);
}

}  // namespace YRKWebPagesArtwork

}  // namespace yrk
