// The personal centre: its start address and the user-centre site's special addresses, acted on
// only when they come from the site itself.
#include "YRKPersonalCenterViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Foundation/Url.h"
#include "YRKAppContext.h"
#include "YRKCommonLoginViewController.h"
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
