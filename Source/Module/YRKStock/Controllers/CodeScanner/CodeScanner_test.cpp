// The scanner: the crop of the scan box in the reader's rotated convention, the overlay over the
// reader page, the corner marks' drawing, what a decoded text opens (only a whole http or https
// address, shown first, in a browser page without the bridge), and its page in the gallery.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "CodeScannerTour.h"
#include "Foundation/Clock.h"
#include "Graphics/Context.h"
#include "Media/Codes.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKCommonWebView+UrlRedirectHandler.h"
#include "YRKCommonWebViewController.h"
#include "YRKWebPageServices.h"
#include "YRKZBarViewController.h"
#include "testing/PageGallery.h"
#include "testing/PageJumpTestSupport.h"

namespace yrk {
namespace CodeScanner_test {

using ui::test::Query;

TEST(ZBarCrop, TheBoxInTheReadersRotatedConvention) {
  const double rh = 480;
  // A box 50 from the left and 100 from the top in a 320 x 480 view. The x slot takes the top
  // edge, 100/480, and the y slot the distance from the right, 1 - 270/320 = 0.15625. The last two
  // slots hold far edges and not sizes: 320/480 and 1 - 50/320 = 0.84375.
  const gfx::Rect crop = YRKZBarManager::getScanCrop({50, 100, 220, 220}, {0, 0, 320, rh});
  EXPECT_DOUBLE_EQ(crop.x(), 100 / rh);
  EXPECT_DOUBLE_EQ(crop.y(), 0.15625);
  EXPECT_DOUBLE_EQ(crop.width(), 320 / rh);
  EXPECT_DOUBLE_EQ(crop.height(), 0.84375);
}

TEST(ZBarBorder, CornerMarksDrawTheirEdgesOnly) {
  // Renders one 15 x 15 mark at scale 1, so image pixels match points. The 2-wide stroke is
  // centred on the frame's edge and half of it falls inside, which is why the checks sample pixels
  // 0 and 14.
  auto draw = [](int32_t edges) {
    auto mark = std::make_shared<YRKZBarBorderView>(gfx::Rect{0, 0, 15, 15});
    mark->setBackgroundColor(gfx::Color::white());
    mark->setBorderWidth(2);
    mark->setBorderColor(gfx::Color::black());
    mark->setBorderType(edges);
    return ui::renderToImage(*mark, 1);
  };
  auto dark = [](const gfx::Image& image, int x, int y) { return image.colorAt(x, y).r < 0.5; };
  // The masks add up edge bits: 15 is 1+2+4+8, the full square, and 9 is 1+8, top and left. Mask 0
  // returns before any stroke and leaves the white background.
  const gfx::Image none = draw(0), square = draw(15), topLeft = draw(9);
  EXPECT_FALSE(dark(none, 0, 7));
  EXPECT_TRUE(dark(square, 0, 7));
  EXPECT_TRUE(dark(square, 14, 7));
  EXPECT_TRUE(dark(square, 7, 14));
  EXPECT_TRUE(dark(topLeft, 7, 0));
  EXPECT_TRUE(dark(topLeft, 0, 7));
  EXPECT_FALSE(dark(topLeft, 14, 7)) << "no right edge";
  EXPECT_FALSE(dark(topLeft, 7, 14)) << "no bottom edge";
}

// Puts a host page in a navigation controller in a key window, so that the scanner is presented as
// it is in the program. Links go to `opened` in place of a browser page unless a test restores the
// default opener.
class Scanner : public ::testing::Test {
 protected:
  void SetUp() override {
    // The camera shows nothing until a test gives it pictures (the gallery leaves its own).
    media::Camera::shared().setPictures({});
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window->makeKeyAndVisible();
    host = std::make_shared<ui::ViewController>();
    nav = std::make_shared<ui::NavigationController>(host);
    ui::setRootViewController(*window, nav);
    // The opener is shared by the whole process and this one captures the fixture, so TearDown has
    // to clear it before the fixture goes.
    YRKZBarViewController::setLinkOpener([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    YRKZBarViewController::setLinkOpener(nullptr);
    media::Camera::shared().setPictures({});
    ui::setRootViewController(*window, nullptr);
    window.reset();
    // Runs the work still queued after the window is released, while the driver and the virtual
    // clock still exist.
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }
  std::shared_ptr<YRKZBarViewController> present() {
    auto presented = YRKZBarManager::presentZBarAtController(host);
    // The presentation is animated; advancing the virtual clock lets it finish before a test looks
    // at the page.
    driver.advance(1);
    return std::dynamic_pointer_cast<YRKZBarViewController>(presented->topViewController());
  }

  // Declared first, so it is constructed before the driver and the views and destroyed after them.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  ui::ViewControllerPtr host;
  std::shared_ptr<ui::NavigationController> nav;
  std::vector<std::string> opened;
};

TEST_F(Scanner, TheOverlayFramesTheBoxAndTheReaderReadsOnlyThere) {
  auto reader = present();
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->title(), "二维码/条码");
  EXPECT_FALSE(reader->showsZBarControls());
  const double w = reader->view()->bounds().width();
  const double x0 = (w - 220) / 2;
  std::vector<std::pair<gfx::Point, int32_t>> marks;
  for (const auto& v : ui::test::findAll(*reader->view(), Query::ofClass("YRKZBarBorderView"))) {
    auto mark = std::dynamic_pointer_cast<YRKZBarBorderView>(v);
    marks.push_back({mark->frame().origin, mark->borderType()});
  }
  // Sorts the marks by row and then by column, so the expected list doesn't depend on the order in
  // which the overlay adds them.
  std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first.y, a.first.x) < std::tie(b.first.y, b.first.x);
  });
  // The far marks start at 100 + 220 - 15 = 305 down and x0 + 205 across, which puts their outer
  // edges on the box's. The masks run top left 9, top right 3, bottom left 12, bottom right 6.
  EXPECT_EQ(marks, (std::vector<std::pair<gfx::Point, int32_t>>{
                       {{x0, 100}, 9}, {{x0 + 205, 100}, 3}, {{x0, 305}, 12}, {{x0 + 205, 305}, 6}}));
  EXPECT_TRUE(ui::test::find(*reader->view(), Query::withText(YRKZBarManager::kHint)));
  // Turns the stored crop back into view coordinates, which checks getScanCrop and the reader's
  // reading of its result against each other.
  EXPECT_EQ(reader->cropRectInView(), (gfx::Rect{x0, 100, 220, 220}));

