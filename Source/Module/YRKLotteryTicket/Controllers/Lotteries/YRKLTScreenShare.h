#pragma once
// YRKLTScreenShare: the share panel of a lottery page that shares a capture of the screen. The
// panel (YRKShareView style 0, the window's width by 187 at its bottom, without the stock
// friends' channel, which the lottery does not share to) is made on first use and put on the page's window with a half-black cover (YRKLTUIUtil::kCoverViewTag) under it; a tap
// on the cover closes both. A panel button clears the toasts, closes the panel and, on the next
// turn of the run loop, shares a capture of the whole screen: 2000 to a WeChat chat, 2001 to
// WeChat Moments, 2002 to Weibo with "<text> <link>" (the text the page gives at that moment, the
// link the configured setting it names) when the reachability probe of the setting
// "ReachabilityHost" reports the network reachable, else the toast "无网络链接，请检查网络"; other
// buttons only close it. WeChat's outcome shows as a 3-second toast. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "YRKShareView.h"

namespace ui {
class Window;
}

namespace yrk {

class YRKLTScreenShare : public fnd::Object, public YRKShareViewDelegate {
  FND_CLASS(YRKLTScreenShare)

 public:
  // `weiboText` is asked when a Weibo share goes; `linkSetting` names the configured link.
  static std::shared_ptr<YRKLTScreenShare> create(std::function<std::string()> weiboText, std::string linkSetting);

  // Shows the panel and its cover over `window`.
  void show(ui::Window& window);
  // Closes the panel when it shows, shows it otherwise.
  void toggle(ui::Window& window);
  // Takes the panel and its cover away.
  void hide();
  bool isShown() const;

  void onShareButtons(ui::Button& button) override;
  void doShareAction(int64_t tag);
  void finishedByWeiXin(const std::string& message) override;

  const std::shared_ptr<YRKShareView>& shareView() const { return shareView_; }

 private:
  YRKLTScreenShare(std::function<std::string()> weiboText, std::string linkSetting);
  std::function<std::string()> weiboText_;
  std::string linkSetting_;
  std::shared_ptr<YRKShareView> shareView_;
};

}  // namespace yrk
