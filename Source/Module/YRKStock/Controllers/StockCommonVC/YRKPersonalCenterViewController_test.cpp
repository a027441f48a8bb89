// The personal centre: its start address and the user-centre site's special addresses, acted on
// only when they come from the site itself.
#include "YRKPersonalCenterViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Url.h"
#include "YRKAppContext.h"
#include "UIKit/WebView.h"
#include "YRKCommonLoginViewController.h"
#include "YRKTour.h"
#include "testing/AccountPagesTestSupport.h"

namespace yrk {
namespace YRKPersonalCenterViewController_test {

using test::kDemoName;
using test::kDemoPassword;

class PersonalCenterTest : public test::AccountPagesTest {
 protected:
  DLUserManagement& account() { return *user->user; }
};

TEST_F(PersonalCenterTest, StartsAtTheAccountPageWithTheBrowserToken) {
  makeUser(true);  // fetches the browser token after the login
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  ASSERT_TRUE(until([&] { return account().browserValidToken().value_or("") != ""; }));
  const std::string token = *account().browserValidToken();
  auto page = std::make_shared<YRKPersonalCenterViewController>();
  EXPECT_EQ(page->getInitialUrl(),
            web->baseUrl() + "/UserCenter/page/account/accoutManage?accessToken=" + token + "&source=5&YRKSPECIAL=573");
  EXPECT_EQ(service->nameForToken(token), kDemoName);
  EXPECT_EQ(std::make_shared<YRKMyLumenCoinViewController>()->getInitialUrl(),
            web->baseUrl() + "/adsFrontv/adsMoney.php?service=coinrecord&token=" + token);
}

// A person taps the site's links in the page: the page takes the results out of the addresses,
// and the web view still goes on to the site's result page. (The headless engine serves the
// site's pages, their links made with the site's own addresses.)
TEST_F(PersonalCenterTest, TappedSiteLinksChangeTheAccountAndStillLoad) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  auto page = CMViewController::create<YRKPersonalCenterViewController>();
  push(page);
  auto web = page->webView();
  ASSERT_TRUE(web && web->headlessEngine());
  struct Case {
    const char* link;
    std::string url;
    std::function<bool()> changed;
  };
  const Case cases[] = {
      {"type=200", this->web->specialAddress(200, {{"nick", "澄光新昵称"}}),
       [&] { return account().userInfoDic().stringFor(kUikNickname) == "澄光新昵称"; }},
      {"type=400", this->web->specialAddress(400, {{"mobile", "bound-mobile"}}),
       [&] { return YRKAppContext::sharedInstance().bindMobile() == "bound-mobile"; }},
  };
  std::string links;
  for (const Case& c : cases) links += "<p><a href=\"" + c.url + "\">" + c.link + "</a></p>";
  const std::string home = "<html><head><title>个人中心</title></head><body>" + links + "</body></html>";
  web->headlessEngine()->setFetchHook([home](const ui::URLRequest& request, std::optional<ui::WebError>*) {
    ui::URLResponse answer;
    answer.body = request.url.find("/UserCenter/api/91") != std::string::npos
                      ? "<html><head><title>完成</title></head><body>完成</body></html>"
                      : home;
    return std::optional<ui::URLResponse>(answer);
  });
  page->reloadWebView();
  auto titled = [&](const char* title) { return !web->isLoading() && web->evaluateJavaScript("document.title") == title; };
  ASSERT_TRUE(until([&] { return titled("个人中心"); }));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    if (!titled("个人中心")) {
      web->goBack();
      ASSERT_TRUE(until([&] { return titled("个人中心"); }));
    }
    gfx::Point at;
    ASSERT_FALSE(YRKTourChecks::linkShown(*web, c.link, &at).empty());
    ASSERT_TRUE(driver.tapAt(*web, at));
    EXPECT_TRUE(until(c.changed));
    EXPECT_TRUE(until([&] { return titled("完成"); })) << "the result page loads";
  }
}

