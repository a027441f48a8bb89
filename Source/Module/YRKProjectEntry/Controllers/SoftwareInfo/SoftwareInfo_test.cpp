// The software information page: its rows from their sources, row heights, copying, the
// market-server dialog (save, refuse an invalid server, cancel), the address field, and the
// diagnostics setting that alone makes the page reachable.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DLDataManagement.h"
#include "DLMarketChannel.h"
#include "DLMsgCenter.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "Foundation/Uuid.h"
#include "Foundation/PropertyList.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/ImageView.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKManageServerModule.h"
#include "YRKMarketDataManagement.h"
#include "YRKTradeDataManagement.h"
#include "YRKSoftwareInfo.h"
#include "YRKSoftwareInfomationViewController.h"
#include "testing/AboutTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace SoftwareInfo_test {

using Strings = std::vector<std::string>;
namespace S = YRKSoftwareInfo;

// The tests share this one path, and it differs from the ServerInfo.plist that Sources::defaults()
// names, so they leave that file alone. A leftover here would show up in row 13, which is why
// tests remove it before they rely on its absence.
std::string serverFile() { return (std::filesystem::path(fnd::Sandbox::libraryCaches()) / "SoftwareInfoTest.plist").string(); }

// Gives rows() a fixed answer for each source, so the expected texts don't depend on the machine
// or on shared objects. The user name and the advertisement url are absent on purpose, to bring
// out the (null) placeholder, and isComplete is false because an unset isComplete would read as
// complete.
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
  // An assertion rather than an expectation: the indexing below would run past the end of a
  // shorter vector.
  ASSERT_EQ(rows.size(), S::kRowCount);
  EXPECT_EQ(rows[0], "当前服务器:127.0.0.1:8601");
  EXPECT_EQ(rows[1], "手机号码  :\t 13800000000");
  EXPECT_EQ(rows[2], "当前用户  :\t (null)");
  EXPECT_EQ(rows[3], "版本信息  :\t YRK Ver.5.2.0");
  // The 26 comes from YRKAppContext::platformId(), which rows() calls directly, so fixedSources()
  // has no say in it.
  EXPECT_EQ(rows[4], "平台标识  :\t YRKTV - 26");
  EXPECT_EQ(rows[8], "qav权限位: 半量");
  EXPECT_EQ(rows[10], "广告当前url: (null)");
  EXPECT_EQ(rows[12], "当前委托服务器:127.0.0.1:9100");
  // With no file both texts are empty, yet rows() still puts its separator between them. The first
  // colon belongs to the label and the second stands between host and port.
  EXPECT_EQ(rows[13], "行情服务器地址集::") << "no server file";
  EXPECT_EQ(rows[15], "TestUrl:");

  // The second entry is incomplete and must not show, since firstMarketServer() reads index 0 and
  // ignores the rest.
  ASSERT_TRUE(fnd::plist::writeFile(serverFile(), fnd::Value::dictionary({{"MarketServers", fnd::Value::array({
      fnd::Value::dictionary({{"host", "127.0.0.8"}, {"port", "8601"}}), fnd::Value::dictionary({{"host", "x"}})})}})));
  EXPECT_EQ(S::rows(fixedSources())[13], "行情服务器地址集:127.0.0.8:8601");
  std::filesystem::remove(serverFile());
}

// The market channel of a data manager that never connects: it only carries the channel object
// whose server the page reads.
class IdleMarketChannel : public DLMarketChannel {
 public:
  explicit IdleMarketChannel(std::shared_ptr<YRKMarketDataManagement> market) : market_(std::move(market)) {}
  void setMarketServerInfo(const fnd::Value&) override {}
  void disConnect() override {}
  bool isConnect() const override { return false; }
  bool isConnectedMarketServer() const override { return false; }
  void clearRequestQueue(bool) override {}
  void removeCurrentServer() override {}
  void clearServerAddress() override {}
  int64_t getServerCount(bool) const override { return 0; }
  bool doConnectServer(bool) override { return false; }
  void sendRequestBySocket(const fnd::Value&) override {}
  void sendRequestByHttp(const fnd::Value&) override {}
  void setHeartBeatTimeInterval(double) override {}
  // Address and channel object come from the same market_, so the two can't disagree about the
  // server.
  std::string serverAddress() const override { return market_->serverAddress(); }
  std::shared_ptr<YRKMarketDataManagement> marketDataManagement() const override { return market_; }

 private:
  std::shared_ptr<YRKMarketDataManagement> market_;
};

