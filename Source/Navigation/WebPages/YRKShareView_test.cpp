// The share panel and its WeChat interface: the layout of each style, what reaches the WeChat
// and Weibo applications (the account web server's fakes) for each send, the outcome toasts (WeChat's on
// every live panel), the thumbnail rule, the Weibo web answers; golden pictures.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "DLTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "Graphics/Context.h"
#include "InterfaceFile.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "ShareKitsTestSupport.h"
#include "UIKit/Application.h"
#include "UIKit/Animation.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKShareView.h"
#include "UIWindow+YRKShareView.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"
#include "subType103Item.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKShareView_test {

using quillon::peers::AccountWebServer;

// Adds up the origins of the superviews below root, which turns the view's frame into root's
// coordinates. The cancel button, at (7, 0) in a bar at (0, 129), comes out at (7, 129). Root's
// own origin is left out. Only frame origins are summed, so a scrolled or transformed ancestor
// would give a wrong place.
gfx::Rect frameIn(const ui::View& view, const ui::View& root) {
  gfx::Rect r = view.frame();
  for (auto p = view.superview(); p && p.get() != &root; p = p->superview()) {
    r.origin.x += p->frame().origin.x;
    r.origin.y += p->frame().origin.y;
  }
  return r;
}

// Checks each style against a table: size of the white panel, channels, second-row buttons,
// captions, cancel bar and separators. Positions are worked out from the screen's width, so the
// test doesn't depend on one device size.
TEST(SharePanelLayout, StylesPlaceTheirRowsAndButtons) {
  const double W = ui::Screen::main().bounds().size.width;
  struct Case {
    int style;
    double panelHeight;
    std::vector<std::pair<int64_t, double>> actions;  // second-row tag, x within the panel
    std::string relatedCaption, lastCaption;
  };
  // The heights include the cancel bar: 129 + 44 = 173 and 258 + 44 = 302. An empty caption means
  // there is none to look for. Style 1 has its last button at 82, where styles 2 and 3 have 2005.
  const Case cases[] = {
      {0, 173, {}, "", ""},
      {1, 302, {{2004, 10}, {2006, 82}}, "", "字体大小"},
      {2, 302, {{2004, 10}, {2005, 82}, {2006, 154}}, "相关个股", "字体大小"},
      {3, 302, {{2004, 10}, {2005, 82}, {2006, 154}}, "在浏览器里打开", "复制链接"},
  };
  for (const auto& c : cases) {
    auto shared = std::make_shared<YRKShareView>(gfx::Rect{0, 0, W, 316}, c.style);
    YRKShareView& panel = *shared;
    auto white = panel.viewWithTag(YRKShareView::kPanelTag);
    ASSERT_TRUE(white) << c.style;
    EXPECT_EQ(white->frame(), (gfx::Rect{7, 0, W - 14, c.panelHeight})) << c.style;
    // Four channels, each centred in a quarter of the panel.
    const double d = (W - 14 - 240) / 8;
    int i = 0;
    // The order of this list is the order on screen, since i sets the expected place of each box.
    for (auto* box : {panel.wxFriend(), panel.wxZone(), panel.weibo(), panel.stockFriend()}) {
      ASSERT_TRUE(box);
      EXPECT_DOUBLE_EQ(box->frame().origin.x, d + i * (60 + 2 * d)) << c.style << " channel " << i;
      EXPECT_EQ(box->frame().size, (gfx::Size{60, 82}));
      ++i;
    }
    // The loop runs over all the second-row tags, not just the expected ones, so a button that
    // appears in the wrong style fails as well as one that is missing.
    for (int64_t tag : {2004, 2005, 2006}) {
      auto* button = panel.buttonWithTag(tag);
      auto expected = std::find_if(c.actions.begin(), c.actions.end(), [&](auto& a) { return a.first == tag; });
      if (expected == c.actions.end()) {
        EXPECT_FALSE(button) << c.style << " has no " << tag;
        continue;
      }
      ASSERT_TRUE(button) << c.style << " " << tag;
      EXPECT_EQ(button->frame(), (gfx::Rect{expected->second, 149, 60, 60})) << c.style << " " << tag;
    }
    for (const auto& caption : {c.relatedCaption, c.lastCaption}) {
      if (!caption.empty()) {
        auto query = ui::test::Query::withText(caption);
        // This panel was never put into a window, so the search takes in labels whether or not
        // they count as visible.
        query.visibleOnly = false;
        EXPECT_TRUE(ui::test::find(panel, query)) << c.style << " " << caption;
      }
    }
    auto* cancel = panel.buttonWithTag(YRKShareView::kCancel);
    ASSERT_TRUE(cancel);
    // The button's own frame is relative to the bar and starts at y 0, so it must be converted
    // before it can be compared with the panel's height.
    EXPECT_EQ(frameIn(*cancel, panel), (gfx::Rect{7, c.panelHeight - 44, W - 14, 44})) << c.style;
    // The separators: the midline picture across the panel, under the channels (and the actions).
    const gfx::Image midline = YRKWebPagesArtwork::shareImage("share_midline.png");
    ASSERT_FALSE(midline.isNull());
    std::vector<double> lines;
    for (const auto& sub : white->subviews()) {
      auto line = std::dynamic_pointer_cast<ui::ImageView>(sub);
      // Picks out the separators by their height. The exact comparison is sound because 0.5 has an
      // exact binary form.
      if (!line || line->frame().size.height != 0.5) continue;
      EXPECT_EQ(line->frame().size.width, W - 14) << c.style;
      // This asks for the same bitmap, not for equal pixels, so it also requires shareImage to
      // give out a shared bitmap when one name is looked up repeatedly.
      EXPECT_TRUE(line->image().sharesBitmapWith(midline)) << c.style;
      lines.push_back(line->frame().origin.y);
    }
    // The heights are compared in subview order: the line between the rows is added before the one
    // above the cancel bar.
    const std::vector<double> expectedLines = c.style == 0 ? std::vector<double>{129} : std::vector<double>{128, 258};
    EXPECT_EQ(lines, expectedLines) << c.style;
  }
}

