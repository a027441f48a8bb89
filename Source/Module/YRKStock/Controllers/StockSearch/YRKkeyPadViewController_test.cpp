// The stock search page against the simulated exchange's search (2943) on loopback: typing on the
// keypad lists the exchange's hits, one code hit opens the stock page, initials only list, the
// row button adds and removes self stocks, replies for an older text are dropped, the back button
// closes the page, the header and list frames at 375 wide, the keypad
// stops at six characters, the tester commands need the diagnostics setting, the slot command
// shows an advertising slot's report, and the badge texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdvertisementFactory.h"
#include "AdvertisementLogger.h"
#include "CMTextField.h"
#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "KeyPadTableView.h"
#include "NavigationItems/YRKStockBaseViewController+CustomNavigationItem.h"
#include "SimExchangeSearch.h"
#include "SubTypeHistoryAlertDataItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TextView.h"
#include "YRKSearchReplyClasses.h"
#include "YRKSoftwareInfo.h"
#include "YRKPageJumpServices.h"
#include "YRKSoftwareInfomationViewController.h"
#include "YRKStockCachManager.h"
#include "YRKStockPageEntry.h"
#include "YRKkeyPadViewController.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk {
namespace YRKkeyPadViewController_test {

using quillon::peers::SimExchangeSearch;

class Root : public YRKStockBaseViewController {
  FND_CLASS(Root)
};

// Stands in for the live-room module's page, which the tester command makes by name.
class RecordedLiveRoom : public YRKStockBaseViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(RecordedLiveRoom)

 public:
  void applyJumpArguments(const fnd::Value& arguments) override { arguments_ = arguments.copy(); }
  fnd::Value arguments_;
};

class SearchPageTest : public test::QuoteListPageTest {
 protected:
  SearchPageTest() : QuoteListPageTest(0) {}
  void SetUp() override {
    SimExchangeSearch::install(market, exchange, [this] { return at; });
    QuoteListPageTest::SetUp();
    registerSearchReplyClasses();
    YRKStockCachManager::Options options;
    options.documentsDirectory = fnd::fs::joinPath(fnd::Sandbox::tmp(), "search-" + fnd::uuidString());
    fnd::fs::createDirectories(options.documentsDirectory);
    options.observeNotifications = false;
    cache = YRKStockCachManager::create(options);
    root = CMViewController::create<Root>();
    showInNavigation(root);
    // The hidden command opens the shell's page by name, as the composition root registers it.
    registerSoftwareInfoClasses(fnd::ClassRegistry::shared());
    if (!fnd::ClassRegistry::shared().contains("YRKDodEdarViewController")) {
      fnd::ClassInfo room;
      room.name = "YRKDodEdarViewController";
      room.superclass = std::string(YRKStockBaseViewController::staticClassName());
      room.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<RecordedLiveRoom>()); };
      fnd::ClassRegistry::shared().add(std::move(room));
    }
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(YRKSoftwareInfo::kDiagnosticsSetting);
    KeyPadTableView::setPriceAlertOpener(nullptr);
    page.reset();
    QuoteListPageTest::TearDown();
  }

  // The page presented in a navigation controller, as the search items present it.
  void present(int32_t type = 0, bool notAutoJump = false) {
    page = CMViewController::create<YRKkeyPadViewController>();
    page->setType(type);
    page->setNotAutoJumpSTK(notAutoJump);
    page->setStockCache(cache);
    root->presentViewController(std::make_shared<ui::NavigationController>(page), false);
    driver.advance(1);
    ASSERT_TRUE(page->selfStockInputField()->isFirstResponder());
  }
  // Presses the keypad's key titled `title` in its current layout.
  bool press(const std::string& title) {
    auto pad = page->keyPadView();
    pad->layoutIfNeeded();
    for (const auto& key : pad->keys(pad->type()))
      if (key->titleForState(ui::ControlState::Normal).value_or("") == title) {
        if (key->isUserInteractionEnabled()) return driver.tap(*key);
        const gfx::Rect f = key->frame();
        return driver.tapAt(*pad, {f.x() + f.width() / 2, f.y() + f.height() / 2});
      }
    return false;
  }
  bool type(const std::string& keys) {
    for (char c : keys)
      if (!press(std::string(1, c))) return false;
    return true;
  }
  // Lets the half-second step run and waits for the reply to be shown.
  bool awaitResults() {
    driver.advance(0.6);
    return test::waitUntil([&] {
      driver.runUntilIdle();
      return page->queryTable()->state() == 1 || !shown();
    });
  }
  std::vector<std::string> listed() const {
    std::vector<std::string> codes;
    for (const auto& item : page->queryTable()->securityQueryData()) codes.push_back(item->code());
    return codes;
  }
  static std::vector<std::string> expected(const quillon::peers::SimExchange& ex, const std::string& text) {
    std::vector<std::string> codes;
    for (const auto* s : SimExchangeSearch::search(ex, text))
      if (s->code.rfind("OF", 0) != 0) codes.push_back(s->code);
    return codes;
  }
  std::shared_ptr<YRKTrendContainerViewControllerStandIn> stockPage() const {
    return std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController());
  }
  // The six digits of the exchange's first Shanghai A share.
  std::string firstShanghaiDigits() const {
    for (const auto& s : exchange->securities())
      if (s.kind == quillon::peers::kSimStock && s.code.rfind("SH6", 0) == 0) return s.code.substr(2);
    return {};
  }

  // Taps the back button of the page's navigation bar as a finger does.
  bool tapBack() {
    for (const auto& item : YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(*page))
      if (item && item->customView()) {
        const bool tapped = driver.tap(*item->customView());
        driver.advance(1);
        return tapped;
      }
    return false;
  }
  // The debug text shown over the page's view, if any.
  std::shared_ptr<ui::TextView> debugText() const {
    for (const auto& sub : page->view()->subviews())
      if (auto text = std::dynamic_pointer_cast<ui::TextView>(sub)) return text;
    return nullptr;
  }

  // The search page is still presented.
  bool shown() const {
    auto nav = page->navigationController();
    return nav && nav->presentingViewController();
  }

  std::shared_ptr<YRKStockCachManager> cache;
  std::shared_ptr<Root> root;
  std::shared_ptr<YRKkeyPadViewController> page;
};

