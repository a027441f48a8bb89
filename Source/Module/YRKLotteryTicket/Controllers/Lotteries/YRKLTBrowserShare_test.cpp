// The lottery browser's code share from start to end: a page's "/79" asks the lottery server for
// the user's activation code, whose picture comes from the lottery web site (https, on the
// lottery hosts) and is kept, and whose message goes to a WeChat chat through the share kits.
#include <gtest/gtest.h>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Image.h"
#include "ImageHttpServer.h"
#include "LoopbackTls.h"
#include "ShareKitsTestSupport.h"
#include "TlsTrust.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTPagePeerTestSupport.h"

namespace yrk {
namespace YRKLTBrowserShare_test {

constexpr int64_t kNoon = 1735732800;  // 2025-01-01 12:00 UTC

class LotteryBrowserShareTest : public test::LotteryPagePeerTest {
 protected:
  LotteryBrowserShareTest() : LotteryPagePeerTest(kNoon) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    if (HasFatalFailure()) return;
    const auto certificates = quillon::peers::LoopbackCertificates::make();
    site.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
    ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
    const gfx::Image picture = gfx::Image::solidColor(gfx::Color::fromRGB(228, 57, 60), {40, 40});
    const std::vector<uint8_t> png = picture.pngData();
    site.setImage("/share/code.png", fnd::Bytes(png.begin(), png.end()), "image/png");
    ASSERT_TRUE(site.start());
    lottery.setLotteryWebBase(site.urlFor(""));
    fnd::UserDefaults::standard().setObject(fnd::Value::array({"127.0.0.1"}), "LotteryHosts");
    ASSERT_TRUE(kits.start());
    shareKits.emplace(kits.baseUrl(), "wxlotterybrowsershare");
  }
  void TearDown() override {
    shareKits.reset();
    fnd::UserDefaults::standard().removeObjectForKey("LotteryHosts");
    TlsTrust::trustAuthorities("");
    site.stop();
    LotteryPagePeerTest::TearDown();
  }
  // The page asks for "/79" (the application's own load, so its codes act).
  void askForTheCode(YRKLTBrowserViewController& browser) {
    ui::URLRequest request;
    request.url = site.urlFor("/activity/79");
    EXPECT_FALSE(browser.webViewShouldStartLoadWithRequest(*browser.webV(), request, ui::WebNavigationType::LinkClicked));
  }
  bool waitFor(const std::function<bool()>& done) {
    return test::waitUntil([&] { settle(); return done(); }, 20);
  }

  quillon::peers::ImageHttpServer site;
  quillon::peers::AccountService service{{"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}}};
  quillon::peers::AccountWebServer kits{service};
  std::optional<test::ScopedShareKits> shareKits;
};

TEST_F(LotteryBrowserShareTest, TheCodeGoesToAWeChatChatWithTheSitesPictureKeptForTheNextShare) {
  user.logIn("ann");
  auto browser = CMViewController::create<YRKLTBrowserViewController>();
  show(browser);
  const std::string expectedLink = site.urlFor("/activity/code") + "?code=QL8803";
  askForTheCode(*browser);
  ASSERT_TRUE(waitFor([&] { return kits.shares().size() == 1; })) << traffic();

  const auto asked = requestsWhere([](int64_t type) { return type == 901; });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["header"]["service"].stringValue(), "210");
  EXPECT_EQ(asked[0]["data"]["userName"].stringValue(), "ann");
  const auto share = kits.shares()[0];
  EXPECT_EQ(share.kit, "wechat");
  EXPECT_EQ(share.scene, 0) << "a chat";
  EXPECT_EQ(share.title, "送你一注彩票");
  EXPECT_EQ(share.description, "领取激活码，免费试玩一注双色球");
  EXPECT_EQ(share.url, expectedLink);
  EXPECT_EQ(site.requestCount("/share/code.png"), 1u);

  // The next share takes the kept picture.
  askForTheCode(*browser);
  ASSERT_TRUE(waitFor([&] { return kits.shares().size() == 2; })) << traffic();
  EXPECT_EQ(kits.shares()[1].url, expectedLink);
  EXPECT_EQ(site.requestCount("/share/code.png"), 1u);
  fnd::fs::remove(YRKLTBrowserViewController::sharePicturePath(site.urlFor("/share/code.png")));
}

// A guest has no code: the server answers without one and the page says so; nothing is shared.
TEST_F(LotteryBrowserShareTest, AGuestIsToldThereIsNoCode) {
  auto browser = CMViewController::create<YRKLTBrowserViewController>();
  show(browser);
  askForTheCode(*browser);
  ASSERT_TRUE(waitFor([&] {
    const auto& shown = ui::ToastCenter::shared().shownTexts();
    return std::find(shown.begin(), shown.end(), "未领取验证码") != shown.end();
  })) << traffic();
  EXPECT_TRUE(kits.shares().empty());
  fnd::fs::remove(YRKLTBrowserViewController::sharePicturePath(site.urlFor("/share/code.png")));
}

}  // namespace YRKLTBrowserShare_test
}  // namespace yrk