// Taps as a person makes them, on the panel at the bottom of a 375-point window.
TEST(SharePanelLayout, ButtonsReachTheDelegateOrNothing) {
  // Keeps the tags in the order of the taps. The host is declared before the window and the
  // panels, so it outlives the raw delegate pointer they hold.
  struct Host : YRKShareViewDelegate {
    std::vector<int64_t> tags;
    void onShareButtons(ui::Button& button) override { tags.push_back(button.tag()); }
  } host;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  ui::test::Driver driver;
  // Style 0 has the fewest buttons and style 3 has all eight, so the two together reach each tag.
  for (int style : {0, 3}) {
    SCOPED_TRACE(style);
    // The frame is higher than what is drawn in it: 203.5 against 173, and 316 against 302. Placed
    // at the bottom of the window, the panels start at 463.5 and 351.
    const double height = style == 0 ? 203.5 : YRKShareView::kHeight;
    auto panel = std::make_shared<YRKShareView>(gfx::Rect{0, 667 - height, 375, height}, style);
    window->addSubview(panel);
    driver.runUntilIdle();
    host.tags.clear();
    // The tap itself succeeds, but onButton finds neither delegate nor handler. If it were
    // reported all the same, the comparison below would find an extra 2000 at the front.
    EXPECT_TRUE(driver.tap(*panel->buttonWithTag(2000)));  // no host yet: nothing
    panel->setDelegate(&host);
    // Cancel, 2003, is in the list because it goes to the host like the others; the panel doesn't
    // close itself.
    std::vector<int64_t> tags{2000, 2001, 2002, 2009, 2003};
    if (style == 3) tags.insert(tags.end(), {2004, 2005, 2006});
    for (int64_t tag : tags) EXPECT_TRUE(driver.tap(*panel->buttonWithTag(tag))) << tag;
    EXPECT_EQ(host.tags, tags);
    // Taken out so that the next style's panel is the only one in the window when it is tapped.
    panel->removeFromSuperview();
  }
}

