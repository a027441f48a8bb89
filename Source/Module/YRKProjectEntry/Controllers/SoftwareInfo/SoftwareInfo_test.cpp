// The software information page: its rows from their sources, row heights, copying, the
// market-server dialog (save, refuse an invalid server, cancel), the address field, and the
// diagnostics setting that alone makes the page reachable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "Foundation/PropertyList.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Toast.h"
#include "YRKSoftwareInfo.h"
#include "YRKSoftwareInfomationViewController.h"
#include "testing/AboutTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace SoftwareInfo_test {

using Strings = std::vector<std::string>;
namespace S = YRKSoftwareInfo;

std::string serverFile() { return (std::filesystem::path(fnd::Sandbox::libraryCaches()) / "SoftwareInfoTest.plist").string(); }

S::Sources fixedSources() {
  S::Sources s;
  s.marketServer = [] { return std::optional<S::Server>(S::Server{"127.0.0.1", 8601}); };
  s.tradeServer = [] { return std::optional<S::Server>(S::Server{"127.0.0.1", 9100}); };
  s.userMobile = [] { return std::optional<std::string>("13800000000"); };
  s.userName = [] { return std::optional<std::string>(); };
  s.version = [] { return std::string("5.2.0"); };
  s.terminalId = [] { return std::string("YRKTV"); };
  s.channelNo = [] { return std::string("0001c2f84a17b9d01234"); };
  s.deviceToken = [] { return std::optional<std::string>("a1b2c3d4"); };
  s.deviceUnionId = [] { return std::string("6F1C0F2E-55B7-4E1B-9C4E-0D8C52A0B7A1"); };
  s.isComplete = [] { return false; };
  s.adChangeDate = [] { return std::optional<std::string>("2025-01-01 08:00:00 +0000"); };
  s.adUrl = [] { return std::optional<std::string>(); };
  s.buildDate = [] { return std::string("2025-01-01 00:00:00 +0000"); };
  s.trendSchdAdress = [] { return std::string("http://127.0.0.1:9000/schd"); };
  s.serverInfoPath = serverFile();
  return s;
}

TEST(SoftwareInfoRows, FromTheirSources) {
  std::filesystem::remove(serverFile());
  auto rows = S::rows(fixedSources());
  ASSERT_EQ(rows.size(), S::kRowCount);
  EXPECT_EQ(rows[0], "当前服务器:127.0.0.1:8601");
  EXPECT_EQ(rows[1], "手机号码  :\t 13800000000");
  EXPECT_EQ(rows[2], "当前用户  :\t (null)");
  EXPECT_EQ(rows[3], "版本信息  :\t YRK Ver.5.2.0");
  EXPECT_EQ(rows[4], "平台标识  :\t YRKTV - 26");
  EXPECT_EQ(rows[8], "qav权限位: 半量");
  EXPECT_EQ(rows[10], "广告当前url: (null)");
  EXPECT_EQ(rows[12], "当前委托服务器:127.0.0.1:9100");
  EXPECT_EQ(rows[13], "行情服务器地址集::") << "no server file";
  EXPECT_EQ(rows[15], "TestUrl:");

  ASSERT_TRUE(fnd::plist::writeFile(serverFile(), fnd::Value::dictionary({{"MarketServers", fnd::Value::array({
      fnd::Value::dictionary({{"host", "127.0.0.8"}, {"port", "8601"}}), fnd::Value::dictionary({{"host", "x"}})})}})));
  EXPECT_EQ(S::rows(fixedSources())[13], "行情服务器地址集:127.0.0.8:8601");
  std::filesystem::remove(serverFile());
}

TEST(SoftwareInfoRows, HeightsCountUtf16Units) {
  EXPECT_EQ(S::rowHeight(std::string(32, 'a')), 30);
  EXPECT_EQ(S::rowHeight(std::string(33, 'a')), 60);
  std::string cjk;
  for (int i = 0; i < 32; ++i) cjk += "中";
  EXPECT_EQ(S::rowHeight(cjk), 30) << "32 characters of three bytes each";
  std::string astral;
  for (int i = 0; i < 17; ++i) astral += "😀";
  EXPECT_EQ(S::rowHeight(astral), 60) << "17 surrogate pairs are 34 units";
}

TEST(SoftwareInfoRows, OnlyAValidHostAndPortAreSaved) {
  const struct {
    const char* host;
    const char* port;
    bool ok;
  } cases[] = {{"127.0.0.1", "8601", true},     {"market.yrk.example", "443", true}, {"a-b.c", "65535", true},
               {"", "8601", false},             {"127.0.0.1", "", false},            {"127.0.0.1", "0", false},
               {"127.0.0.1", "65536", false},   {"127.0.0.1", "86a1", false},        {"256.1.1.1", "80", false},
               {"1.2.3", "80", false},          {"host name", "80", false},          {"evil.com/x", "80", false},
               {"host:80", "80", false},        {"-host", "80", false},              {"a..b", "80", false},
               {"127.0.0.1", "-1", false}};
  for (const auto& c : cases) EXPECT_EQ(!S::validServer(c.host, c.port), c.ok) << c.host << " " << c.port;

  std::filesystem::remove(serverFile());
  EXPECT_TRUE(S::saveMarketServer(serverFile(), "evil host", "80"));
  EXPECT_FALSE(std::filesystem::exists(serverFile())) << "nothing written for a refused server";
  EXPECT_FALSE(S::saveMarketServer(serverFile(), "127.0.0.9", "8602"));
  const fnd::Value file = fnd::plist::readFile(serverFile());
  ASSERT_EQ(file["MarketServers"].count(), 1u);
  EXPECT_EQ(file["MarketServers"][0]["host"].str(), "127.0.0.9");
  EXPECT_EQ(file["MarketServers"][0]["port"].str(), "8602") << "both kept as texts";
  std::filesystem::remove(serverFile());
}