// Drops the request for market data, so the data manager under test gets no server list through
// its schedule module.
class IdleSchedule : public YRKManageServerModule {
 public:
  void requestMarketServerData(const fnd::Value&) override {}
};

// Runs Sources::defaults() against a data manager built for the test and then shared. The sources
// are made once and read twice, before and after the login, which also proves that they look their
// values up at each call.
TEST(SoftwareInfoRows, TheApplicationsSourcesGiveTheServersUserAndAdvertisementDate) {
  fnd::Reachability::resetForTesting();
  auto market = YRKMarketDataManagement::create();
  // Hands the channel its host and port directly, with no connection made; row 0 is expected to
  // show this pair.
  market->doActionWhenConnectingHost(fnd::Value::dictionary({{"host", "127.0.0.1"}, {"port", 8601}}));
  DLDataManagementOptions options;
  options.msgCenter = DLMsgCenter::create();
  options.marketChannel = std::make_shared<IdleMarketChannel>(market);
  options.scheduleModule = std::make_shared<IdleSchedule>();
  options.navServers = fnd::Value::array();
  // A new UUID in the name keeps the cache of one run apart from that of another.
  options.cacheFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "info-" + fnd::uuidString());
  ASSERT_TRUE(fnd::fs::createDirectories(options.cacheFolder));
  options.transientProxied = [] { return false; };
  auto manager = DLDataManagement::create(options);
  // Sets the address but no port, which is why row 12 ends in :0 below.
  manager->yrkTradeDataManagement().setServerAddress("127.0.0.2");
  // makeShared() returns the manager that was shared until now. It is kept so that the end of the
  // test can put it back, and the new one must be shared before rows() runs because the server
  // sources go through the shared manager.
  auto before = DLDataManagement::makeShared(manager);
  test::ScopedUserManagement user;
  S::Sources sources = S::Sources::defaults();
  // Replaces the one source that is a plain path, so row 13 doesn't read the application's own
  // file.
  sources.serverInfoPath = serverFile();
  auto rows = S::rows(sources);
  EXPECT_EQ(rows[2], "当前用户  :\t (null)") << "nobody logged in";
  EXPECT_EQ(rows[9], "广告变更时间: (null)") << "no advertisement date installed";

  user.logIn("quill_demo", fnd::Value::dictionary({{kUikMobile, "13800000000"}}));
  S::setAdvertisementChangeDate([] { return std::string("2025-01-01 08:00:00"); });
  rows = S::rows(sources);
  EXPECT_EQ(rows[0], "当前服务器:127.0.0.1:8601") << "host and port of the connected channel";
  EXPECT_EQ(rows[1], "手机号码  :\t 13800000000");
  EXPECT_EQ(rows[2], "当前用户  :\t quill_demo");
  EXPECT_EQ(rows[9], "广告变更时间: 2025-01-01 08:00:00");
  EXPECT_EQ(rows[12], "当前委托服务器:127.0.0.2:0") << "the trade channel, not connected yet";

  // The installed callback lives in a static slot and would outlast this test, so it is cleared
  // here.
  S::setAdvertisementChangeDate(nullptr);
  DLDataManagement::makeShared(before);
  fnd::fs::remove(options.cacheFolder);
}

TEST(SoftwareInfoRows, HeightsCountUtf16Units) {
  // 32 units is the last length that gets the low row; one more makes it 60.
  EXPECT_EQ(S::rowHeight(std::string(32, 'a')), 30);
  EXPECT_EQ(S::rowHeight(std::string(33, 'a')), 60);
  std::string cjk;
  // Each of these characters is one lead byte and two continuation bytes in UTF-8. Counting bytes
  // would give 96 and the tall row, while the lead bytes alone give 32.
  for (int i = 0; i < 32; ++i) cjk += "中";
  EXPECT_EQ(S::rowHeight(cjk), 30) << "32 characters of three bytes each";
  std::string astral;
  // A four-byte sequence counts twice, so 17 of them make 34 units and pass the limit of 32.
  // Counting code points would stop at 17 and give 30.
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
  // validServer() returns an error text, so an absent result means accepted; hence the negation.
  for (const auto& c : cases) EXPECT_EQ(!S::validServer(c.host, c.port), c.ok) << c.host << " " << c.port;

  std::filesystem::remove(serverFile());
  // Here too the result is the error: true means refused, and the false expected for the second
  // call means the file was written.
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
  // Clears a value that an earlier run may have stored, so that the next line really sees the
  // default.
  defaults.removeObjectForKey(S::kDiagnosticsSetting);
  EXPECT_FALSE(YRKSoftwareInfomationViewController::makeIfEnabled()) << "off by default";
  defaults.setBool(true, S::kDiagnosticsSetting);
  EXPECT_TRUE(YRKSoftwareInfomationViewController::makeIfEnabled());
  // The standard defaults are shared by the whole process, and a setting left on would open the
  // page in later tests.
  defaults.removeObjectForKey(S::kDiagnosticsSetting);
}