// Runs real sends against a local server that plays both applications. A test sends, calls settle
// with the number of shares expected so far, and then reads what the server recorded and which
// toasts appeared.
class SharePanelSendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    // The server has to run before its base address is read on the next line. A failure stops
    // SetUp here; TearDown still runs, and resetting the empty optional does nothing.
    ASSERT_TRUE(kits.start());
    shareKits.emplace(kits.baseUrl(), "wxsharepaneltest", "wbsharepaneltest");
    ui::ToastCenter::shared().clear();
    // The length of the list after clearing is the mark from which toasts() counts, so texts from
    // earlier tests stay out of the comparison.
    shown = ui::ToastCenter::shared().shownTexts().size();
  }
  void TearDown() override {
    // The kits are detached before the server stops, the reverse of SetUp.
    shareKits.reset();
    kits.stop();
  }
  // Waits for the kits' answers to come back and their toasts to be queued.
  bool settle(size_t shares) {
    // The number is the total since the server started, not an increase, so a second send waits
    // for 2.
    const bool arrived = test::waitUntil([&] { return kits.shares().size() >= shares; }, 20);
    // A share recorded by the server is only half the way: the answer must still come back through
    // the queues before its toast exists. The return value tells about the arrival alone.
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
    driver.runUntilIdle();
    return arrived;
  }
  // Gathers the toasts since SetUp in display order: those already listed as shown, the current
  // one, then those waiting. Toasts are shown one after another, so a test that sends several
  // would miss some by looking at one source.
  std::vector<std::string> toasts() const {
    const auto& all = ui::ToastCenter::shared().shownTexts();
    // The minimum guards against a list that has become shorter than the mark, which would put the
    // start beyond the end.
    std::vector<std::string> mine(all.begin() + static_cast<long>(std::min(shown, all.size())), all.end());
    // The current toast may already be the last in the list, so it is added only when it differs.
    // With "A" shown and current and another "A" queued, the result is two entries, not three.
    if (auto now = ui::ToastCenter::shared().currentText(); !now.empty() && (mine.empty() || mine.back() != now))
      mine.push_back(now);
    for (const auto& q : ui::ToastCenter::shared().queuedTexts()) mine.push_back(q);
    return mine;
  }
  // At scale 1 points and pixels agree, so a picture of 40 x 30 can be compared directly with the
  // size of the decoded JPEG.
  static gfx::Image picture(double w, double h) {
    gfx::Context ctx({w, h}, 1, true);
    ctx.setFillColor(gfx::Color::fromRGB(30, 90, 160));
    ctx.fillRect({0, 0, w, h});
    return ctx.makeImage();
  }

  quillon::peers::AccountService service{{"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}}};
  // Built on service, so it must stay declared after it: members are constructed in declaration
  // order and destroyed in reverse.
  AccountWebServer kits{service};
  std::optional<test::ScopedShareKits> shareKits;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  size_t shown = 0;
};

TEST_F(SharePanelSendTest, PicturesAndLinksReachWeChatInTheirScenes) {
  YRKShareView panel({0, 0, 375, 203.5}, 0);
  // Each send settles before the next begins, which fixes the order of the recorded shares and
  // lets the checks below use indexes.
  panel.shareByWXSessionWithOutLogo(picture(40, 30), "浦发银行");
  ASSERT_TRUE(settle(1));
  // The introduction comes before the title in this call. The two texts differ, so a mix-up would
  // show in the title and description checks. The null thumbnail is allowed.
  panel.shareByWX1(gfx::Image(), "要闻", "早盘综述", "https://news.example/a");
  ASSERT_TRUE(settle(2));
  // The scene stays where the last send put it.
  panel.shareByWX(gfx::Image(), "", "再看", "https://news.example/b");
  ASSERT_TRUE(settle(3));
  const auto shares = kits.shares();
  // Fatal on purpose: the lines below index into the list.
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_EQ(shares[0].kind, "image");
  EXPECT_EQ(shares[0].scene, 0);
  EXPECT_EQ(shares[0].title, "浦发银行");
  EXPECT_TRUE(gfx::Image::isJpeg(shares[0].image));
  // The size after decoding equals the size sent, so the picture was not reduced on its way.
  EXPECT_EQ(gfx::Image::decode(shares[0].image).size(), (gfx::Size{40, 30}));
  EXPECT_EQ(shares[1].scene, 1);
  EXPECT_EQ(shares[1].title, "早盘综述");
  EXPECT_EQ(shares[1].description, "要闻");
  EXPECT_EQ(shares[1].url, "https://news.example/a");
  EXPECT_EQ(shares[2].scene, 1) << "after a moments share the current scene is moments";
  // One live panel gives one toast for each of the three shares. The texts are equal, so the
  // number of entries is what matters here.
  EXPECT_EQ(toasts(), (std::vector<std::string>{"分享到微信 成功！", "分享到微信 成功！", "分享到微信 成功！"}));
}

// Every live panel hears WeChat's answer through its interface and tells it; the Weibo answer
// is told by the panel that sent the share.
TEST_F(SharePanelSendTest, EveryLivePanelTellsTheWeChatOutcome) {
  YRKShareView sending({0, 0, 375, 203.5}, 0);
  // Sends nothing; it is there to be alive when the answers come.
  YRKShareView other({0, 0, 375, 316}, 3);
  // The mode holds for both kits, so the Weibo share fails as well as the WeChat one.
  kits.setShareMode(AccountWebServer::ShareMode::Cancelled);
  sending.shareByWXSession(picture(20, 20));
  ASSERT_TRUE(settle(1));
  sending.shareByWeiboWithText("看好");
  ASSERT_TRUE(settle(2));
  // Two panels tell the WeChat failure, and the sender alone tells the Weibo one, which makes
  // three. A fourth entry would mean that the sender number was ignored.
  EXPECT_EQ(toasts(), (std::vector<std::string>{"分享到微信失败，请重新分享！", "分享到微信失败，请重新分享！",
                                                "分享到微博失败，请重新分享！"}));
}

TEST_F(SharePanelSendTest, WeiboTextAndPictureForEachOperation) {
  YRKShareView panel({0, 0, 375, 203.5}, 0);
  // The lambdas capture panel and image by reference, so both must be declared before the table
  // and outlive it.
  struct Case {
    std::function<void()> send;
    std::string text;
    bool picture;
  };
  const gfx::Image image = picture(30, 30);
  // The first two rows use the operation that joins text and address with a space; the last two
  // send the text as it is. Rows with a null image expect a share without picture bytes.
  const Case cases[] = {
      {[&] { panel.shareByWeiBoWithText("早盘", gfx::Image(), "https://n.example/1"); }, "早盘 https://n.example/1",
       false},
      {[&] { panel.shareByWeiBoWithText("午盘", image, "https://n.example/2"); }, "午盘 https://n.example/2", true},
      {[&] { panel.shareBySinaWeiboWithText("收盘", gfx::Image()); }, "收盘", false},
      {[&] { panel.shareByWeiboWithTextImage("图", image); }, "图", true},
  };
  size_t n = 0;
  for (const auto& c : cases) {
    c.send();
    // The counter grows with each row because settle wants the total. Having settled, the last
    // recorded share is the one just sent.
    ASSERT_TRUE(settle(++n)) << c.text;
    const auto share = kits.shares().back();
    EXPECT_EQ(share.kit, "weibo");
    EXPECT_EQ(share.text, c.text);
    EXPECT_EQ(!share.image.empty(), c.picture) << c.text;
    if (c.picture) {
      EXPECT_TRUE(gfx::Image::isJpeg(share.image));
    }
  }
  EXPECT_EQ(toasts().back(), "分享到微博 成功！");
}

TEST_F(SharePanelSendTest, WithoutWeChatNothingIsSent) {
  sdk::WXApi::setApplicationServer("");
  YRKShareView panel({0, 0, 375, 203.5}, 0);
  panel.shareByWX0(gfx::Image(), "", "标题", "https://n.example/3");
  // No share is to arrive, so there is no count to wait for; running the driver until idle is
  // enough for the toast.
  driver.runUntilIdle();
  EXPECT_TRUE(kits.shares().empty());
  EXPECT_EQ(toasts(), (std::vector<std::string>{"请首先安装微信客户端"}));
}

// A token error in a Weibo web answer asks the Weibo application for the person's authorisation
// and shows nothing; other answers tell the outcome. The authorisation's answer comes back to the
// application's URL entry.
TEST_F(SharePanelSendTest, WeiboTokenErrorsAskForAuthorisationOthersTellTheOutcome) {
  // Stands in as the application's delegate and notes each returning address together with the
  // application it came from.
  struct Returns : ui::ApplicationDelegate {
    std::vector<std::string> urls;
    bool openURL(ui::Application&, const std::string& url, const std::string& source) override {
      urls.push_back(url + " from " + source);
      return true;
    }
  } returns;
  auto* previous = ui::Application::sharedApplication().delegate();
  ui::Application::sharedApplication().setDelegate(&returns);
  // Puts the previous delegate back even when a fatal assertion leaves the test early. It is
  // declared after returns and so destroyed first, which means the application never points at a
  // dead delegate.
  struct Restore {
    ui::ApplicationDelegate* previous;
    ~Restore() { ui::Application::sharedApplication().setDelegate(previous); }
  } restore{previous};

  YRKShareView panel({0, 0, 375, 203.5}, 0);
  const struct {
    const char* result;
    // A running total over the rows: it rises to 2 with the two token errors and must stay there
    // for the other answers.
    size_t authorisations;
    const char* toast;
  } cases[] = {
      {R"({"error_code": 21327})", 1, ""},
      {R"({"error_code": 21314})", 2, ""},
      {R"({"error_code": 20019})", 2, "分享失败，请重新分享"},
      {R"({"created_at": "Mon"})", 2, "分享成功"},
      {"not json", 2, "分享失败，请重新分享"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    // Cleared for each row, since the check reads the current toast and an earlier one could still
    // be showing.
    ui::ToastCenter::shared().clear();
    panel.weiboRequestFinished(c.result);
    // For the last three rows the total is already reached and this returns at once. Waiting for
    // idle queues and then comparing for equality is what catches a request too many.
    EXPECT_TRUE(test::waitUntil([&] { return kits.weiboAuthorizations().size() >= c.authorisations; }, 20));
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
    driver.runUntilIdle();
    EXPECT_EQ(kits.weiboAuthorizations().size(), c.authorisations);
    EXPECT_EQ(ui::ToastCenter::shared().currentText(), c.toast);
  }

  const auto asked = kits.weiboAuthorizations();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].appKey, "wbsharepaneltest");
  EXPECT_EQ(asked[0].redirectURI, sdk::WeiboSDK::kDefaultRedirectURI);
  EXPECT_EQ(asked[0].scope, "all");
  // Both sides are parsed, so the order of keys and the spacing of the sent text don't matter.
  EXPECT_EQ(fnd::json::parse(asked[0].userInfo),
            fnd::json::parse(R"({"SSO_From": "SendMessageToWeiboViewController", "Other_Info_1": 123,
                                 "Other_Info_2": ["obj1", "obj2"], "Other_Info_3": {"key1": "obj1", "key2": "obj2"}})"))
      << asked[0].userInfo;
  // The scheme is "wb" followed by the application key, and the test key itself begins with "wb",
  // hence the doubled letters. Two authorisations were asked, so the same address is expected
  // twice.
  const std::string back = "wbwbsharepaneltest://response?kind=auth&statusCode=0 from com.sina.weibo";
  EXPECT_EQ(returns.urls, (std::vector<std::string>{back, back}));

  // Without the Weibo application nothing is asked.
  sdk::WeiboSDK::setApplicationServer("");
  // Comes last because the kit has just been cut off from the fake, and no authorisation could be
  // sent after it.
  EXPECT_FALSE(panel.ssoAuthorizeRequest());
}

