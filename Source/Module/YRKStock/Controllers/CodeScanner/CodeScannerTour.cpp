/*
 * Drives the scanner through the real interface and supplies the camera picture it reads. Both
 * steps begin with the same walk from the root tab to the reader page; the second goes on through
 * the alert into the browser page. Each step pairs an action that returns whether the page was
 * reached with a check that returns an empty string on success or the reason for failure.
 */
#include "CodeScannerTour.h"

#include "Graphics/Context.h"
#include "Media/CodeReaderViewController.h"
#include "UIKit/WebView.h"
#include "YRKCommonWebViewController.h"
#include "YRKZBarViewController.h"

namespace yrk {

namespace CodeScannerTour_detail {

bool openScanner(YRKTourWalker& walker) {
  // The taps depend on each other, so the first one that fails ends the walk and the later ones
  // are not tried.
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("扫一扫")) return false;
  return walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf("YRKZBarViewController"); });
}

}  // namespace CodeScannerTour_detail

namespace CST = CodeScannerTour_detail;

gfx::Image demoCameraPicture(const std::string& text) {
  gfx::Context ctx({375, 603}, 1);
  ctx.setFillColor(gfx::Color::fromRGB(96, 92, 88));
  ctx.fillRect({0, 0, 375, 603});
  const gfx::Image code = media::qrCodeImage(text, 4);
  const gfx::Size size = code.size();
  // Centres the code on (187.5, 210), the middle of the scan box: its top at 100 plus half of its
  // 220 side.
  ctx.drawImage(code, {(375 - size.width) / 2, 210 - size.height / 2, size.width, size.height});
  return ctx.makeImage();
}

void setDemoCameraCode(const std::string& text) {
  if (!text.empty()) media::Camera::shared().setDefaultPicture(demoCameraPicture(text));
}

void registerCodeScannerTourSteps(YRKTour& tour) {
  tour.add({"scanner", 135, CST::openScanner, [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKZBarViewController"); !wrong.empty()) return wrong;
              if (!ui::test::find(ui::test::Query::withText(YRKZBarManager::kHint))) return "the overlay's hint is not shown";
              // This alert title appears just for a web link, so the demo text must satisfy
              // isWebLink for the step to pass.
              if (!ui::test::find(ui::test::Query::withText("打开链接"))) return "no code was read from the camera";
              return {};
            }});
  tour.add({"scanner-link", 136,
            [](YRKTourWalker& walker) {
              return CST::openScanner(walker) && walker.tapText("打开", 10) &&
                     walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf("YRKCommonWebViewController"); });
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKCommonWebViewController"); !wrong.empty())
                return wrong;
              // The page check above has to come first, because the cast result is used without a
              // null test.
              auto page = std::dynamic_pointer_cast<YRKCommonWebViewController>(walker.page());
              if (page->bridgeEnabled()) return "the scanned link's page has the bridge";
              auto web = page->webView();
              if (!web || web->isLoading() || web->evaluateJavaScript("document.title").empty())
                return "the scanned page has not loaded";
              return {};
            }});
}

}  // namespace yrk
