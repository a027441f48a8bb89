#pragma once
// YRKShareView: stand-in for the share panel of the sharing subsystem. Share style 3 (the in-app
// browser): one button per share target, each tagged with its action number (2000 chat, 2001
// moments, 2002 Weibo, 2004 refresh, 2005 browser, 2006 copy link). Share style 0 (news): one
// row "分享到微信" (2000), "微信朋友圈" (2001), "分享到微博" (2002), "分享到股友圈" (2009) and the
// cancel button "取消" (2003) at the bottom. A tap calls the handler with the tag. The sharing subsystem's own panel
// replaces it.
//
// Also the browser's small drawn pictures (the close button's separator, the "more" button)
// until the share and common image resources arrive. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "Graphics/Image.h"
#include "UIKit/View.h"

namespace yrk {

class YRKShareView : public ui::View {
  FND_CLASS(YRKShareView)

 public:
  using ButtonHandler = std::function<void(int64_t tag)>;
  static constexpr double kHeight = 316;

  YRKShareView(const gfx::Rect& frame, int64_t shareStyle, ButtonHandler handler);
  int64_t shareStyle() const { return shareStyle_; }
  void buttonTapped(int64_t tag);

 private:
  int64_t shareStyle_;
  ButtonHandler handler_;
};

namespace YRKWebPagesArtwork {
// "share_separate.png": a 1 x 18 separator line.
gfx::Image shareSeparator();
// "cloud_More_N.png" / "cloud_More_M.png": three dots, normal and pressed.
gfx::Image moreButton(bool pressed);
}  // namespace YRKWebPagesArtwork

}  // namespace yrk
