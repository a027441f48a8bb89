#pragma once
// The scanner: YRKZBarManager presents the reader page titled "二维码/条码" in a navigation
// controller of its own over a page, draws the application's overlay over the platform's reader
// (a 220-point box 100 points from the top, centred, with dimmed surroundings, blue corner marks
// YRKZBarBorderView, the scan line and the hint "将二维码/条码放入框内，即可自动扫描") and limits
// the reader to the box (getScanCrop). Interleaved 2 of 5 is not read; every other code zbar
// reads by default is.
//
// YRKZBarViewController is the reader page and its own reader delegate, with the back button of
// the application's bar (which closes the scanner).
//
// A result (the first symbol's text D):
//   - Mended: D opens only when it is an http or https address as a whole (the scheme in any
//     letter case at its start, then a host); it is shown first ("打开链接" with D, "取消" and
//     "打开"), and on "打开" the scanner closes and D opens in a new in-app browser page without
//     the JavaScript bridge. D is a web page, not the application's own address: the page loads
//     it for D itself (YRKCommonWebViewController::setOriginPage), so the browser's redirection
//     takes its function numbers, special jumps and command URLs only as it would a link of the
//     page D, which is never unless D is an allow-listed page. (A text with "HTTP:" somewhere in
//     it no longer counts as a link.)
//   - any other text shows in the alert "提示" with "确定"; the scanner stays open.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Media/CodeReaderViewController.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/View.h"

namespace yrk {

class YRKZBarBorderView : public ui::View {
  FND_CLASS(YRKZBarBorderView)

 public:
  explicit YRKZBarBorderView(const gfx::Rect& frame);
  // Edges: 1 top, 2 right, 4 bottom, 8 left.
  int32_t borderType() const { return borderType_; }
  void setBorderType(int32_t type) { borderType_ = type; setNeedsDisplay(); }
  std::optional<gfx::Color> borderColor() const { return borderColor_; }
  void setBorderColor(gfx::Color color) { borderColor_ = color; setNeedsDisplay(); }
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width) { borderWidth_ = width; setNeedsDisplay(); }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int32_t borderType_ = 0;
  std::optional<gfx::Color> borderColor_;
  double borderWidth_ = 0;
};

class YRKZBarViewController : public media::CodeReaderViewController, public media::CodeReaderDelegate {
  FND_CLASS(YRKZBarViewController)

 public:
  // Opens a scanned web address (default: a new browser page without the bridge, loading the
  // address for itself as a web page, pushed on the current navigation controller).
  using LinkOpener = std::function<void(const std::string& url)>;
  static void setLinkOpener(LinkOpener opener);

  YRKZBarViewController() = default;
  void viewDidLoad() override;
  // The current theme's bar style (again each time: the bar is the navigation controller's).
  void viewWillAppear(bool animated) override;
  void setBackBtn();
  void handleNaviBack();
  void imagePickerControllerDidFinishPickingMediaWithInfo(media::CodeReaderViewController& reader,
                                                          const fnd::Value& info) override;
  // Whether `text` is an http or https address as a whole.
  static bool isWebLink(const std::string& text);
  static void openLink(const std::string& url);

  bool shouldAutorotate() const override { return false; }
  // Light text over the dark camera picture and the themed bar.
  ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::LightContent; }

 private:
  std::shared_ptr<ui::Button> backButton_;
};

class YRKZBarManager {
 public:
  static constexpr double kBoxSide = 220;
  static constexpr double kBoxTop = 100;
  static constexpr const char* kHint = "将二维码/条码放入框内，即可自动扫描";

  static std::shared_ptr<ui::NavigationController> presentZBarAtController(const ui::ViewControllerPtr& page);
  static void setOverlayPickerView(YRKZBarViewController& reader);
  static gfx::Rect getScanCrop(const gfx::Rect& rect, const gfx::Rect& readerViewBounds);
};

}  // namespace yrk