// Shows the page on fixedSources() in the window that the base class sets up, and removes the
// server file on both sides of each test. Tests go through showInfo() first, since it returns once
// the rows are loaded.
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
    // Rows are read on a background queue, so the main loop has to run until the page reports that
    // it has finished, for at most 10 seconds.
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return !page->isLoading(); }, 10));
    driver.runUntilIdle();
    return page;
  }
  void tapRow(YRKSoftwareInfomationViewController& page, int64_t row) {
    // Calls the delegate method directly instead of sending a touch, so the row need not be
    // scrolled into view.
    page.didSelectRowAtIndexPath(*page.curTableView(), {0, row});
    driver.runUntilIdle();
  }
};

// The three dialog rounds build on one another: the first saves a server, and the next two check
// that a refusal and a cancel leave that same server in the file.
TEST_F(SoftwareInfoPageTest, TapCopiesAndTheServerDialogSaves) {
  auto page = showInfo();
  EXPECT_EQ(page->dataList().size(), S::kRowCount);
  tapRow(*page, 3);
  // The whole row text is copied, label and tab included.
  EXPECT_EQ(ui::Pasteboard::generalPasteboard().string(), "版本信息  :\t YRK Ver.5.2.0");

  tapRow(*page, 13);
  ASSERT_TRUE(page->customAlter());
  ASSERT_TRUE(page->txtAddress());
  EXPECT_EQ(page->txtAddress()->text(), "");
  page->txtAddress()->setText("127.1.2.3");
  page->txtPort()->setText("8888");
  // Index 1 is the button that saves; index 2, used further down, cancels.
  page->CustomeAlertViewDismiss(*page->customAlter(), 1);
  // After a save the page reads its rows again in the background, so dataList() is current only
  // once loading has ended.
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return !page->isLoading(); }, 10));
  EXPECT_EQ(page->dataList()[13], "行情服务器地址集:127.1.2.3:8888");

  // An invalid server is refused and the file stays.
  tapRow(*page, 13);
  EXPECT_EQ(page->txtAddress()->text(), "127.1.2.3") << "the dialog shows the saved server";
  page->txtAddress()->setText("127.1.2.3; rm -rf /");
  page->CustomeAlertViewDismiss(*page->customAlter(), 1);
  // The toast carries the text from validServer(), which is its fixed prefix followed by the host
  // as typed.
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
  // The address field sits in the last row, so that row is scrolled into view before the field is
  // asked for.
  page->curTableView()->scrollToRowAtIndexPath({0, int64_t(S::kRowCount) - 1}, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->urlTf());
  // Return is accepted with an empty field as well; the difference is that no service call is
  // recorded.
  EXPECT_TRUE(page->textFieldShouldReturn(*page->urlTf()));
  EXPECT_TRUE(aboutServices->calls.empty());
  page->urlTf()->setText("http://127.0.0.1:8080/test.html");
  EXPECT_TRUE(page->textFieldShouldReturn(*page->urlTf()));
  EXPECT_EQ(aboutServices->calls, (Strings{"web http://127.0.0.1:8080/test.html"}));
}

