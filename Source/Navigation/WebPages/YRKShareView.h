#pragma once
// YRKShareView: the bottom sheet through which pages share their content. A row of four
// channel buttons (2000 WeChat chat "分享到微信", 2001 moments "微信朋友圈", 2002 Weibo
// "分享到微博", 2009 stock friends "分享到股友圈") on a white panel (tag 33), in styles 1 to 3 a
// second row of page actions (2004 "刷新"; 2005 "相关个股" in style 2, "在浏览器里打开" in style
// 3; 2006 "字体大小" in styles 1 and 2, "复制链接" in style 3) and a cancel bar (2003 "取消").
// Upper height 129 in style 0, 258 otherwise; the cancel bar 44 below it.
//
// The panel never decides what to share: every button goes to the host (the delegate's
// onShareButtons, or the handler given at construction), which then calls one of the send
// operations with its content. WeChat goes through the panel's InterfaceFile, Weibo through
// sdk::WeiboSDK; pictures go as JPEG. The outcomes come back as "sendResp" (through the
// interface, heard by every live panel) and "sendWBResp" ({"WBBaseResponse": status, "sender":
// the panel's number}, told by the panel that sent the share only) and show as centred toasts
// for 2 seconds ("分享到微信 成功！" / "分享到微信失败，请重新分享！", "分享到微博 成功！" /
// "分享到微博失败，请重新分享！").
//
// The separators of the rows (0.5 high, across the panel) show "share_midline.png".
//
// Also the browser's small drawn pictures (the close button's separator, the "more" button).
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "Graphics/Image.h"
#include "InterfaceFile.h"
#include "UIKit/View.h"

namespace ui {
class Button;
class ScrollView;
}  // namespace ui

namespace yrk {

inline constexpr char kSendWBRespNotification[] = "sendWBResp";

class YRKShareViewDelegate {
 public:
  virtual ~YRKShareViewDelegate() = default;
  virtual void onShareButtons(ui::Button& button) {}
  virtual void finishedByWeiXin(const std::string& message) {}
};

class YRKShareView : public ui::View, public InterfaceFileDelegate {
  FND_CLASS(YRKShareView)

 public:
  using ButtonHandler = std::function<void(int64_t tag)>;
  static constexpr double kHeight = 316;
  static constexpr int64_t kPanelTag = 33;
  enum Tag : int64_t {
    kWXSession = 2000,
    kWXTimeline = 2001,
    kWeibo = 2002,
    kCancel = 2003,
    kRefresh = 2004,
    kRelated = 2005,
    kFontOrLink = 2006,
    kStockFriends = 2009
  };

  YRKShareView(const gfx::Rect& frame, int64_t shareStyle);
  // A host that hears only the tag.
  YRKShareView(const gfx::Rect& frame, int64_t shareStyle, ButtonHandler handler);
  ~YRKShareView() override;

  int64_t shareStyle() const { return browerShareStyle_; }
  int64_t browerShareStyle() const { return browerShareStyle_; }
  void setDelegate(YRKShareViewDelegate* delegate) { delegate_ = delegate; }
  YRKShareViewDelegate* delegate() const { return delegate_; }
  const std::shared_ptr<InterfaceFile>& interface() const { return interface_; }
  ui::View* wxFriend() const { return wxFriend_; }
  ui::View* wxZone() const { return wxZone_; }
  ui::View* weibo() const { return weibo_; }
  ui::View* stockFriend() const { return stockFriend_; }
  // The button with that tag, for tests and hosts (null when the style has none).
  ui::Button* buttonWithTag(int64_t tag) const;

  // Every button's action (the delegate's onShareButtons; panels that act themselves override it).
  virtual void onButton(ui::Button& button);
  // The same for a tag (the driver and the hosts' keyboards).
  void buttonTapped(int64_t tag);

  // --- Capture
  static gfx::Image imageViewFromFullScreen();
  static gfx::Image imageViewFromScreen(ui::ScrollView& scrollView);
  static gfx::Image addlogoImage(const gfx::Image& image);

