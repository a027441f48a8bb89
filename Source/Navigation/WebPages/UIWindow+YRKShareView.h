#pragma once
// UIWindow(YRKShareView): the share panel an advice article asks for. The window keeps one
// browser-style panel (YRKShareView style 3, 316 high) and what is being shared (title, text,
// link, icon link, the article's web view, the share id). doShareTouGu shows the panel over a
// dimming cover (tag 3838238), or, when the cover is already there, only takes the cover away.
// The channel mask ("1" chat, "2" moments, "4" Weibo, "8" stock friends, any sum) shows only
// those channels, side by side from x = 10; an empty mask shows the other three where the panel
// laid them out (also after a narrower mask) and hides stock friends.
//
// A tap records 1330, closes the panel and, on the next run-loop turn, acts: 2000 chat and 2001
// moments send the article as a web page with its icon (1331, 1332 with the share id), 2002
// posts "title link" to Weibo when the network is reachable (1333; else "无网络链接，请检查网络"),
// 2004 reloads the article, 2005 opens the link in the system browser, 2006 copies it
// ("复制链接成功"). Links open and icons load only as http(s). Icons are kept in memory by link,
// and fetched only for the two WeChat shares, the only actions that carry one.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "YRKShareView.h"

namespace ui {
class WebView;
class Window;
}  // namespace ui

namespace yrk {

class UIWindowShare : public fnd::Object, public YRKShareViewDelegate {
  FND_CLASS(UIWindowShare)

 public:
  struct Content {
    std::string title, text, contentUrl, iconUrl, shareId;
  };
  // The share state of `window` (made on first use, kept with the window).
  static std::shared_ptr<UIWindowShare> of(ui::Window& window);

  void doShareTouGu(const Content& content, const std::shared_ptr<ui::WebView>& webView, const std::string& kindStr);
  // The panel's slides on its layer's "position.y" (animation key "someKey").
  static constexpr char kAnimationKey[] = "someKey";
  void playAnimationUp();
  void playAnimationDown();
  void _handleTouch();
  void onShareButtons(ui::Button& button) override;
  void doShareAction(int64_t tag);

  const std::shared_ptr<YRKShareView>& shareView() const { return shareView_; }
  const Content& content() const { return content_; }
  bool coverShown() const;

 private:
  explicit UIWindowShare(ui::Window& window);
  void act(int64_t tag, const gfx::Image& icon);
  std::weak_ptr<ui::Window> window_;
  std::shared_ptr<YRKShareView> shareView_;
  Content content_;
  std::weak_ptr<ui::WebView> webView_;
  std::vector<double> laidOut_;  // the channels' x as the panel laid them out
};

}  // namespace yrk