TEST_F(SearchPageTest, TheHistoryShowsFirstAndTypingListsTheExchangesHits) {
  present();
  EXPECT_EQ(page->queryTable()->state(), 0);
  ASSERT_TRUE(press("600"));
  ASSERT_TRUE(awaitResults());
  EXPECT_EQ(page->selfStockInputField()->text(), "600");
  const auto want = expected(*exchange, "600");
  ASSERT_GT(want.size(), 1u);
  EXPECT_EQ(listed(), want);
  EXPECT_TRUE(shown());
  // Emptying the field brings back the history after the half second.
  page->selfStockInputField()->tapClearButton();
  driver.advance(0.6);
  EXPECT_EQ(page->queryTable()->state(), 0);
}

TEST_F(SearchPageTest, OneCodeHitOpensTheStockPageButInitialsOnlyList) {
  present();
  const std::string digits = firstShanghaiDigits();
  ASSERT_EQ(expected(*exchange, digits).size(), 1u);
  ASSERT_TRUE(type(digits));
  ASSERT_TRUE(awaitResults());
  driver.advance(1);
  EXPECT_FALSE(shown());
  ASSERT_TRUE(stockPage());
  EXPECT_EQ(stockPage()->currentCode(), "SH" + digits);
  EXPECT_TRUE(cache->assertIsHistoryStockWith("SH" + digits));

  // The initials of a name: listed, not opened, until the search key is pressed.
  shell->nav->popToRootViewController(false);
  const auto& sec = *std::find_if(exchange->securities().begin(), exchange->securities().end(),
                                  [](const auto& s) { return s.kind == quillon::peers::kSimStock; });
  std::string initials = SimExchangeSearch::initials(sec.name).substr(0, 4);
  present();
  ASSERT_TRUE(press("ABC"));
  ASSERT_TRUE(type(initials));
  ASSERT_TRUE(awaitResults());
  EXPECT_EQ(listed(), expected(*exchange, initials));
  EXPECT_TRUE(shown());
  if (listed().size() == 1) {
    ASSERT_TRUE(press("搜索"));
    driver.advance(1);
    EXPECT_FALSE(shown());
  }
}