// A picture whose PNG form is big: noise, which does not compress.
gfx::Image noise(int side, unsigned seed) {
  // With a given seed the generator yields the same sequence on each run, so the picture and its
  // compressed size are repeatable.
  std::mt19937 random(seed);
  std::vector<uint32_t> pixels(static_cast<size_t>(side) * side);
  // The top byte makes the pixel opaque and the other 24 bits are random. A side of 200 therefore
  // holds 120000 random bytes, about 117 KB that compression can't remove.
  for (auto& p : pixels) p = 0xFF000000u | (random() & 0xFFFFFFu);
  return gfx::Image::fromARGB32(side, side, pixels.data(), static_cast<size_t>(side) * 4);
}

TEST(WeChatInterface, ThumbnailsOverFiftyKilobytesShrinkToSixtyOverTheirSize) {
  for (int side : {60, 110, 128, 200, 260}) {
    const gfx::Image image = noise(side, static_cast<unsigned>(side));
    const float kb = static_cast<float>(image.pngData().size()) / 1024.0f;
    const gfx::Image thumb = InterfaceFile::thumbnailFor(image);
    // The size is cut to whole kilobytes before the comparison, so 50.9 KB still counts as 50 and
    // the picture is kept, as the same bitmap rather than a copy.
    if (static_cast<int>(kb) <= 50) {
      EXPECT_TRUE(thumb.sharesBitmapWith(image)) << side << ": " << kb << " KB stays";
      continue;
    }
    // The side is multiplied by 60 over the size in KB: at 120 KB the factor is 0.5 and a side of
    // 200 becomes 100. The tolerance of 1 allows for rounding to whole pixels.
    const double factor = 60.0 / kb;
    EXPECT_NEAR(thumb.size().width, side * factor, 1.0) << side << ": " << kb << " KB";
    EXPECT_EQ(thumb.scale(), 1.0);
  }
}

