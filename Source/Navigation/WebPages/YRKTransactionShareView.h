#pragma once
// YRKTransactionShareView: the reduced share panel of one stock-community post: Weibo (2002,
// "新浪微博") and a WeChat chat (2000, "微信好友") above the base panel's cancel bar (2003). It is a
// style-0 YRKShareView whose white panel (tag 33) holds only these two channels: 52-point
// buttons at (30, 27) and (134, 27), captions of a third of the screen width each at y 90
// (system font 14, RGB 46 47 42, centred; 17 high, so that the 14-point text is not cut).
//
// The panel starts hidden; showShareViewWithData(post) toggles the panel on the application window: visible, with the
// dimming cover (tag 3838238) under it, which a tap closes; hidden, with no cover. A tap on a
// button hides the panel, takes the cover away and, on the next run-loop turn, shares the post
// as the text "[<userIP>]<content>" (T):
//   2002  when the network is reachable, Weibo gets
//         T + "(点击下方链接，下载云澄客户端查看具体详情)\n" + the download page link, no picture;
//         otherwise the toast "无网络链接，请检查网络" and nothing is sent;
//   2000  a WeChat chat gets a web page: title T, description "查看详情，请点击下载云澄客户端",
//         the thumbnail "titleLogo.png", the download page link;
// and every tag, the cancel button too, records usage operation 1192. The outcomes show as the
// base panel's toasts. The download page link is the setting "AppDownloadPage" (user defaults,
// then Config/ServerConfig.plist); only an http(s) link is sent, any other value is left out.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "YRKShareView.h"

namespace yrk {

class YRKTransactionListItem;

class YRKTransactionShareView : public YRKShareView {
  FND_CLASS(YRKTransactionShareView)

 public:
  static constexpr int64_t kUsageOperation = 1192;
  static constexpr double kCaptionHeight = 17;
  static constexpr const char* kWeiboTail = "(点击下方链接，下载云澄客户端查看具体详情)\n";
  static constexpr const char* kWeChatIntroduction = "查看详情，请点击下载云澄客户端";

  explicit YRKTransactionShareView(const gfx::Rect& frame);

  void showShareViewWithData(const std::shared_ptr<YRKTransactionListItem>& data);
  void onButton(ui::Button& button) override;
  void _handleTouch();
  void doShareAction(int64_t tag);

  // "[<userIP>]<content>" of the post (empty without a post).
  std::string shareText() const;
  static std::string downloadPageLink();
  const std::shared_ptr<YRKTransactionListItem> data() const { return data_.lock(); }
  // The window's dimming cover, while the panel shows.
  bool coverShown() const;

 private:
  void removeCover();
  std::weak_ptr<YRKTransactionListItem> data_;
  std::weak_ptr<ui::Window> window_;
};

}  // namespace yrk