// The special part is read after the whole address is decoded; its pairs are decoded again as
// UTF-8 and kept only with a name and a value, a later pair replacing an earlier one.
TEST(PersonalCenterSpecialParameters, ReadsTheDecodedQueryAfterTheMarker) {
  const std::string site = "https://uc.example/UserCenter/api/";
  struct Case {
    std::string url;
    fnd::Value expected;
  };
  const Case cases[] = {
      {site + "other?type=200", fnd::Value()},
      {site + "91%3Ftype%3D300%26mobile%3D139", fnd::Value::dictionary({{"type", "300"}, {"mobile", "139"}})},
      // The site escaped the nickname itself before the address was escaped.
      {site + "91?type=200&nick=%25E6%2596%25B0", fnd::Value::dictionary({{"type", "200"}, {"nick", "新"}})},
      {site + "91?type=200&nick=%E6%96%B0&nick=", fnd::Value::dictionary({{"type", "200"}, {"nick", "新"}})},
      {site + "91?type=400&=x&mobile&user=a&user=b", fnd::Value::dictionary({{"type", "400"}, {"user", "b"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(YRKPersonalCenterViewController::specialParameters(c.url), c.expected);
  }
}

TEST_F(PersonalCenterTest, SpecialAddressesChangeTheAccountOnlyFromTheUserCentre) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  auto page = CMViewController::create<YRKPersonalCenterViewController>();
  push(page);
  const std::string site = web->baseUrl() + "/UserCenter/api/";
  const std::string otherPort = "http://127.0.0.1:1/UserCenter/api/";
  // Web views hand over addresses with their non-ASCII text escaped.
  auto nick = [](const char* text) { return fnd::percentEncode(text); };

  struct Case {
    std::string url;
    bool acted;
    const char* nickname;
    const char* mobile;
  };
  const Case cases[] = {
      {site + "91?type=200&nick=" + nick("新昵称"), true, "新昵称", test::kDemoMobile},
      {site + "91%3Ftype%3D300%26mobile%3D13900001111", true, "新昵称", "13900001111"},
      {site + "91?type=200&nick=", true, "新昵称", "13900001111"},
      {site + "91?type=700&nick=" + nick("忽略"), true, "新昵称", "13900001111"},
      {site + "other?type=200&nick=" + nick("忽略"), false, "新昵称", "13900001111"},
      {"http://attacker.example/91?type=200&nick=" + nick("冒名"), false, "新昵称", "13900001111"},
      {"https://127.0.0.1.attacker.example/91?type=300&mobile=1", false, "新昵称", "13900001111"},
      {otherPort + "91?type=200&nick=" + nick("同机"), false, "新昵称", "13900001111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(page->handleSpecialAddress(c.url), c.acted);
    EXPECT_EQ(account().userInfoDic().stringFor(kUikNickname), c.nickname);
    EXPECT_EQ(account().userInfoDic().stringFor(kUikMobile), c.mobile);
  }

  EXPECT_TRUE(page->handleSpecialAddress(site + "91?type=400&mobile=md5-of-mobile"));
  EXPECT_EQ(YRKAppContext::sharedInstance().bindMobile(), "md5-of-mobile");

  // The password changed on the site: the stored one is forgotten, the name and login stay.
  ASSERT_EQ(account().userPwd(), kDemoPassword);
  EXPECT_TRUE(page->handleSpecialAddress(site + "91?type=100&pwd=NewSecret1"));
  EXPECT_EQ(account().userPwd(), "");
  EXPECT_EQ(account().userName(), kDemoName);
  EXPECT_FALSE(account().userInfoDic().hasKey(kUikPwd));

  // The site wants a login: the account login opens with the name filled in.
  EXPECT_TRUE(page->handleSpecialAddress(site + "91?type=500&user=" + kDemoName + "&pwd=ignored"));
  driver.advance(0.5);
  auto common = topAs<YRKCommonLoginViewController>();
  ASSERT_TRUE(common);
  EXPECT_EQ(common->tf_name()->text(), kDemoName);
  EXPECT_EQ(common->tf_pwd()->text(), "");
}

}  // namespace YRKPersonalCenterViewController_test
}  // namespace yrk