TEST(SoftwareInfoRows, ReachableOnlyWithDiagnosticsOn) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.removeObjectForKey(S::kDiagnosticsSetting);
  EXPECT_FALSE(YRKSoftwareInfomationViewController::makeIfEnabled()) << "off by default";
  defaults.setBool(true, S::kDiagnosticsSetting);
  EXPECT_TRUE(YRKSoftwareInfomationViewController::makeIfEnabled());
  defaults.removeObjectForKey(S::kDiagnosticsSetting);
}

class SoftwareInfoPageTest : public about_test::PageWindowTest {
 protected:
  void SetUp() override {
    PageWindowTest::SetUp();
    std::filesystem::remove(serverFile());
  }
  void TearDown() override {
    std::filesystem::remove(serverFile());
    PageWindowTest::TearDown();
  }
  std::shared_ptr<YRKSoftwareInfomationViewController> showInfo() {
    auto page = show<YRKSoftwareInfomationViewController>(fixedSources());
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return !page->isLoading(); }, 10));
    driver.runUntilIdle();
    return page;
  }
  void tapRow(YRKSoftwareInfomationViewController& page, int64_t row) {
    page.didSelectRowAtIndexPath(*page.curTableView(), {0, row});
    driver.runUntilIdle();
  }
};

TEST_F(SoftwareInfoPageTest, TapCopiesAndTheServerDialogSaves) {
  auto page = showInfo();
  EXPECT_EQ(page->dataList().size(), S::kRowCount);
  tapRow(*page, 3);
  EXPECT_EQ(ui::Pasteboard::generalPasteboard().string(), "版本信息  :\t YRK Ver.5.2.0");

  tapRow(*page, 13);
  ASSERT_TRUE(page->customAlter());
  ASSERT_TRUE(page->txtAddress());
  EXPECT_EQ(page->txtAddress()->text(), "");
  page->txtAddress()->setText("127.1.2.3");
  page->txtPort()->setText("8888");
  page->CustomeAlertViewDismiss(*page->customAlter(), 1);
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return !page->isLoading(); }, 10));
  EXPECT_EQ(page->dataList()[13], "行情服务器地址集:127.1.2.3:8888");

  // An invalid server is refused and the file stays.
  tapRow(*page, 13);
  EXPECT_EQ(page->txtAddress()->text(), "127.1.2.3") << "the dialog shows the saved server";
  page->txtAddress()->setText("127.1.2.3; rm -rf /");
  page->CustomeAlertViewDismiss(*page->customAlter(), 1);
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "服务器地址无效：127.1.2.3; rm -rf /");
  EXPECT_EQ(S::firstMarketServer(serverFile()).first, "127.1.2.3");

  // "取消" leaves the file untouched.
  tapRow(*page, 13);
  page->txtAddress()->setText("127.9.9.9");
  page->CustomeAlertViewDismiss(*page->customAlter(), 2);
  EXPECT_EQ(S::firstMarketServer(serverFile()), (std::pair<std::string, std::string>{"127.1.2.3", "8888"}));
}

TEST_F(SoftwareInfoPageTest, AddressFieldOpensTheBrowserOnlyWithText) {
  auto page = showInfo();
  page->curTableView()->scrollToRowAtIndexPath({0, int64_t(S::kRowCount) - 1}, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->urlTf());
  EXPECT_TRUE(page->textFieldShouldReturn(*page->urlTf()));
  EXPECT_TRUE(aboutServices->calls.empty());
  page->urlTf()->setText("http://127.0.0.1:8080/test.html");
  EXPECT_TRUE(page->textFieldShouldReturn(*page->urlTf()));
  EXPECT_EQ(aboutServices->calls, (Strings{"web http://127.0.0.1:8080/test.html"}));
}

TEST_F(SoftwareInfoPageTest, KeyboardKeepsTheListAboveItUntilThePageLeaves) {
  auto page = showInfo();
  const double listH = page->curTableView()->frame().height();
  auto post = [](const char* name, const gfx::Rect& frame) {
    fnd::NotificationCenter::defaultCenter().post(
        name, nullptr, fnd::Value::dictionary({{"UIKeyboardFrameEndUserInfoKey", ui::rectToValue(frame)}}));
  };
  post("UIKeyboardWillShowNotification", {0, 451, 375, 216});
  EXPECT_DOUBLE_EQ(page->curTableView()->frame().y(), 451 - listH - 64);
  post("UIKeyboardWillHideNotification", {0, 667, 375, 216});
  EXPECT_DOUBLE_EQ(page->curTableView()->frame().y(), 667 - 64 - listH);

  page->viewWillDisappear(false);
  post("UIKeyboardWillShowNotification", {0, 451, 375, 216});
  EXPECT_DOUBLE_EQ(page->curTableView()->frame().y(), 667 - 64 - listH) << "observers end with the page";
}

// --- Gallery

QUILLON_GALLERY_PAGE(SoftwareInfo, SoftwareInfoPage, ([] {
                       std::filesystem::remove(serverFile());
                       auto page = CMViewController::create<YRKSoftwareInfomationViewController>(fixedSources());
                       auto navigation = std::make_shared<ui::NavigationController>(page);
                       navigation->view();
                       fnd::RunLoop::main().runUntil([&] { return !page->isLoading(); }, 10);
                       if (auto theme = YRKProjectContext::sharedInstance().currentTheme())
                         theme->setupNavigationStyleForViewCtrl(*page);
                       return ui::ViewControllerPtr(navigation);
                     }));

}  // namespace SoftwareInfo_test
}  // namespace yrk