TEST(WeChatInterface, OneAnswerReachesEveryLiveInterface) {
  // Both delegates are declared before the interfaces that point at them, so they are destroyed
  // after them.
  struct Delegate : InterfaceFileDelegate {
    std::vector<int32_t> codes;
    void finishSendContent(int32_t code) override { codes.push_back(code); }
  } a, b;
  auto first = InterfaceFile::create();
  auto second = InterfaceFile::create();
  auto silent = InterfaceFile::create();  // no delegate: the answer is ignored
  first->setDelegate(&a);
  second->setDelegate(&b);
  EXPECT_EQ(first->scene(), 0);
  first->changeScene(1);
  EXPECT_EQ(first->scene(), 1);
  // The scene belongs to each interface, so changing the first one's leaves the second at 0.
  EXPECT_EQ(second->scene(), 0);
  // The answer comes as a bare number here and as a record with "errCode" in the next post. The
  // checks follow without any wait, so the post must deliver before it returns.
  fnd::NotificationCenter::defaultCenter().post(kSendRespNotification, nullptr,
                                                fnd::Value::dictionary({{"BaseResp", -2}}));
  // An outside return carries the response record.
  fnd::NotificationCenter::defaultCenter().post(
      kSendRespNotification, nullptr, fnd::Value::dictionary({{"BaseResp", fnd::Value::dictionary({{"errCode", 0}})}}));
  EXPECT_EQ(a.codes, (std::vector<int32_t>{-2, 0}));
  EXPECT_EQ(b.codes, (std::vector<int32_t>{-2, 0}));
  // Drops the test's reference to the second interface; the next post must reach the first and
  // pass b by, even though b itself still exists.
  second.reset();
  fnd::NotificationCenter::defaultCenter().post(kSendRespNotification, nullptr,
                                                fnd::Value::dictionary({{"BaseResp", -3}}));
  EXPECT_EQ(a.codes, (std::vector<int32_t>{-2, 0, -3}));
  EXPECT_EQ(b.codes, (std::vector<int32_t>{-2, 0})) << "a released interface hears nothing";
}

TEST(WeChatInterface, MediaObjectsKeepWhatTheyAreGiven) {
  auto app = InterfaceFile::setWXAppExtendObject("https://app.example/x", "{\"k\":1}", fnd::Bytes{1, 2, 3});
  EXPECT_EQ(app->url, "https://app.example/x");
  EXPECT_EQ(app->extInfo, "{\"k\":1}");
  EXPECT_EQ(app->fileData, (fnd::Bytes{1, 2, 3}));
  EXPECT_EQ(InterfaceFile::setWXEmoticonObject(fnd::Bytes{7, 8})->emoticonData, (fnd::Bytes{7, 8}));
  // Four different texts, so that two fields exchanged by mistake would show.
  auto music = InterfaceFile::setWXMusicObject("m1", "m2", "m3", "m4");
  EXPECT_EQ((std::vector<std::string>{music->musicUrl, music->musicLowBandUrl, music->musicDataUrl,
                                      music->musicLowBandDataUrl}),
            (std::vector<std::string>{"m1", "m2", "m3", "m4"}));
  auto video = InterfaceFile::setWXVideoObject("v1", "v2");
  EXPECT_EQ(video->videoUrl, "v1");
  EXPECT_EQ(video->videoLowBandUrl, "v2");
}