  // --- WeChat (scene 0 chat, 1 moments, "current" leaves it)
  void shareByWXSession(const gfx::Image& image);
  void shareByWXSessionWithOutLogo(const gfx::Image& image, const std::string& title);
  void shareByWXTimeline(const gfx::Image& image);
  void shareByWXTimelineWithOutLogo(const gfx::Image& image, const std::string& title);
  void shareByWXSessionWeb(const gfx::Image& thumb, const std::string& introduction, const std::string& title,
                           const std::string& url);
  void shareByWX0(const gfx::Image& thumb, const std::string& introduction, const std::string& title,
                  const std::string& url);
  void shareByWX1(const gfx::Image& thumb, const std::string& introduction, const std::string& title,
                  const std::string& url);
  void shareByWX(const gfx::Image& thumb, const std::string& introduction, const std::string& title,
                 const std::string& url);
  void shareByWeiXingFWithText(const std::string& title, const std::string& introduction, const gfx::Image& image,
                               const std::string& url);
  void shareByWeiXingFCWithText(const std::string& title, const std::string& introduction, const gfx::Image& image,
                                const std::string& url);

  // --- Weibo
  void shareByWeiboWithText(const std::string& text);
  void shareByWeiboWithTextImage(const std::string& text, const gfx::Image& image);
  void shareBySinaWeiboWithText(const std::string& text, const gfx::Image& image);
  void shareByWeiBoWithText(const std::string& text, const gfx::Image& image, const std::string& url);
  // The answer of a Weibo web request (its result text); a token error asks for authorisation.
  void weiboRequestFinished(const std::string& result);
  void weiboRequestFailed();
  // Asks the Weibo application for the person's authorisation (redirect: the kit's own page,
  // scope "all", user info {"SSO_From": "SendMessageToWeiboViewController", "Other_Info_1": 123,
  // "Other_Info_2": ["obj1", "obj2"], "Other_Info_3": {"key1": "obj1", "key2": "obj2"}}); the
  // application's URL entry hears the answer. False when the kit could not send it.
  bool ssoAuthorizeRequest();

  void getWBBaseResp(const fnd::Value& userInfo);
  uint64_t senderNumber() const { return number_; }

  // InterfaceFileDelegate
  void finishSendContent(int32_t errorCode) override;

 protected:
  // Panels that lay out channels of their own name them here (null: none).
  void setChannelViews(ui::View* wxFriend, ui::View* wxZone, ui::View* weibo, ui::View* stockFriend) {
    wxFriend_ = wxFriend;
    wxZone_ = wxZone;
    weibo_ = weibo;
    stockFriend_ = stockFriend;
  }
  // A button showing `image` (normal and selected), which reports its tag to onButton.
  std::shared_ptr<ui::Button> makeButton(gfx::Rect frame, int64_t tag, const char* image);

 private:
  void build();
  ui::View* addChannel(ui::View& panel, double x, int64_t tag, const char* image, const char* caption, bool wide);
  void addAction(ui::View& panel, double x, int64_t tag, const char* image, const char* caption, gfx::Rect captionFrame);
  void sendWeb(int scene, const gfx::Image& thumb, const std::string& introduction, const std::string& title,
               const std::string& url);
  void sendImage(int scene, const gfx::Image& image, const std::string& title);
  void sendWeibo(const std::string& text, const fnd::Bytes& jpeg);

  int64_t browerShareStyle_ = 0;
  std::shared_ptr<InterfaceFile> interface_;
  YRKShareViewDelegate* delegate_ = nullptr;
  ButtonHandler handler_;
  ui::View* wxFriend_ = nullptr;
  ui::View* wxZone_ = nullptr;
  ui::View* weibo_ = nullptr;
  ui::View* stockFriend_ = nullptr;
  std::shared_ptr<fnd::Object> wbToken_;
  uint64_t number_;
};

namespace YRKWebPagesArtwork {
// "share_separate.png": a 1 x 18 separator line.
gfx::Image shareSeparator();
// "cloud_More_N.png" / "cloud_More_M.png": three dots, normal and pressed.
gfx::Image moreButton(bool pressed);
// A picture of the share panel's folder "Resource.bundle/Image/ShareView".
gfx::Image shareImage(const std::string& name);
}  // namespace YRKWebPagesArtwork

}  // namespace yrk