TEST_F(SoftwareInfoPageTest, KeyboardKeepsTheListAboveItWithItsAnimationUntilThePageLeaves) {
  auto page = showInfo();
  const auto& list = page->curTableView();
  const double listH = list->frame().height();
  const double rest = list->frame().y();
  // Posts a keyboard notification with the end frame, a duration of 0.25 seconds and the
  // keyboard's own curve, which are the values the page's animation is checked against.
  auto post = [](const char* name, const gfx::Rect& frame) {
    fnd::NotificationCenter::defaultCenter().post(
        name, nullptr,
        fnd::Value::dictionary({{"UIKeyboardFrameEndUserInfoKey", ui::rectToValue(frame)},
                                {"UIKeyboardAnimationDurationUserInfoKey", 0.25},
                                {"UIKeyboardAnimationCurveUserInfoKey", ui::Keyboard::kAnimationCurve}}));
  };
  // The keyboard covers 451 to 667, the bottom 216 points of the window.
  post("UIKeyboardWillShowNotification", {0, 451, 375, 216});
  const double raised = 451 - listH - 64;
  // frame() takes its final value at once, while presentationFrame() is what is drawn at this
  // moment of the animation. Both are checked, because a jump without animation would satisfy the
  // first alone.
  EXPECT_DOUBLE_EQ(list->frame().y(), raised);
  EXPECT_DOUBLE_EQ(list->presentationFrame().y(), rest) << "the list rises with the keyboard, not before it";
  // Half of the 0.25 seconds, so the drawn position must lie strictly between the two ends.
  driver.advance(0.125);
  EXPECT_LT(list->presentationFrame().y(), rest);
  EXPECT_GT(list->presentationFrame().y(), raised);
  // That makes 0.325 seconds in all, past the end of the animation.
  driver.advance(0.2);
  EXPECT_DOUBLE_EQ(list->presentationFrame().y(), raised);
  post("UIKeyboardWillHideNotification", {0, 667, 375, 216});
  driver.advance(0.3);
  EXPECT_DOUBLE_EQ(list->frame().y(), 667 - 64 - listH);

  // Called directly to end the observing. If the page still listened, the next notification would
  // move the list 216 points up again.
  page->viewWillDisappear(false);
  post("UIKeyboardWillShowNotification", {0, 451, 375, 216});
  driver.advance(0.3);
  EXPECT_DOUBLE_EQ(list->frame().y(), 667 - 64 - listH) << "observers end with the page";
}

TEST_F(SoftwareInfoPageTest, TheAddressFieldLiesOnTheSearchFieldGroundAndTheDialogsFieldsTakeTheKeys) {
  auto page = showInfo();
  page->curTableView()->scrollToRowAtIndexPath({0, int64_t(S::kRowCount) - 1}, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->urlTf());
  // The field runs from 75 to 370, which leaves 5 points at the right of the 375 wide window.
  EXPECT_EQ(page->urlTf()->frame(), (gfx::Rect{75, 0, 375 - 80, 30}));
  std::shared_ptr<ui::ImageView> ground;
  // The background image is found by its frame, as a sibling that covers exactly the same
  // rectangle as the field.
  for (const auto& sub : page->urlTf()->superview()->subviews())
    if (auto image = std::dynamic_pointer_cast<ui::ImageView>(sub); image && image->frame() == page->urlTf()->frame())
      ground = image;
  ASSERT_TRUE(ground) << "the field lies on an image of its size";
  EXPECT_FALSE(ground->image().isNull());

  tapRow(*page, int64_t(S::kServerRow));
  ASSERT_TRUE(page->customAlter());
  driver.advance(1);  // the dialog's bounce
  // Opening the dialog doesn't make its window key; that happens when a field in it is tapped.
  EXPECT_FALSE(page->customAlter()->isKeyWindow());
  // This is a real touch through the driver, unlike tapRow(), because focus and the change of key
  // window are what is being tested.
  ASSERT_TRUE(driver.tap(*page->txtAddress()));
  driver.runUntilIdle();
  ASSERT_TRUE(page->txtAddress()->isFirstResponder());
  EXPECT_TRUE(page->customAlter()->isKeyWindow()) << "typing goes to the dialog's window";
  ui::Keyboard::shared().type("127.0.0.5");
  EXPECT_EQ(page->txtAddress()->text(), "127.0.0.5");
  page->customAlter()->dismissWithIndex(2);
  driver.runUntilIdle();
  EXPECT_TRUE(window->isKeyWindow()) << "the page's window is key again once the dialog has gone";
}

// --- Gallery

QUILLON_GALLERY_PAGE(SoftwareInfo, SoftwareInfoPage, ([] {
                       // Without the file row 13 has no server in it, so the picture doesn't
                       // depend on what ran before.
                       std::filesystem::remove(serverFile());
                       auto page = CMViewController::create<YRKSoftwareInfomationViewController>(fixedSources());
                       auto navigation = std::make_shared<ui::NavigationController>(page);
                       navigation->view();
                       fnd::RunLoop::main().runUntil([&] { return !page->isLoading(); }, 10);
                       // The theme may be null, in which case the page keeps its plain navigation
                       // style.
                       if (auto theme = YRKProjectContext::sharedInstance().currentTheme())
                         theme->setupNavigationStyleForViewCtrl(*page);
                       return ui::ViewControllerPtr(navigation);
                     }));

}  // namespace SoftwareInfo_test
}  // namespace yrk