// The screen captures: the first window at the screen's size and scale, opaque for the layer
// rendering, see-through where nothing is drawn for the view-hierarchy drawing.
TEST(WeChatInterface, ScreenCapturesShowTheFirstWindowAtTheScreensScale) {
  const auto before = ui::Application::sharedApplication().windows();
  // The case without windows can be checked only if no earlier test left one open; otherwise this
  // part is passed over.
  if (before.empty()) {
    EXPECT_TRUE(InterfaceFile::imageViewFromScreen().isNull());
    EXPECT_TRUE(InterfaceFile::imageViewFromScreenSinceIOS7().isNull());
  }
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  // The captures take the front window, which may be one from an earlier test rather than the one
  // just made. So the block goes into that window, and its background is saved to be put back.
  ui::Window& first = *ui::Application::sharedApplication().windows().front();
  auto block = std::make_shared<ui::View>(gfx::Rect{0, 0, 50, 40});
  block->setBackgroundColor(gfx::Color::fromRGB(200, 30, 40));
  first.addSubview(block);
  const gfx::Color keep = first.backgroundColor();
  // With a clear background, the area outside the block stays undrawn. That is where the two
  // captures differ.
  first.setBackgroundColor(gfx::Color::clear());
  const ui::Screen& screen = ui::Screen::main();
  const gfx::Image opaque = InterfaceFile::imageViewFromScreen();
  const gfx::Image drawn = InterfaceFile::imageViewFromScreenSinceIOS7();
  // The window is put back before the first assertion, so a failure doesn't leave it altered for
  // later tests.
  first.setBackgroundColor(keep);
  block->removeFromSuperview();
  for (const gfx::Image* image : {&opaque, &drawn}) {
    ASSERT_FALSE(image->isNull());
    EXPECT_EQ(image->size(), screen.bounds().size);
    EXPECT_EQ(image->scale(), screen.scale());
    EXPECT_EQ(image->colorAt(10, 10), gfx::Color::fromRGB(200, 30, 40));
  }
  // colorAt counts pixels, so points are multiplied by the scale: 375 points at scale 2 give 750,
  // less 2 is 748. This far corner lies well outside the 50 x 40 block.
  const int farX = static_cast<int>(screen.bounds().width() * screen.scale()) - 2;
  const int farY = static_cast<int>(screen.bounds().height() * screen.scale()) - 2;
  EXPECT_EQ(opaque.colorAt(farX, farY).a, 1.0) << "the layer capture has no alpha";
  EXPECT_LT(drawn.colorAt(farX, farY).a, 1.0);
}

// The panel's own full-screen capture: the first window drawn into an opaque picture of the
// screen's size at the screen's scale, whatever the window's own size and background.
TEST(SharePanelCapture, TheFullScreenIsOpaqueAtTheScreensSizeAndScale) {
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  ui::Window& first = *ui::Application::sharedApplication().windows().front();
  const ui::Screen& screen = ui::Screen::main();
  auto block = std::make_shared<ui::View>(gfx::Rect{0, 0, 50, 40});
  block->setBackgroundColor(gfx::Color::fromRGB(200, 30, 40));
  first.addSubview(block);
  const gfx::Color keepColour = first.backgroundColor();
  const gfx::Rect keepFrame = first.frame();
  first.setBackgroundColor(gfx::Color::clear());
  // Half the screen's size puts the far corner outside the window, so an opaque pixel there can't
  // come from the window itself.
  first.setFrame({0, 0, screen.bounds().width() / 2, screen.bounds().height() / 2});
  const gfx::Image shot = YRKShareView::imageViewFromFullScreen();
  // Frame and background go back before the assertions, because this window may be shared with
  // other tests.
  first.setFrame(keepFrame);
  first.setBackgroundColor(keepColour);
  block->removeFromSuperview();
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), screen.bounds().size);
  EXPECT_EQ(shot.scale(), screen.scale());
  EXPECT_EQ(shot.colorAt(10, 10), gfx::Color::fromRGB(200, 30, 40));
  const int farX = static_cast<int>(screen.bounds().width() * screen.scale()) - 2;
  const int farY = static_cast<int>(screen.bounds().height() * screen.scale()) - 2;
  EXPECT_EQ(shot.colorAt(farX, farY).a, 1.0) << "nothing of the capture is see-through";
}

TEST(SharePanelLogo, TheLogoSitsInTheMiddleOfThePicture) {
  gfx::Context ctx({200, 120}, 1, true);
  ctx.setFillColor(gfx::Color::white());
  // White all over, so any pixel that differs afterwards was drawn by addlogoImage.
  ctx.fillRect({0, 0, 200, 120});
  const gfx::Image plain = ctx.makeImage();
  const gfx::Image marked = YRKShareView::addlogoImage(plain);
  EXPECT_EQ(marked.size(), plain.size());
  EXPECT_EQ(marked.colorAt(2, 2), plain.colorAt(2, 2));
  // The corner pixel must be untouched and the centre, (100, 60), must be changed. Together they
  // show that the logo lies in the middle and doesn't cover the whole picture.
  EXPECT_NE(marked.colorAt(100, 60), plain.colorAt(100, 60));
}