TEST_F(SearchPageTest, TheRowButtonAddsAndRemovesAndTheNotificationFollowsTheCache) {
  present();
  ASSERT_TRUE(press("600"));
  ASSERT_TRUE(awaitResults());
  const std::string code = listed().at(0);
  int adds = 0, deletes = 0;
  auto& center = fnd::NotificationCenter::defaultCenter();
  auto a = center.addObserverForName(kSelfStockAddNotification, nullptr, [&](auto&) { ++adds; });
  auto d = center.addObserverForName(kSelfStockDeteleNotification, nullptr, [&](auto&) { ++deletes; });
  auto cell = std::dynamic_pointer_cast<customerLabelCell>(page->queryTable()->ui::TableView::cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tap(*cell->mRightBtn()));
  EXPECT_TRUE(cache->assertIsSelfStockWith(code));
  EXPECT_EQ(adds, 1);
  EXPECT_EQ(cell->mRightMemo()->text(), "已加入");
  EXPECT_EQ(cell->addOrDelFlag, -1);
  EXPECT_EQ(page->selfStockInputField()->text(), "");
  // A stale add (the row still offers the add, the code is a self stock already) changes nothing
  // and posts nothing.
  cell->addOrDelFlag = 0;
  ASSERT_TRUE(driver.tap(*cell->mRightBtn()));
  EXPECT_EQ(adds, 1);
  EXPECT_EQ(cell->addOrDelFlag, -1);
  ASSERT_TRUE(driver.tap(*cell->mRightBtn()));
  EXPECT_FALSE(cache->assertIsSelfStockWith(code));
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(cell->mRightMemo()->text(), "");
  // A button outside the list does nothing.
  cell->mRightBtn()->setTag(999);
  ASSERT_TRUE(driver.tap(*cell->mRightBtn()));
  EXPECT_EQ(adds, 1);
  EXPECT_FALSE(cache->assertIsSelfStockWith(code));
  center.removeObserver(a);
  center.removeObserver(d);
}

TEST_F(SearchPageTest, AReplyForAnOlderTextNeverReplacesTheResults) {
  present(0, true);
  page->selfStockInputField()->setText("600");
  page->searchNow(true);
  page->selfStockInputField()->setText("000");
  page->searchNow(true);
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle();
    return page->queryTable()->state() == 1;
  }));
  driver.advance(0.2);
  EXPECT_EQ(listed(), expected(*exchange, "000"));
  // The "600" reply arrived first or last; either way it is not what the list shows.
  EXPECT_NE(listed(), expected(*exchange, "600"));
}

TEST_F(SearchPageTest, TheKeypadStopsAtSixCharacters) {
  present(0, true);
  ASSERT_TRUE(type("12345"));
  ASSERT_TRUE(press("000"));
  EXPECT_EQ(page->selfStockInputField()->text(), "12345000");
  ASSERT_TRUE(press("1"));
  EXPECT_EQ(page->selfStockInputField()->text(), "12345000");
  // Typed from a keyboard, the field takes no more than its bound either.
  EXPECT_FALSE(page->textFieldShouldChangeCharactersInRangeReplacementString(
      *page->selfStockInputField(), {8, 0}, std::string(40, 'A')));
}

TEST_F(SearchPageTest, TesterCommandsNeedTheDiagnosticsSetting) {
  present(0, true);
  page->selfStockInputField()->setText("QEW274");
  ASSERT_TRUE(press("搜索"));
  driver.advance(1);
  EXPECT_FALSE(std::dynamic_pointer_cast<YRKSoftwareInfomationViewController>(page->navigationController()->topViewController()));
  fnd::UserDefaults::standard().setBool(true, YRKSoftwareInfo::kDiagnosticsSetting);
  ASSERT_TRUE(press("搜索"));
  driver.advance(1);
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKSoftwareInfomationViewController>(page->navigationController()->topViewController()));
}