  // A code beside the box is not read; one inside it is, and is asked about once.
  auto picture = [&](gfx::Point at, const std::string& text) {
    // The picture has the reader view's size at scale 1, so a position in it is the same position
    // in the view.
    const gfx::Size size = reader->readerView()->bounds().size;
    gfx::Context ctx(size, 1);
    ctx.setFillColor(gfx::Color::white());
    ctx.fillRect({0, 0, size.width, size.height});
    const gfx::Image code = media::qrCodeImage(text, 3);
    ctx.drawImage(code, {at.x, at.y, code.size().width, code.size().height});
    return ctx.makeImage();
  };
  // The box ends at y = 320 and this code starts at 360, so it lies wholly below the box although
  // it overlaps it sideways.
  media::Camera::shared().setPictures({picture({x0, 360}, "https://outside.example/")});
  reader->scanOnce();
  EXPECT_FALSE(driver.isAlertShown());
  media::Camera::shared().setPictures({picture({x0 + 60, 150}, "https://inside.example/a")});
  reader->scanOnce();
  ASSERT_TRUE(driver.isAlertShown());
  auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(ui::test::find(Query::ofClass("AlertPanelView")));
  EXPECT_EQ(panel->title(), "打开链接");
  EXPECT_EQ(panel->message(), "https://inside.example/a");
}

TEST_F(Scanner, TheReaderIsPortraitOnlyUnderALightStatusBarWithoutItsOwnControls) {
  auto reader = present();
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->preferredStatusBarStyle(), ui::StatusBarStyle::LightContent);
  EXPECT_FALSE(reader->prefersStatusBarHidden());
  EXPECT_EQ(reader->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::Portrait);
  EXPECT_FALSE(reader->shouldAutorotate());
  EXPECT_EQ(reader->supportedOrientationsMask(), 2);
  EXPECT_FALSE(reader->tracksSymbols());
  EXPECT_FALSE(reader->wantsFullScreenLayout());
  EXPECT_FALSE(reader->torchOn());
  EXPECT_FALSE(reader->allowsPinchZoom());
}

// The back button stands where every other page's does, at the bar's left edge; a tap on it
// closes the scanner.
TEST_F(Scanner, TheBackButtonSitsAtTheBarsEdgeAndClosesTheScanner) {
  // The edge position below is checked for this screen width, so the test stops here if the
  // default screen differs.
  ASSERT_EQ(window->bounds().width(), 375);
  auto reader = present();
  ASSERT_TRUE(reader);
  auto back = std::dynamic_pointer_cast<ui::Button>(ui::test::find(*window, Query::withIdentifier("ZBarBack")));
  ASSERT_TRUE(back);
  // Measured in window coordinates, so the bar's own margins and the negative spacer before the
  // button count in the result.
  EXPECT_EQ(back->convertRectToView(back->bounds(), window.get()).origin.x, 0);
  EXPECT_EQ(back->bounds().size, (gfx::Size{40, 44}));
  ASSERT_TRUE(driver.tap(*back));
  driver.advance(1);
  EXPECT_FALSE(nav->presentedViewController());
}