TEST(AdviceArticleShare, TheMaskPlacesTheChannelsAndASecondCallTakesTheCoverAway) {
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto share = UIWindowShare::of(*window);
  const struct {
    const char* mask;
    std::vector<std::pair<int, double>> shown;  // channel index, x
  } cases[] = {
      {"5", {{0, 10}, {2, 82}}},
      {"15", {{0, 10}, {1, 82}, {2, 154}, {3, 226}}},
      {"0", {}},
  };
  for (const auto& c : cases) {
    share->doShareTouGu({"标题", "摘要", "https://n.example/a", "", "77"}, nullptr, c.mask);
    ui::View* boxes[] = {share->shareView()->wxFriend(), share->shareView()->wxZone(), share->shareView()->weibo(),
                         share->shareView()->stockFriend()};
    for (int i = 0; i < 4; ++i) {
      // A channel missing from the row must be hidden; its position is then not checked.
      auto it = std::find_if(c.shown.begin(), c.shown.end(), [&](auto& s) { return s.first == i; });
      EXPECT_EQ(!boxes[i]->isHidden(), it != c.shown.end()) << c.mask << " channel " << i;
      if (it != c.shown.end()) {
        EXPECT_DOUBLE_EQ(boxes[i]->frame().origin.x, it->second) << c.mask;
      }
    }
    EXPECT_TRUE(share->coverShown()) << c.mask;
    // The second call also leaves the next row without a cover, so that its first call shows the
    // panel again.
    share->doShareTouGu({"标题", "摘要", "https://n.example/a", "", "77"}, nullptr, c.mask);
    EXPECT_FALSE(share->coverShown()) << "the second call only takes the cover away";
  }
  // An empty mask hides stock friends only, the others back at their evenly spaced places.
  share->doShareTouGu({"标题", "摘要", "https://n.example/a", "", "77"}, nullptr, "");
  // The same spacing as in the panel's own layout. Weibo back at the third place shows that the
  // closed-up positions of the earlier masks were undone.
  const double d = (ui::Screen::main().bounds().size.width - 14 - 240) / 8;
  EXPECT_FALSE(share->shareView()->wxFriend()->isHidden());
  EXPECT_DOUBLE_EQ(share->shareView()->weibo()->frame().origin.x, d + 2 * (60 + 2 * d));
  EXPECT_TRUE(share->shareView()->stockFriend()->isHidden());
}

// The panel bounces up from below the screen, swinging past its place on the way, and a tap on
// the cover slides it down again without a swing; the model sits at each end at once.
TEST(AdviceArticleShare, ThePanelBouncesUpAndSlidesDownOnTheCoversTap) {
  // Time moves only by the steps given to the driver, so the animation can be sampled at exact
  // moments.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto share = UIWindowShare::of(*window);
  share->doShareTouGu({"标题", "摘要", "https://n.example/a", "", "77"}, nullptr, "3");
  const auto panel = share->shareView();
  ASSERT_TRUE(panel);
  const double H = ui::Screen::main().bounds().height();
  // The animated value is the layer's centre, hence half of 316, 158, is added to the top edge. On
  // a screen 667 high the panel rests at 509 and waits at 825.
  const double up = H - 316 + 158, down = H + 158;
  const auto shownY = [&] {
    // Reads the position as it is on screen during the animation, whereas frame() gives the final
    // place from the start.
    return ui::valueAs<double>(panel->layer()->presentationValueForKeyPath("position.y")).value_or(-1);
  };
  auto slide = std::dynamic_pointer_cast<ui::BasicAnimation>(panel->layer()->animationForKey("someKey"));
  ASSERT_TRUE(slide) << "the panel slides on its layer";
  EXPECT_EQ(slide->keyPath(), "position.y");
  EXPECT_DOUBLE_EQ(slide->duration(), 0.5);
  EXPECT_NEAR(shownY(), down, 0.5) << "it starts below the screen";
  EXPECT_DOUBLE_EQ(panel->frame().origin.y, H - 316) << "the model is up at once";
  EXPECT_EQ(panel->frame().size, (gfx::Size{ui::Screen::main().bounds().width(), 316}));
  double highest = down;
  // Fifty steps of 0.01 cover the duration of 0.5. Since y grows downwards, the smallest value
  // seen is the highest point.
  for (int step = 0; step < 50; ++step) {
    driver.advance(0.01);
    highest = std::min(highest, shownY());
  }
  // More than one point above the resting place, so a rounding error can't pass for a swing.
  EXPECT_LT(highest, up - 1) << "it swings past its place";
  // A little more time carries the animation past its end before the resting place is checked.
  driver.advance(0.1);
  EXPECT_NEAR(shownY(), up, 0.5);

  ui::ViewPtr cover = window->viewWithTag(YRKLTUIUtil::kCoverViewTag);
  // The tag search must have found a view of its own, not the window.
  ASSERT_TRUE(cover && cover != window);
  ASSERT_TRUE(driver.tapAt(*cover, {20, 20}));
  EXPECT_FALSE(share->coverShown());
  ASSERT_TRUE(panel->layer()->animationForKey("someKey"));
  // The model is already below the screen while the slide is still running, as it was up at once
  // on the way in.
  EXPECT_DOUBLE_EQ(panel->frame().origin.y, H);
  for (int step = 0; step < 50; ++step) {
    driver.advance(0.01);
    // The panel may at no sample be lower than its end position; 0.01 allows for rounding.
    EXPECT_LE(shownY(), down + 0.01) << "no swing on the way down";
  }
  driver.advance(0.1);
  EXPECT_NEAR(shownY(), down, 0.5);
}