TEST_F(SearchPageTest, TheBackButtonClosesThePageHoweverItWasOpened) {
  // Presented in its navigation controller (the search items): dismissed.
  present();
  ASSERT_TRUE(tapBack());
  EXPECT_FALSE(shown());
  EXPECT_FALSE(page->selfStockInputField()->isFirstResponder());
  // Pushed (a page jump): popped.
  page = CMViewController::create<YRKkeyPadViewController>();
  page->setStockCache(cache);
  shell->nav->pushViewController(page, false);
  driver.advance(1);
  ASSERT_EQ(shell->nav->topViewController(), page);
  ASSERT_TRUE(tapBack());
  EXPECT_EQ(shell->nav->topViewController(), root);
}

TEST_F(SearchPageTest, TheHeaderFieldAndListSitWhereTheyBelongAt375Wide) {
  present();
  struct Frame {
    const char* what;
    gfx::Rect frame;
    gfx::Rect want;
  };
  auto field = page->selfStockInputField();
  auto ground = field->superview();
  ASSERT_TRUE(ground && ground->superview());
  std::shared_ptr<ui::ImageView> magnifier;
  for (const auto& sub : ground->subviews())
    if (auto image = std::dynamic_pointer_cast<ui::ImageView>(sub)) magnifier = image;
  ASSERT_TRUE(magnifier);
  const Frame frames[] = {
      {"strip", ground->superview()->frame(), {0, 0, 375, 44}},
      {"field background", ground->frame(), {10, 5, 355, 34}},
      {"magnifier", magnifier->frame(), {13, 10, 15, 15}},
      {"field", field->frame(), {40, 2, 315, 30}},
      // Made below the screen; up as the field's input view, it stands at the bottom.
      {"keypad", page->keyPadView()->frame(), {0, 667 - 216, 375, 216}},
      {"results", page->queryTable()->frame(), {0, 43, 375, 667 - 20 - 44 - 49 + 5}},
      {"spinner", page->activityView()->frame(), {345, 50, 20, 20}},
  };
  for (const auto& f : frames) EXPECT_EQ(f.frame, f.want) << f.what;
  EXPECT_EQ(field->inputView(), page->keyPadView());
}

TEST_F(SearchPageTest, TheLiveRoomAndAudioLogCommands) {
  fnd::UserDefaults::standard().setBool(true, YRKSoftwareInfo::kDiagnosticsSetting);
  present(0, true);
  // The fixed live room, presented from the page's navigation controller half a second later.
  page->selfStockInputField()->setText("NUPLOH1");
  ASSERT_TRUE(press("搜索"));
  EXPECT_FALSE(page->selfStockInputField()->isFirstResponder());
  driver.advance(1);
  auto room = std::dynamic_pointer_cast<RecordedLiveRoom>(page->navigationController()->presentedViewController());
  ASSERT_TRUE(room);
  EXPECT_EQ(room->arguments_["roomId"].stringValue(), "732488");
  EXPECT_EQ(room->arguments_["viewId"].stringValue(), "ejh240");
  EXPECT_EQ(room->arguments_["waitImage"].stringValue(), "Default_6p@3x-1.png");
  room->dismissViewController(false);
  driver.advance(1);
  // The audio and video log as a debug text over the page (empty without a log).
  EXPECT_FALSE(debugText());
  page->selfStockInputField()->setText("WIXAD");
  ASSERT_TRUE(press("搜索"));
  driver.advance(1);
  auto text = debugText();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->frame(), page->view()->bounds());
}