TEST_F(Scanner, OnlyAWholeWebAddressOpensAfterTheUserSaysSo) {
  struct Case {
    const char* text;
    bool link;
  };
  // The refused texts fail for different reasons: another scheme, no scheme at all, an address
  // that isn't at the start, and a scheme with no host after it. The upper-case address is
  // accepted.
  const Case cases[] = {{"https://quillon.example/a?b=1", true},
                        {"HTTP://QUILLON.EXAMPLE/", true},
                        {"ftp://files.example/x", false},
                        {"6901234567892", false},
                        {"see http://quillon.example/ for more", false},
                        {"yrk_browser_url&goto=0&screen=176 HTTP://x", false},
                        {"https://", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    opened.clear();
    auto reader = present();
    ASSERT_TRUE(reader);
    // Hands the result straight to the delegate method in the shape the reader delivers, so
    // neither the camera nor the decoder takes part.
    reader->imagePickerControllerDidFinishPickingMediaWithInfo(
        *reader, fnd::Value::dictionary({{"ZBarReaderControllerResults",
                                          fnd::Value::array({fnd::Value::dictionary({{"data", c.text}, {"type", "QR-Code"}})})}}));
    driver.advance(0.5);
    auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(ui::test::find(Query::ofClass("AlertPanelView")));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), c.link ? "打开链接" : "提示");
    EXPECT_EQ(panel->message(), c.text);
    ASSERT_TRUE(driver.tapText(c.link ? "打开" : "确定"));
    driver.advance(1);
    // Compares with the scanned text itself, so an upper-case address must reach the opener with
    // its letter case unchanged.
    EXPECT_EQ(opened, c.link ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    EXPECT_EQ(nav->presentedViewController() != nullptr, !c.link) << "a link closes the scanner, text leaves it open";
    // After plain text the scanner is still presented; it is closed here so that the next case can
    // present a new one from the same host.
    if (nav->presentedViewController()) nav->dismissViewController(false);
    driver.advance(1);
  }
}

TEST_F(Scanner, TheDefaultOpenerShowsTheAddressWithoutTheBridge) {
  // Removes the recording opener from SetUp, so openLink goes on to build and push a real browser
  // page.
  YRKZBarViewController::setLinkOpener(nullptr);
  YRKZBarViewController::openLink("https://quillon.example/");
  driver.advance(1);
  auto page = std::dynamic_pointer_cast<YRKCommonWebViewController>(nav->topViewController());
  ASSERT_TRUE(page);
  // The setting is checked on the page and again on its web view, since the page has to pass it
  // on.
  EXPECT_FALSE(page->bridgeEnabled());
  ASSERT_TRUE(page->webView());
  EXPECT_FALSE(page->webView()->bridgeEnabled());
}

// A scanned address is a web page, not the application's own address: its function numbers and
// command URLs are taken only as that page's own links would be.
TEST_F(Scanner, AScannedAddressJumpsOnlyAsTheWebPageItIs) {
  YRKZBarViewController::setLinkOpener(nullptr);
  YRKCommonWebView_UrlRedirectHandler::installRedirectHandler();
  // Records the jumps that the redirect handler asks for, so each case can compare them as one
  // string; an empty string means the address caused none.
  auto jumps = std::make_shared<test::RecordingJumpServices>();
  YRKPageJumpServices::setShared(jumps);
  const std::string listed = "https://pages.quillon.test/list/95";
  jumps->allowed = {listed};
  struct Case {
    std::string scanned;
    const char* effects;
  };
  const Case cases[] = {
      {"https://outside.test/29?phone=10086&content=hi", ""},
      {"https://outside.test/act?yrk_browser_url&type=2987", ""},
      {listed, "op 1183"},  // an allow-listed page's address jumps as its own links do
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scanned);
    jumps->calls.clear();
    auto reader = present();
    ASSERT_TRUE(reader);
    reader->imagePickerControllerDidFinishPickingMediaWithInfo(
        *reader, fnd::Value::dictionary({{"ZBarReaderControllerResults",
                                          fnd::Value::array({fnd::Value::dictionary({{"data", c.scanned}})})}}));
    driver.advance(0.5);
    ASSERT_TRUE(driver.tapText("打开"));
    driver.advance(1);
    EXPECT_EQ(jumps->joinedCalls(), c.effects);
    // The opened page was pushed on the fixture's navigation controller. Popping it makes the host
    // the top page again for the next case.
    nav->popToRootViewController(false);
    driver.advance(1);
  }
  // The jump services and the redirect handler are shared by the process and TearDown doesn't
  // touch them, so they are put back here for later tests.
  YRKPageJumpServices::setShared(nullptr);
  YRKWebPageServices::setRedirectHandler(nullptr);
}

// ---- gallery

ui::ViewControllerPtr scannerPage() {
  // Builds the page without presenting it: the steps of presentZBarAtController that shape its
  // look are repeated here. The picture is set before the reader exists, so it is there from the
  // reader's first frame.
  media::Camera::shared().setPictures({demoCameraPicture("http://127.0.0.1:18620/wap/info/index.html")});
  auto reader = std::make_shared<YRKZBarViewController>();
  reader->setTitle("二维码/条码");
  reader->setShowsZBarControls(false);
  auto nav = std::make_shared<ui::NavigationController>(reader);
  reader->view();
  YRKZBarManager::setOverlayPickerView(*reader);
  return nav;
}

QUILLON_GALLERY_PAGE(CodeScanner, Scanner, scannerPage);

}  // namespace CodeScanner_test
}  // namespace yrk