TEST_F(SharePanelSendTest, AnAdviceArticleGoesToWeChatWithoutTheLogo) {
  auto share = UIWindowShare::of(*window);
  share->doShareTouGu({"投顾早评", "今日策略", "https://n.example/advice/9", "", "77"}, nullptr, "");
  ASSERT_TRUE(share->shareView());
  EXPECT_EQ(share->shareView()->shareStyle(), 3);
  // Goes through the button with that tag and so through onButton, the same path as a tap, without
  // needing the panel to have finished sliding in.
  share->shareView()->buttonTapped(YRKShareView::kWXTimeline);
  ASSERT_TRUE(settle(1));
  const auto shares = kits.shares();
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].scene, 1);
  EXPECT_EQ(shares[0].title, "投顾早评");
  EXPECT_EQ(shares[0].description, "今日策略");
  EXPECT_EQ(shares[0].url, "https://n.example/advice/9");
  // The share has also taken the cover away, without a second show call.
  EXPECT_FALSE(share->coverShown());
}

// How often an operation was recorded with a code.
int recorded(int64_t funcId, const std::string& code) {
  // Returns the count of the first matching record, or 0 when there is none, so that callers can
  // compare before and after without a record having to exist. Entries of another type are
  // skipped.
  for (const auto& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
    if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == funcId && item->stkCode() == code)
      return item->usetimes();
  return 0;
}

// Taps on the panel's own buttons: each counts 1330, a share counts its channel with the share id
// given to the show call, and the action runs once the panel has started to close.
TEST_F(SharePanelSendTest, TappedChannelsCountTheShareIdAndCopyTheLink) {
  auto share = UIWindowShare::of(*window);
  // The counts live in a shared instance and may carry over from other tests, so the test compares
  // differences.
  const int taps = recorded(1330, ""), chats = recorded(1331, "88");
  // The copy below overwrites the general pasteboard, so its text is kept and put back afterwards.
  const std::optional<std::string> pasted = ui::Pasteboard::generalPasteboard().string();
  share->doShareTouGu({"投顾午评", "仓位", "https://n.example/advice/12", "", "88"}, nullptr, "");
  auto chat = share->shareView()->viewWithTag(YRKShareView::kWXSession);
  ASSERT_TRUE(chat);
  ASSERT_TRUE(driver.tap(*chat));
  ASSERT_TRUE(settle(1));
  EXPECT_EQ(kits.shares()[0].scene, 0);
  EXPECT_EQ(kits.shares()[0].url, "https://n.example/advice/12");
  EXPECT_EQ(recorded(1331, "88"), chats + 1);
  EXPECT_FALSE(share->coverShown());

  // The first tap closed the panel, so it must be shown again before the link can be copied. The
  // share id is the same, but copying is not counted as a chat share.
  share->doShareTouGu({"投顾午评", "仓位", "https://n.example/advice/12", "", "88"}, nullptr, "");
  driver.runUntilIdle();
  auto copy = share->shareView()->viewWithTag(YRKShareView::kFontOrLink);
  ASSERT_TRUE(copy);
  ASSERT_TRUE(driver.tap(*copy));
  driver.runUntilIdle();
  EXPECT_EQ(ui::Pasteboard::generalPasteboard().string(), "https://n.example/advice/12");
  if (pasted) ui::Pasteboard::generalPasteboard().setString(*pasted);
  else ui::Pasteboard::generalPasteboard().clear();
  EXPECT_EQ(toasts().back(), "复制链接成功");
  // Two taps, chat and copy, give two more, while the count of chat shares above rose by one.
  EXPECT_EQ(recorded(1330, ""), taps + 2);
}

// Shows the panel as it appears in use, at the bottom of a half-transparent black ground. The
// heights are those of the tap test: 203.5 for style 0 and 316 otherwise.
ui::ViewPtr panelOfStyle(const gfx::Rect& bounds, int style) {
  const double height = style == 0 ? 203.5 : YRKShareView::kHeight;
  auto root = std::make_shared<ui::View>(bounds);
  root->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.5));
  root->addSubview(std::make_shared<YRKShareView>(gfx::Rect{0, bounds.size.height - height, bounds.size.width, height},
                                                  style));
  return root;
}

// The gallery pages take the two extremes: style 0 with one row here, and style 3 with its full
// second row below.
QUILLON_GALLERY_PAGE(SharePanel, StyleNews, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       return panelOfStyle(b, 0);
                     }));
QUILLON_GALLERY_PAGE(SharePanel, StyleBrowser, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       return panelOfStyle(b, 3);
                     }));

}  // namespace YRKShareView_test
}  // namespace yrk