TEST_F(SearchPageTest, TheSlotCommandShowsTheReportOfASlotAbove99) {
  AdvertisementFactory::Options options;
  const std::string ads = fnd::fs::joinPath(fnd::Sandbox::tmp(), "search-ads-" + fnd::uuidString());
  options.archiveFolder = fnd::fs::joinPath(ads, "KeyedArchiver");
  options.poolFolder = fnd::fs::joinPath(ads, "adverPool");
  options.observeMarket = false;
  options.deviceName = [] { return std::string("iPhone7,2"); };
  options.loggedInUser = [] { return std::optional<AdvertisementFactory::UserCard>(); };
  struct Shared {
    explicit Shared(std::shared_ptr<AdvertisementFactory> f) : previous(AdvertisementFactory::setShared(std::move(f))) {}
    ~Shared() { AdvertisementFactory::setShared(std::move(previous)); }
    std::shared_ptr<AdvertisementFactory> previous;
  } shared(AdvertisementFactory::create(options));
  AdvertisementLogger::logger(501, options.archiveFolder)->upReason_adverNotUpdate(AdvertisementLogger::kStaleVersionReason);

  fnd::UserDefaults::standard().setBool(true, YRKSoftwareInfo::kDiagnosticsSetting);
  present(0, true);
  page->selfStockInputField()->setText("ZUQ99");
  ASSERT_TRUE(press("搜索"));
  driver.advance(1);
  EXPECT_FALSE(debugText()) << "codes up to 99 are no slots";
  // The command put the keypad away: the field is tapped to bring it back.
  ASSERT_TRUE(driver.tap(*page->selfStockInputField()));
  driver.advance(1);
  page->selfStockInputField()->setText("ZUQ501");
  ASSERT_TRUE(press("搜索"));
  driver.advance(1);
  auto text = debugText();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), AdvertisementLogger::logger(501, options.archiveFolder)->description());
  EXPECT_NE(text->text().find("广告未更新原因:2次版本号相同\r\n\r\n"), std::string::npos);
  fnd::fs::remove(ads);
}

TEST_F(SearchPageTest, PriceAlertModeHandsTheRowToTheSettingPage) {
  std::shared_ptr<SubTypeCurrentAlertDataItem> opened;
  KeyPadTableView::setPriceAlertOpener([&](const auto& record) { opened = record; });
  present(KeyPadTableView::kTypePriceAlert, true);
  ASSERT_TRUE(press("600"));
  ASSERT_TRUE(awaitResults());
  ASSERT_FALSE(listed().empty());
  auto cell = std::dynamic_pointer_cast<customerLabelCell>(page->queryTable()->ui::TableView::cellForRowAtIndexPath({0, 0}));
  EXPECT_TRUE(cell->mRightBtn()->isHidden());
  ASSERT_TRUE(driver.tap(*cell->mLeftLabel()));
  driver.advance(1);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->stockCode(), listed().at(0));
  EXPECT_FALSE(shown());
}

TEST(StockSearchTexts, BadgesAndCommandsAndLogs) {
  struct Badge {
    const char* code;
    int32_t type;
    const char* badge;
  };
  const Badge badges[] = {{"SZ000001", 1, "深A"}, {"sh600000", 0, "沪A"}, {"HK00700", 1, "港股"}, {"NY", 1, ""},
                          {"SH900901", 16, "沪B"}, {"SZ", 16, ""},        {"SH510050", 10, "ETF"}, {"X", 4, ""},
                          {"SF0001", 8, "期指"},   {"OF000001", 2, "基金"}};
  for (const auto& b : badges) EXPECT_EQ(KeyPadTableView::getStockTypeStr(b.code, b.type), b.badge) << b.code;

  for (const char* yes : {"600000", " 42 ", "-7"}) EXPECT_TRUE(YRKkeyPadViewController::isPureInt(yes)) << yes;
  for (const char* no : {"", "60A", "6 0", "+"}) EXPECT_FALSE(YRKkeyPadViewController::isPureInt(no)) << no;

  EXPECT_EQ(YRKkeyPadViewController::redactedLog("login token=abc123&user=ann password: \"p@ss\" sessionId=77"),
            "login token=***&user=ann password: \"***\" sessionId=***");
  const std::string longLog(YRKkeyPadViewController::kMaxLogBytes + 10, 'x');
  EXPECT_EQ(YRKkeyPadViewController::redactedLog(longLog).size(), YRKkeyPadViewController::kMaxLogBytes);
}

}  // namespace YRKkeyPadViewController_test
}  // namespace yrk
