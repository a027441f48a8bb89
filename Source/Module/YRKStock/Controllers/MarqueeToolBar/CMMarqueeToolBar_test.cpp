// The stock page tool bar: its buttons by security type and market, the self-stock flip with the
// delete sheet, the "more" and trade menus, the quick-trade dispatch by type and trade login
// with the hand-over values when logged out, the index entries and price pushes, the
// add-to-home-screen link; golden pictures of the bar.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "CMBounceAnimation.h"
#include "CMHomeStockColView.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKCommonWebViewController.h"
#include "YRKKLineViewController.h"
#include "YRKMiniMinuteViewController.h"
#include "YRKMinuteViewController.h"
#include "CMMarqueeToolBar.h"
#include "CMPopTypeMenu.h"
#include "CMPopViewObject.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "YRKPageJumpServices.h"
#include "DLDataManagement.h"
#include "Graphics/Context.h"
#include "Graphics/TextCapture.h"
#include "UIKit/Render.h"
#include "YRKUIThemeManger.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKSegmentControl.h"
#include "YRKShareView.h"
#include "YRKStockCachManager.h"
#include "YRKStockListItem.h"
#include "YRKStockFriendsShareViewController.h"
#include "YRKTrendContainerViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CMMarqueeToolBar_test {

using Strings = std::vector<std::string>;

// Runs typeFor and titlesFor as one chain: the first gives a bit set, the second its titles in
// rising bit order, so each expected list is also in bit order. A Shanghai share outside the
// self-stocks is 0x1 + 0x2 + 0x20 + 0x80 = 0xA3, which reads 交易, 涨跌问答, 加自选, 更多操作. The Hong Kong
// set is 0x4 + 0x8 + 0x20 + 0x100 = 0x12C. A new bit placed between two old ones would shift these
// lists.
TEST(MarqueeToolBarButtons, ByStockTypeAndMarket) {
  // Rows differ in one input where a rule changes: market 18 against 19 for the upper limit,
  // market 1 against 4 for an index, and the self-stock flag, which exchanges 加自选 for 删自选.
  const struct {
    int32_t stockType, marketType;
    bool self;
    Strings titles;
  } cases[] = {
      {0, 1, false, {"交易", "涨跌问答", "加自选", "更多操作"}},   // an index of Shanghai
      {0, 4, false, {"涨跌问答", "加自选", "更多操作"}},           // market 4 skips the override
      {1, 1, false, {"交易", "涨跌问答", "加自选", "更多操作"}},
      {1, 2, true, {"交易", "涨跌问答", "删自选", "更多操作"}},
      {1, 3, false, {"预警", "刷新", "加自选", "声明"}},           // Hong Kong: refreshed by hand
      {10, 17, true, {"预警", "刷新", "删自选", "声明"}},
      {5, 1, false, {"刷新", "分享", "加自选"}},
      {12, 1, false, {"刷新", "分享", "加自选"}},
      {1, 6, false, {"刷新", "分享", "加自选"}},
      {2, 14, false, {"刷新", "分享", "加自选"}},
      {1, 19, false, {"交易", "涨跌问答", "加自选", "更多操作"}},  // above 18 keeps the base set
      {0, 18, false, {"刷新", "分享", "加自选"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CMMarqueeToolBar::titlesFor(CMMarqueeToolBar::typeFor(c.stockType, c.marketType, c.self)), c.titles)
        << "stock type " << c.stockType << ", market " << c.marketType;
}

TEST(MarqueeToolBarLinks, HomeScreenLinkEscapesNameAndAction) {
  const std::string link = CMMarqueeToolBar::homeScreenLink("https://pin.example/pintoscreen/pintoscreen.html",
                                                            "SH600000", "浦发&银行 <x>");
  EXPECT_EQ(link,
            "https://pin.example/pintoscreen/pintoscreen.html?code=SH600000&name=%E6%B5%A6%E5%8F%91%26%E9%93%B6%E8%A1%8C%20%3Cx%3E"
            "&action=yrktovra%3A%2F%2Fparams%3F%40min%3DSH600000");
  // A code that tries to add parameters cannot.
  EXPECT_EQ(CMMarqueeToolBar::homeScreenLink("https://p/x", "SH1&a=b", "n").find("&a=b"), std::string::npos);
}

// Puts a given trade login in place of the real one for the length of a scope. The destructor
// clears the override instead of bringing back an earlier one, so two of these must not be nested:
// the end of the inner one would also end the outer one's effect. The tests here end one before
// they make the next.
struct ScopedLogin {
  explicit ScopedLogin(std::optional<CMPopViewJumpHandle::Login> login) { CMPopViewJumpHandle::setLoginForTests(login); }
  ~ScopedLogin() { CMPopViewJumpHandle::setLoginForTests(std::nullopt); }
};

// Looks only at the description pageForQuickTrade returns, so no page classes need to be
// registered. The same type leads to different pages by login: type 0 is WTEntrustBuyController
// for an ordinary account, WTHKTradeEntrustController for Hong Kong and
// WTMarginEntrustBuyController for margin.
TEST(QuickTradeDispatch, PagesByTypeAndLogin) {
  using L = CMPopViewJumpHandle::Login;
  // The values are: logged in, login type, and the flag for a broker with pages of its own.
  // Ordinary and broker share login type 0, so the third value alone separates them; a dispatch
  // that looked at the type alone would send both to the same page.
  const L ordinary{true, 0, false}, margin{true, 1, false}, hk{true, 3, false}, broker{true, 0, true};
  // In the expectations -1 means no margin type or no usage operation. An empty page has two
  // meanings, told apart by tradeTab: type 11 for the broker switches to the trade tab, while type
  // 9 for an ordinary account leads nowhere. The fund flag matters for the broker: type 0 gives
  // QVEntrustBuyController with operation 1350 without it, and FundEntrustSG with no operation
  // when it is set.
  const struct {
    int32_t type;
    L login;
    bool fund;
    std::string page;
    int32_t marginType;
    int64_t operation;
    bool tradeTab;
  } cases[] = {
      {0, ordinary, false, "WTEntrustBuyController", -1, -1, false},
      {1, ordinary, false, "WTEntrustSellController", -1, -1, false},
      {0, hk, false, "WTHKTradeEntrustController", -1, -1, false},
      {0, margin, false, "WTMarginEntrustBuyController", 1, -1, false},
      {1, margin, false, "WTMarginEntrustSellController", 1, -1, false},
      {0, broker, false, "QVEntrustBuyController", -1, 1350, false},
      {0, broker, true, "FundEntrustSG", -1, -1, false},
      {1, broker, true, "FundAtone", -1, -1, false},
      {2, ordinary, false, "WTStockListController", -1, -1, false},
      {2, broker, false, "QVWithdranalsViewController", -1, 1352, false},
      {2, hk, false, "WTStockListController", -1, -1, false},
      {11, hk, false, "WTAssertController", -1, 20036, false},
      {5, margin, false, "WTLeveragedBuyController", 2, 1379, false},
      {6, margin, false, "WTLeveragedSellController", 3, 1380, false},
      {7, margin, false, "WTSellStockPayMoneyController", 4, 1382, false},
      {8, margin, false, "WTBuyStockPayStockController", 5, 1381, false},
      {10, margin, false, "WTMarginWithdranalsViewController", 1, -1, false},
      {11, ordinary, false, "WTAssertController", -1, 20036, false},
      {11, broker, false, "", -1, -1, true},
      {9, ordinary, false, "", -1, -1, false},
  };
  for (const auto& c : cases) {
    const auto t = CMPopViewJumpHandle::pageForQuickTrade(c.type, "600000", c.login, c.fund);
    // The message prints the login type, which is 0 for both the ordinary and the broker rows; the
    // expected page name tells which row failed.
    EXPECT_EQ(t.page, c.page) << "type " << c.type << " login " << c.login.loginType;
    EXPECT_EQ(t.marginQuickType, c.marginType) << "type " << c.type;
    EXPECT_EQ(t.operation, c.operation) << "type " << c.type;
    EXPECT_EQ(t.tradeTab, c.tradeTab) << "type " << c.type;
  }
  // The order page gets its values through properties: direction 0 for the buy, the mark that it
  // came from a quick trade, and the code as passed in, here already without a market prefix.
  const auto hkBuy = CMPopViewJumpHandle::pageForQuickTrade(0, "00700", hk, false);
  EXPECT_EQ(hkBuy.properties["entrustDirection"].intValue(), 0);
  EXPECT_TRUE(hkBuy.properties["isFromQuickTrade"].boolValue());
  EXPECT_EQ(hkBuy.properties["stockCode"].stringValue(), "00700");
  // The margin withdrawal page is the one checked for opening without animation; the code plays no
  // part in it, so an empty one is passed.
  EXPECT_FALSE(CMPopViewJumpHandle::pageForQuickTrade(10, "", margin, false).animated);
}

// Logged out, a quick trade cannot open its page, so the wish is stored in DLDataManagement for
// the login to pick up. The hand-over carries a trade type chosen by the quick-trade type and the
// code without its two-letter market prefix, SZ000001 becoming 000001.
TEST(QuickTradeDispatch, LoggedOutHandsTheActionOverToTheTradeLogin) {
  ScopedLogin out(CMPopViewJumpHandle::Login{false, 0, false});
  auto& data = DLDataManagement::sharedInstance();
  // DLDataManagement is one shared object for the whole process, so the values changed here are
  // kept and put back at the end; otherwise later tests would start with a pending trade.
  const std::string keptType = data.tradeType(), keptCode = data.tradeCode();
  const struct {
    int32_t type;
    const char* tradeType;
  } cases[] = {{0, "unloginmr"}, {1, "unloginmc"}, {2, "unlogincd"}, {11, "unlogincc"}};
  for (const auto& c : cases) {
    // Emptied before each jump, so a value left by the row before cannot satisfy the check.
    data.setTradeType("");
    CMPopViewJumpHandle::jumpToQuickTrade(c.type, "SZ000001");
    EXPECT_EQ(data.tradeType(), c.tradeType);
    EXPECT_EQ(data.tradeCode(), "000001");
    EXPECT_EQ(data.QVLoginSelected(), 0);
    EXPECT_FALSE(data.QVisFirst());
  }
  data.setTradeType("kept");
  CMPopViewJumpHandle::jumpToQuickTrade(4, "SH600000");
  EXPECT_EQ(data.tradeType(), "kept") << "types without a hand-over leave it";
  data.setTradeType(keptType);
  data.setTradeCode(keptCode);
}

// The "more" menu works out its rows from the market and stock type when menuTitles is called,
// which is why one object can serve all the rows. 小澄诊股 needs both to fit: it shows for a share in
// market 1 and for type 16 in market 2, but not for an index (type 0) or in market 3.
TEST(MarqueePopMenus, MoreAndTradeMenusBySecurity) {
  CMPopViewObject more;
  more.setIsMaruqeenMore(true);
  const struct {
    int32_t market, stock;
    Strings titles;
  } moreCases[] = {
      {1, 1, {"分享", "预警", "小澄诊股", "添至桌面", "换肤"}},
      {2, 16, {"分享", "预警", "小澄诊股", "添至桌面", "换肤"}},
      {1, 0, {"分享", "预警", "添至桌面", "换肤"}},
      {3, 1, {"分享", "预警", "添至桌面", "换肤"}},
  };
  for (const auto& c : moreCases) {
    more.setMarketType(c.market);
    more.setStockType(c.stock);
    EXPECT_EQ(more.menuTitles(), c.titles) << c.market << "/" << c.stock;
  }
  // Here the login decides, not the security: no market or stock type is set on the trade menu,
  // and login type 1 alone brings the seven margin rows.
  ScopedLogin margin(CMPopViewJumpHandle::Login{true, 1, false});
  CMPopViewObject trade;
  EXPECT_EQ(trade.menuTitles(), (Strings{"普通买入", "融资买入", "买券还券", "撤单", "普通卖出", "融券卖出", "卖券还款"}));
}

// Without a margin account there is no menu to choose from, so a press on the trade button acts at
// once. What happens depends on market and stock type together, and the owner's counter shows
// whether the press reached willUseFastTrade.
TEST(MarqueePopMenus, TradeButtonWithoutAMarginAccountAsksTheOwner) {
  ScopedLogin ordinary(CMPopViewJumpHandle::Login{true, 0, false});
  struct Owner : CMPopViewObjectDelegate {
    int fast = 0;
    std::string getCodeString() override { return "SH600000"; }
    void willUseFastTrade() override { ++fast; }
  } owner;
  // Declared after the owner it points to. setDelegate takes a plain pointer, and locals are
  // destroyed in reverse order, so the menu goes first and is not left with a dangling delegate.
  CMPopViewObject trade;
  trade.setDelegate(&owner);
  ui::View button({0, 0, 40, 40});
  const struct {
    int32_t market, stock;
    int asks;
  } cases[] = {
      {1, 1, 1},   // a share: the owner's quick order
      {3, 10, 1},  // Hong Kong type 10 passes the market check
      {3, 1, 0},   // other Hong Kong securities: nothing
      {1, 5, 0},   // untradable on the stock markets: the trade tab, no question
  };
  for (const auto& c : cases) {
    // Counts each row by itself; without the reset the expected number would depend on the rows
    // before it.
    owner.fast = 0;
    trade.setMarketType(c.market);
    trade.setStockType(c.stock);
    trade.showPopMenuWithSender(button);
    EXPECT_EQ(owner.fast, c.asks) << c.market << "/" << c.stock;
  }
}

// A logged-out user gets a question instead of a trade. Only its second button stores the
// hand-over: 快买 writes type 110144, 快卖 writes 110145, and 持仓 leaves the type as it was but still
// stores the code, OF110022 becoming 110022.
TEST(MarqueePopMenus, FundQuickTradeOnlyForTheBrokersOrdinaryAccount) {
  ScopedLogin out(CMPopViewJumpHandle::Login{false, 0, false});
  struct Owner : CMPopViewObjectDelegate {
    std::string getCodeString() override { return "OF110022"; }
  } owner;
  auto& data = DLDataManagement::sharedInstance();
  const std::string keptType = data.wtfastType(), keptCode = data.wtfastCode();
  CMPopViewObject fund;
  fund.setIsOpenFund(true);
  fund.setDelegate(&owner);
  EXPECT_EQ(fund.menuTitles(), (Strings{"快买", "快卖", "持仓"}));
  const struct {
    int index;
    const char* stored;
  } cases[] = {{0, "110144"}, {1, "110145"}, {2, "kept"}};
  for (const auto& c : cases) {
    // "kept" is a marker. It shows that neither the cancel button nor the third row writes a type,
    // which an empty start value would not tell from a type stored empty.
    data.setWtfastType("kept");
    data.setWtfastCode("");
    fund.selectIndex(c.index);
    ASSERT_TRUE(fund.loginAlert());
    EXPECT_EQ(fund.loginAlert()->message(), "该快捷交易仅支持衡远证券普通交易账户");
    // The button handler is called directly, not through a tap that would dismiss the alert, so
    // the same alert can answer first with cancel and then with login.
    fund.clickedButtonAtIndex(*fund.loginAlert(), 0);  // 取消: nothing
    EXPECT_EQ(data.wtfastType(), "kept");
    fund.clickedButtonAtIndex(*fund.loginAlert(), 1);  // 登陆
    EXPECT_EQ(data.wtfastType(), c.stored) << c.index;
    EXPECT_EQ(data.wtfastCode(), "110022");
  }
  data.setWtfastType(keptType);
  data.setWtfastCode(keptCode);
}

// A shell that shows one page and records the tab switches.
class OnePageShell : public YRKProjectShell {
 public:
  // The page given here is the one the shell reports as visible. Tab switches only go into a list,
  // so a test can check where the code wanted to go without a real tab bar.
  explicit OnePageShell(std::shared_ptr<ui::ViewController> page) : page_(std::move(page)) {}
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override { return page_; }
  void switchTabBarViewCtrlWithIndex(int64_t index) override { tabs.push_back(index); }
  std::vector<int64_t> tabs;

 private:
  std::shared_ptr<ui::ViewController> page_;
};

// Installs a shell for one scope and then brings back the one that was there before. `kept` is
// read in the initialiser list, before the body replaces the shell; read later, it would hold the
// new shell and nothing would be restored. Since the old one returns, these scopes may be nested.
struct ScopedShell {
  explicit ScopedShell(std::shared_ptr<YRKProjectShell> shell) : kept(YRKProjectContext::sharedInstance().shell()) {
    YRKProjectContext::sharedInstance().setShell(std::move(shell));
  }
  ~ScopedShell() { YRKProjectContext::sharedInstance().setShell(kept); }
  std::shared_ptr<YRKProjectShell> kept;
};

// Takes the fund menu through three stages in one window: where its popover hangs, which logins it
// refuses, and what the login button does. The shell has to be installed first, because the menu
// learns of the visible page through it.
TEST(MarqueePopMenus, FundMenuRefusesEveryOtherLoginFirstHangsInTheWindowAndStartsTheBrokersLogin) {
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = std::make_shared<ui::ViewController>();
  ui::setRootViewController(*window, page);
  auto shell = std::make_shared<OnePageShell>(page);
  ScopedShell installed(shell);
  struct Owner : CMPopViewObjectDelegate {
    std::string getCodeString() override { return "OF110022"; }
  } owner;
  CMPopViewObject fund;
  fund.setIsOpenFund(true);
  fund.setDelegate(&owner);

  // The menu hangs in the page's window, below the button.
  auto button = std::make_shared<ui::View>(gfx::Rect{300, 20, 60, 30});
  page->view()->addSubview(button);
  fund.showPopMenuWithSender(*button);
  ASSERT_TRUE(fund.popover());
  EXPECT_EQ(fund.popover()->relativeView(), std::static_pointer_cast<ui::View>(window));
  // Closed without animation so that the popover is out of the way before the alerts of the next
  // stage appear.
  fund.popover()->dismiss(false);

  // Any login type but 0 is refused before the margin menu's types are looked at.
  using L = CMPopViewJumpHandle::Login;
  // The third value varies together with the login type: even an account with the broker flag set
  // is refused when its type is 1 or 3. Type 1 matters most, since for the trade menu it opens the
  // margin rows.
  for (const L login : {L{true, 1, true}, L{true, 1, false}, L{true, 3, true}}) {
    SCOPED_TRACE(login.loginType);
    ScopedLogin logged(login);
    fund.selectIndex(0);
    ASSERT_TRUE(fund.loginAlert());
    EXPECT_EQ(fund.loginAlert()->message(), "该快捷交易仅支持衡远证券普通交易账户");
    // Takes this round's alert down at once, so the next login starts without one on screen.
    fund.loginAlert()->dismissWithClickedButtonIndex(0, false);
  }

  // "登陆" starts the broker's login: without a saved account of the broker none is preselected.
  ScopedLogin out(L{false, 0, false});
  auto& data = DLDataManagement::sharedInstance();
  const int32_t keptSelected = data.QVLoginSelected();
  // 7 is a marker that the login path must overwrite. With the old value left in place, a -1 from
  // an earlier test could pass for the result.
  data.setQVLoginSelected(7);
  fund.selectIndex(1);
  ASSERT_TRUE(fund.loginAlert());
  fund.clickedButtonAtIndex(*fund.loginAlert(), 1);
  EXPECT_EQ(data.QVLoginSelected(), -1);
  // Login lives on the trade tab, index 3. The list must hold exactly one entry, so the refusals
  // before it are also shown not to have switched tabs.
  EXPECT_EQ(shell->tabs, (std::vector<int64_t>{3}));
  data.setQVLoginSelected(keptSelected);
  fund.loginAlert()->dismissWithClickedButtonIndex(0, false);
}

// The fund menu trades for the affiliated broker's own ordinary account: an outside channel's
// account (special for the other quick trades) is asked to log in with the broker instead.
TEST(MarqueePopMenus, FundQuickTradeTakesTheAffiliatedBrokerOnlyNotTheOutsideChannels) {
  // The two logins differ in the fourth value alone: both are logged in, of type 0 and with the
  // broker flag set. The last flag marks the affiliated broker and decides between the question
  // and the trade.
  auto page = std::make_shared<ui::ViewController>();
  auto shell = std::make_shared<OnePageShell>(page);
  ScopedShell installed(shell);
  struct Owner : CMPopViewObjectDelegate {
    std::string getCodeString() override { return "OF110022"; }
  } owner;
  auto& data = DLDataManagement::sharedInstance();
  const std::string keptCode = data.tradeCode();
  CMPopViewObject fund;
  fund.setIsOpenFund(true);
  fund.setDelegate(&owner);
  using L = CMPopViewJumpHandle::Login;
  {
    ScopedLogin outside(L{true, 0, true, false});
    fund.selectIndex(2);
    ASSERT_TRUE(fund.loginAlert());
    EXPECT_TRUE(fund.loginAlert()->isVisible());
    fund.loginAlert()->dismissWithClickedButtonIndex(0, false);
    EXPECT_TRUE(shell->tabs.empty());
  }
  // Keeps the first alert so that the second selection can be compared with it. The menu holds on
  // to its last alert after dismissal, so an unchanged pointer, not an empty one, is the sign that
  // no new question was asked.
  const auto asked = fund.loginAlert();
  // Made only after the block above has closed: the end of `outside` clears the login override,
  // and would have cleared this one too had it been set earlier.
  ScopedLogin own(L{true, 0, true, true});
  data.setTradeCode("");
  fund.selectIndex(2);  // 持仓: the positions of the broker, its trade tab
  EXPECT_EQ(fund.loginAlert(), asked) << "no question for the broker's own account";
  EXPECT_FALSE(asked->isVisible());
  EXPECT_EQ(data.tradeCode(), "110022");
  EXPECT_EQ(shell->tabs, (std::vector<int64_t>{3}));
  data.setTradeCode(keptCode);
}

// Gives each test a bar with the three default indices in a key window. Window and bar belong to
// the test, but the self-stock cache, the toasts and the screen are shared by the process, so
// tests prepare the cache entries they rely on.
class MarqueeToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    bar = CMMarqueeToolBar::toolBar({0, 600, 375, 45});
    window->addSubview(bar);
  }
  void TearDown() override {
    // The delete sheet hangs in the window, not in the bar, so removing the bar would not take it
    // along; a test that stops halfway may leave it open. Toasts belong to a shared centre and are
    // cleared for the same reason.
    bar->cancelDeleteStock();
    bar->removeFromSuperview();
    ui::ToastCenter::shared().clear();
  }
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::shared_ptr<CMMarqueeToolBar> bar;
  ui::test::Driver driver;
};

// Follows one stock through both directions: adding takes effect at the tap, deleting only after
// the sheet's own button. After each step the cache and the bar's bits are compared, since the two
// must agree on whether the stock is a self-stock.
TEST_F(MarqueeToolBarTest, AddFlipsAtOnceCancellingTheSheetKeepsDeleting) {
  auto& cache = YRKStockCachManager::sharedInstance();
  const std::string code = "SH688981";
  // The cache may still hold the stock from another test, and then the bar would start with 删自选
  // instead of 加自选.
  cache.deleteStock(code);
  bar->setStockCode(code);
  bar->setStockName("中芯国际");
  // refresh takes only the stock and market types; the code it looks up among the self-stocks must
  // be set before.
  bar->refresh(1, 1);
  EXPECT_EQ(CMMarqueeToolBar::titlesFor(bar->type()), (Strings{"交易", "涨跌问答", "加自选", "更多操作"}));
  bar->buttonTapped(CMMarqueeToolBar::kAdd);
  EXPECT_TRUE(cache.assertIsSelfStockWith(code));
  // The flip exchanges bit 0x20 for 0x40, so the set goes from 0xA3 to 0xC3. Both bits are
  // checked, because a bar that only gained the new one would show two contradicting buttons.
  EXPECT_TRUE(bar->type() & CMMarqueeToolBar::kDelete);
  EXPECT_FALSE(bar->type() & CMMarqueeToolBar::kAdd);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "添加自选成功");
  // The sheet, then cancel: still a self-stock.
  bar->buttonTapped(CMMarqueeToolBar::kDelete);
  auto sheet = window->viewWithTag(CMMarqueeToolBar::kSheetTag);
  ASSERT_TRUE(sheet);
  driver.advance(0.4);
  // Finds a text below a root and taps it. A missing root or text gives false, so the assertion
  // around the call fails cleanly instead of following a null pointer.
  auto tapIn = [&](const std::shared_ptr<ui::View>& root, const char* text) {
    auto view = root ? ui::test::find(*root, ui::test::Query::withText(text)) : nullptr;
    return view && driver.tap(*view);
  };
  ASSERT_TRUE(tapIn(sheet, "取消"));
  EXPECT_FALSE(window->viewWithTag(CMMarqueeToolBar::kSheetTag));
  EXPECT_TRUE(cache.assertIsSelfStockWith(code));
  EXPECT_TRUE(bar->type() & CMMarqueeToolBar::kDelete);
  // The sheet again, then delete.
  bar->buttonTapped(CMMarqueeToolBar::kDelete);
  driver.advance(0.4);
  // The sheet is looked up by its tag again, because the cancel took the first one out of the
  // window and the second press put up a new one.
  ASSERT_TRUE(tapIn(window->viewWithTag(CMMarqueeToolBar::kSheetTag), "删除自选"));
  EXPECT_FALSE(cache.assertIsSelfStockWith(code));
  EXPECT_TRUE(bar->type() & CMMarqueeToolBar::kAdd);
  EXPECT_FALSE(window->viewWithTag(CMMarqueeToolBar::kSheetTag));
}

// Market 3 is used because its button set has both 刷新 and 声明. The refresh goes out through the
// item callback as 8, and the list must hold just that one call; the disclaimer is dealt with in
// the bar itself.
TEST_F(MarqueeToolBarTest, RefreshReachesThePageAndTheDisclaimerShows) {
  std::vector<int64_t> items;
  bar->setItemClick([&](int64_t item) { items.push_back(item); });
  bar->setStockCode("HK00700");
  bar->refresh(1, 3);
  bar->buttonTapped(CMMarqueeToolBar::kRefresh);
  EXPECT_EQ(items, (std::vector<int64_t>{8}));
  bar->buttonTapped(CMMarqueeToolBar::kDisclaimer);
  driver.runUntilIdle();
  EXPECT_TRUE(driver.isAlertShown());
  EXPECT_TRUE(driver.answerAlert("确定"));
}

// The bar starts with three indices, and new entries are added behind them, not put in their
// place. Of the three given here only the first gets in: the nameless second ends the reading, so
// the valid third is not reached and the count is 3 + 1 = 4.
TEST_F(MarqueeToolBarTest, IndexEntriesAndPricePushes) {
  EXPECT_EQ(bar->entryCount(), 3u);
  EXPECT_EQ(bar->currentStockItem()->code(), "SH000001");
  // A list whose second entry has no name keeps the first and stops.
  bar->refreshEntries({fnd::Value::dictionary({{"code", "SH000300"}, {"name", "沪深"}, {"anotherName", "沪深300"}}),
                       fnd::Value::dictionary({{"code", "SH000016"}, {"name", ""}}),
                       fnd::Value::dictionary({{"code", "SH000905"}, {"name", "中证"}})});
  EXPECT_EQ(bar->entryCount(), 4u);
  // A price of the selected index reaches the column; one of another index does not.
  bar->synchronPrice(320050, "SH000001");
  EXPECT_EQ(bar->colView()->stock()->newprice(), 320050);
  // A push for an index that is not on show must leave the column alone but still be stored in its
  // entry. The last check of this test depends on that: after selecting index 1, the column shows
  // this 1000000 without any new quote.
  bar->synchronPrice(1000000, "SZ399001");
  EXPECT_EQ(bar->colView()->stock()->code(), "SH000001");
  EXPECT_EQ(bar->colView()->stock()->newprice(), 320050);
  // needSynchron answers for the index on show only, so its answer for a code changes with the
  // selection.
  EXPECT_TRUE(bar->needSynchron("SH000001"));
  EXPECT_FALSE(bar->needSynchron("SZ399001"));
  bar->selectIndex(1);
  EXPECT_EQ(bar->colView()->stock()->code(), "SZ399001");
  EXPECT_EQ(bar->colView()->stock()->newprice(), 1000000);
}

// Checks the column in two ways: columnTexts says what should be drawn, with rectangles, fonts and
// colours, and a text capture hears what a real drawing puts out. The width of 125 is a third of
// the bar's 375.
TEST_F(MarqueeToolBarTest, TheIndexColumnDrawsCentredBoldTextsOnTheBarsGround) {
  EXPECT_EQ(bar->colView()->frame(), (gfx::Rect{0, 0, 125, 45}));
  // A column of its own, separate from the bar's, so that it begins without a stock and no quote
  // from the bar can change it.
  auto column = std::make_shared<CMStockColView>(gfx::Rect{0, 0, 125, 45});
  // Draws the column into a fresh 125 x 45 context and returns the strings in drawing order. The
  // capture is made before the drawing because it is not handed to the context and collects while
  // it is in scope.
  auto heard = [&column] {
    gfx::TextCapture capture;
    gfx::Context ctx({125, 45});
    ui::renderView(*column, ctx);
    return capture.texts();
  };
  EXPECT_TRUE(column->columnTexts().empty());
  EXPECT_TRUE(heard().empty());

  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t theme = themes.themeIndex();
  for (const uint64_t index : {uint64_t(0), uint64_t(1)}) {
    SCOPED_TRACE(index);
    // The theme manager is shared, so the index in use was kept above and is restored after the
    // loop. The bar is told to update by hand, and must pass the new background on to its column.
    themes.changeThemeWithIndex(index);
    bar->updateTheme();
    EXPECT_EQ(bar->colView()->backgroundColor(), quillon::gallery::themeColor(507));
  }
  themes.changeThemeWithIndex(theme);

  struct Case {
    int32_t price;
    uint64_t colour;
  };
  // With a last close of 310000 the three prices cover the three colours: 320050 is above it and
  // takes 402, 300000 is below and takes 408, and 310000 is equal and takes 15.
  for (const Case c : {Case{320050, 402}, Case{300000, 408}, Case{310000, 15}}) {
    SCOPED_TRACE(c.price);
    auto item = std::make_shared<YRKStockListItem>();
    item->setCode("SH000001");
    item->setName("上证指数");
    item->setDecimal(2);
    item->setNewprice(c.price);
    item->setLastclose(310000);
    column->setStock(item);
    const auto texts = column->columnTexts();
    ASSERT_EQ(texts.size(), 3u);
    const gfx::Color colour = quillon::gallery::themeColor(c.colour);
    EXPECT_EQ(texts[0].text, column->priceText());
    // From w = 125 and h = 45 the halves are 62.5 and 22.5. The change starts at 62.5 - 3 = 59.5
    // and one point below the name, at 23.5. The name runs from 3 to 65.5, so the two boxes
    // overlap by 6 points; centred text keeps short strings apart.
    EXPECT_EQ(texts[0].rect, (gfx::Rect{0, 5, 125, 22.5}));
    EXPECT_EQ(texts[0].font.pointSize(), 20);
    EXPECT_EQ(texts[0].color, colour);
    EXPECT_EQ(texts[1].text, "上证指数");
    EXPECT_EQ(texts[1].rect, (gfx::Rect{3, 22.5, 62.5, 22.5}));
    EXPECT_EQ(texts[1].color, quillon::gallery::themeColor(508));
    EXPECT_EQ(texts[2].text, column->changeText());
    EXPECT_EQ(texts[2].rect, (gfx::Rect{59.5, 23.5, 62.5, 22.5}));
    EXPECT_EQ(texts[2].color, colour);
    for (const auto& t : texts) {
      EXPECT_EQ(t.alignment, gfx::TextAlignment::Center) << t.text;
      EXPECT_EQ(t.font.name(), "Helvetica-Bold") << t.text;
    }
    EXPECT_EQ(texts[2].font.pointSize(), 12);
    EXPECT_EQ(heard(), (Strings{column->priceText(), "上证指数", column->changeText()}));
  }
}

// Separates a pause from a final stop. end() stops the timer, but leaving the superview gives it
// up for good: the last start is tried with the bar back in the window, so having a superview
// again is not enough.
TEST_F(MarqueeToolBarTest, AfterLeavingItsSuperviewStartNoLongerRuns) {
  bar->start();
  EXPECT_TRUE(bar->timerRunning());
  bar->end();
  EXPECT_FALSE(bar->timerRunning());
  bar->removeFromSuperview();
  window->addSubview(bar);
  bar->start();
  EXPECT_FALSE(bar->timerRunning());
}

// The index panel on a 375 x 667 phone, raised over the page that shows the bar as a person
// raises it (a tap on the index column) and closed again by the arrow and by the tap area.
class IndexPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The metrics come before the views that are laid out from them. The page covers the 603
    // points below the first 64, and the bar sits at 603 - 45 = 558, on the page's bottom edge.
    ui::Screen::setMetrics({375, 667}, 1);
    window->makeKeyAndVisible();
    ui::setRootViewController(*window, page);
    page->view()->setFrame({0, 64, 375, 603});
    bar = CMMarqueeToolBar::toolBar({0, 558, 375, 45});
    page->view()->addSubview(bar);
    page->view()->addSubview(later);  // shown over the bar, as a tip laid over the page is
    driver.runUntilIdle();
  }
  void TearDown() override {
    // The timer is stopped before time is moved on, so no further quote request goes out while the
    // page is taken down. The screen metrics are restored last, as other tests in the process
    // share them.
    bar->end();
    driver.advance(1);
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::Screen::setMetrics(screen, scale);
  }
  // Raises the panel by a real tap and waits for the slide to finish. A failed assertion in here
  // leaves only this helper, not the calling test, which is why callers check isPanelUp straight
  // afterwards.
  void tapIndexColumn() {
    auto column = ui::test::find(*bar, ui::test::Query::withIdentifier("toolbar-index"));
    ASSERT_TRUE(column);
    ASSERT_TRUE(driver.tap(*column));
    driver.advance(0.6);
  }
  // Gives the position among the parent's subviews, where a higher number lies further in front,
  // or -1 for a view that is not a child.
  static ptrdiff_t depth(const ui::View& parent, const ui::View* child) {
    const auto& views = parent.subviews();
    for (size_t i = 0; i < views.size(); ++i)
      if (views[i].get() == child) return ptrdiff_t(i);
    return -1;
  }

  // Member initialisers run when the fixture is built, before SetUp changes the metrics, so these
  // two hold the values to go back to.
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double scale = ui::Screen::main().scale();
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<CMViewController> page = CMViewController::create<CMViewController>();
  std::shared_ptr<ui::View> later = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 30});
  std::shared_ptr<CMMarqueeToolBar> bar;
};

TEST_F(IndexPanelTest, RisesDirectlyBelowTheBarAndClosesByArrowAndTapArea) {
  tapIndexColumn();
  ASSERT_TRUE(bar->isPanelUp());
  const auto& cover = bar->cover();
  const ui::View& host = *page->view();
  // The superview is checked before the depths are compared: depth gives -1 for a cover that is no
  // child of the page, and -1 + 1 would equal the position of a bar lying at 0.
  EXPECT_EQ(cover->superview().get(), &host);
  EXPECT_EQ(cover->frame(), (gfx::Rect{0, 0, 375, 603}));
  EXPECT_EQ(depth(host, cover.get()) + 1, depth(host, bar.get())) << "the panel lies directly below the bar";
  EXPECT_GT(depth(host, later.get()), depth(host, bar.get())) << "what lay over the bar still lies over it";
  auto strip = cover->viewWithTag(425);
  ASSERT_TRUE(strip);
  // The heights add up to the bar's top edge: the tap area takes the first 348 points, the strip
  // 30 more to 378, and the chart 180 more to 558. A change to one of them has to be made up in
  // another, or the chart slides under the bar or leaves a gap.
  EXPECT_EQ(strip->frame(), (gfx::Rect{0, 348, 375, 30}));
  EXPECT_EQ(bar->segment()->frame(), (gfx::Rect{0, 0, 257, 30}));
  EXPECT_EQ(bar->minuteController()->view()->frame(), (gfx::Rect{0, 378, 375, 180}));

  // The arrow takes touches 20 points around it: a tap 15 points to its left closes the panel.
  ui::View* arrow = nullptr;
  for (const auto& child : strip->subviews())
    if (std::dynamic_pointer_cast<ui::Button>(child)) arrow = child.get();
  ASSERT_TRUE(arrow);
  const gfx::Rect at = arrow->frame();  // turned half round: the frame comes back rounded
  EXPECT_NEAR(at.x(), 350, 1e-9);
  EXPECT_NEAR(at.y(), 11.5, 1e-9);
  EXPECT_NEAR(at.width(), 13, 1e-9);
  EXPECT_NEAR(at.height(), 7, 1e-9);
  // The arrow starts at x = 350 and its touch area 20 points earlier, at 330, so 335 hits it while
  // lying outside its frame. The index selector ends at 257 and cannot take this tap.
  EXPECT_TRUE(driver.tapAt(*strip, {335, 15}));
  driver.advance(0.6);
  EXPECT_FALSE(bar->isPanelUp());
  // Closed, the cover is moved and not removed: it waits at 622, 19 points below the page's bottom
  // edge at 603.
  EXPECT_EQ(cover->frame().y(), 622);

  tapIndexColumn();
  ASSERT_TRUE(bar->isPanelUp());
  // At y = 100 the point lies in the free area above the strip, which starts at 348. Raising the
  // panel a second time also shows that closing it by the arrow leaves it usable.
  ASSERT_TRUE(driver.tapAt(*cover, {187, 100}));
  driver.advance(0.6);
  EXPECT_FALSE(bar->isPanelUp());
}

// The place follows from the screen height: 667 less 20 for the status bar and 44 for the
// navigation bar leaves 603, and less the bar's own 45 gives 558. With the status bar hidden its
// 20 points are not taken off, which gives 578.
TEST_F(IndexPanelTest, CommonBarSitsAboveTheBottomOfThePageUnderTheBars) {
  auto& app = ui::Application::sharedApplication();
  const bool hidden = app.isStatusBarHidden();
  app.setStatusBarHidden(false);
  EXPECT_EQ(CMMarqueeToolBar::commonToolBar()->frame(), (gfx::Rect{0, 558, 375, 45}));
  app.setStatusBarHidden(true);
  EXPECT_EQ(CMMarqueeToolBar::commonToolBar()->frame(), (gfx::Rect{0, 578, 375, 45}));
  app.setStatusBarHidden(hidden);
  auto common = CMMarqueeToolBar::commonToolBar();
  EXPECT_EQ(common->entryCount(), 3u);
  window->addSubview(common);
  // Changing the bounds moves the right part at once, so it is checked before any layout. The
  // index column gets its new width of 320 / 3 in the layout pass and is checked after
  // layoutIfNeeded.
  common->setBounds({0, 0, 320, 45});
  const gfx::Rect right = common->rightTooBar()->frame();
  EXPECT_NEAR(right.x(), 320.0 / 3, 1e-9);
  EXPECT_NEAR(right.width(), 320.0 * 2 / 3, 1e-9);
  common->layoutIfNeeded();
  EXPECT_EQ(common->colView()->frame(), (gfx::Rect{0, 0, 320.0 / 3, 45}));
  auto column = ui::test::find(*common, ui::test::Query::withIdentifier("toolbar-index"));
  ASSERT_TRUE(column);
  EXPECT_EQ(column->frame(), common->colView()->frame()) << "the whole column takes the tap";
  common->removeFromSuperview();
}

// The sheet's delete, started from the 删自选 button, confirms 120 points above the bottom of the
// screen; from 加自选 (a stock added elsewhere meanwhile) in the middle.
TEST_F(MarqueeToolBarTest, TheDeleteToastSitsAboveTheSheetsPlaceWhenStartedFromTheDeleteButton) {
  // Each round adds the stock to the cache anew, because the round before deleted it. The second
  // round sends the add bit although the bar shows 删自选: the stock is already a self-stock, so the
  // tap has to end in the delete sheet and not in a second add.
  auto& cache = YRKStockCachManager::sharedInstance();
  const std::string code = "SZ300750";
  const gfx::Size screen = ui::Screen::main().bounds().size;
  ASSERT_EQ(screen.width, 375);
  for (const auto bit : {CMMarqueeToolBar::kDelete, CMMarqueeToolBar::kAdd}) {
    // Both rounds produce the same text, so the toast of the first must be gone before the second
    // is looked for.
    ui::ToastCenter::shared().clear();
    auto stock = std::make_shared<YRKStockListItem>();
    stock->setCode(code);
    stock->setName("宁德时代");
    cache.addSelfStock(stock);
    bar->setStockCode(code);
    bar->setStockName("宁德时代");
    bar->refresh(1, 2);
    bar->buttonTapped(bit);
    driver.advance(0.4);
    auto sheet = window->viewWithTag(CMMarqueeToolBar::kSheetTag);
    ASSERT_TRUE(sheet);
    auto remove = ui::test::find(*sheet, ui::test::Query::withText("删除自选"));
    ASSERT_TRUE(remove && driver.tap(*remove));
    auto toast = ui::ToastCenter::shared().currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), "删除自选成功");
    // Converted to window coordinates, since the toast's own frame is relative to its superview.
    const gfx::Rect f = toast->convertRectToView(toast->bounds(), nullptr);
    EXPECT_DOUBLE_EQ(f.midX(), screen.width / 2);
    // The longer side counts as the height, whichever way the screen is turned. On a 375 x 667
    // screen the centre is at 667 - 120 = 547 from the delete button and at 333.5 from the add
    // button.
    EXPECT_DOUBLE_EQ(f.midY(), bit == CMMarqueeToolBar::kDelete ? std::max(screen.width, screen.height) - 120
                                                                 : screen.height / 2)
        << "bit " << bit;
    EXPECT_FALSE(cache.assertIsSelfStockWith(code));
  }
}

// Cancelling treats the two views differently: the cover leaves the window, while the panel is
// only hidden and kept, so shareView() is still valid afterwards.
TEST_F(MarqueeToolBarTest, ShareCoverAndCancel) {
  bar->setStockCode("SH600000");
  bar->setStockName("浦发银行");
  bar->_showShareView();
  ASSERT_TRUE(bar->shareView());
  EXPECT_FALSE(bar->shareView()->isHidden());
  EXPECT_TRUE(window->viewWithTag(CMMarqueeToolBar::kCoverTag));
  bar->shareView()->buttonTapped(YRKShareView::kCancel);
  driver.runUntilIdle();
  EXPECT_FALSE(window->viewWithTag(CMMarqueeToolBar::kCoverTag));
  EXPECT_TRUE(bar->shareView()->isHidden());
}

// The share panel bounces up from below the screen to rest on its bottom edge, under a cover that
// fades in; a tap on the cover takes both away, and the panel comes back up on the next share.
TEST_F(MarqueeToolBarTest, TheSharePanelBouncesUpFromBelowTheScreen) {
  const double H = ui::Screen::main().bounds().height();
  bar->setStockCode("SH600000");
  bar->setStockName("浦发银行");
  // Stock type 5 has 分享 as a button on the bar itself; for ordinary shares it is a row in the
  // "more" menu, and buttonFor would find nothing to tap.
  bar->refresh(5, 1);
  auto shareButton = bar->buttonFor(CMMarqueeToolBar::kShare);
  ASSERT_TRUE(shareButton && driver.tap(*shareButton));
  auto panel = bar->shareView();
  ASSERT_TRUE(panel);
  // The frame is already the resting place right after the tap, because the animation changes only
  // what is shown and not the layer's own position. On a 667-point screen the panel rests at 667 -
  // 203.5 = 463.5.
  EXPECT_EQ(panel->frame(), (gfx::Rect{0, H - 203.5, 375, 203.5}));
  auto slide = std::dynamic_pointer_cast<CMBounceAnimation>(panel->layer()->animationForKey("someKey"));
  ASSERT_TRUE(slide) << "the panel slides up with a bounce";
  EXPECT_EQ(slide->keyPath(), "position.y");
  // The animation moves the panel's centre, half its height of 203.5 being 101.75. From H + 101.75
  // the top edge just touches the bottom of the screen from below; at H - 101.75 the bottom edge
  // rests on it.
  EXPECT_EQ(slide->fromValue(), ui::LayerValue(H + 101.75));
  EXPECT_EQ(slide->toValue(), ui::LayerValue(H - 101.75));
  EXPECT_DOUBLE_EQ(slide->duration(), 0.5);
  EXPECT_EQ(slide->numberOfBounces(), 3);
  EXPECT_DOUBLE_EQ(slide->stiffness(), 5);
  EXPECT_DOUBLE_EQ(panel->layer()->position().y, H - 101.75);
  auto cover = window->viewWithTag(CMMarqueeToolBar::kCoverTag);
  ASSERT_TRUE(cover);
  driver.advance(0.6);
  EXPECT_DOUBLE_EQ(cover->alpha(), 0.5);
  // The last subview is the front one. Were the cover in front, it would dim the panel and take
  // the taps meant for its buttons.
  EXPECT_EQ(window->subviews().back(), panel) << "the panel lies over its cover";
  ASSERT_TRUE(driver.tap(*cover));
  EXPECT_FALSE(window->viewWithTag(CMMarqueeToolBar::kCoverTag));
  EXPECT_TRUE(panel->isHidden());
  // The cancel channel, once the cover is gone by other means, still slides the panel down.
  bar->_showShareView();
  EXPECT_FALSE(panel->isHidden());
  bar->doShareAction(YRKShareView::kCancel);
  // The slide down uses the same key as the slide up, so it takes the place of one still running.
  // Its two end points are exchanged and it does not bounce.
  auto down = std::dynamic_pointer_cast<CMBounceAnimation>(panel->layer()->animationForKey("someKey"));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->fromValue(), ui::LayerValue(H - 101.75));
  EXPECT_EQ(down->toValue(), ui::LayerValue(H + 101.75));
  EXPECT_EQ(down->numberOfBounces(), 0);
  EXPECT_FALSE(window->viewWithTag(CMMarqueeToolBar::kCoverTag));
}

// Builds a still picture of the bar at the bottom of a given area. A bar with quotes that change
// would differ from the stored picture on each run, so its entries and its one price are fixed
// here.
ui::ViewPtr barFor(const gfx::Rect& bounds, int32_t stockType, int32_t market, bool panel) {
  auto root = std::make_shared<ui::View>(bounds);
  // Index codes no market answers: the picture shows no quotes that come and go.
  auto entry = [](const char* code, const char* name, const char* longer) {
    return fnd::Value::dictionary({{"code", code}, {"name", name}, {"anotherName", longer}, {"stockType", 0}, {"marketType", 1}});
  };
  auto bar = CMMarqueeToolBar::toolBar({0, bounds.size.height - 45, bounds.size.width, 45},
                                       {entry("SH990001", "上证", "上证指数"), entry("SZ990001", "深证", "深证指数"),
                                        entry("SZ990006", "创业", "创业板指")});
  bar->setStockCode(market == 3 ? "HK00700" : "SH600000");
  bar->setStockName(market == 3 ? "腾讯控股" : "浦发银行");
  bar->refresh(stockType, market);
  // Both prices are pushed because a change rate needs the last close: 324567 against 321000 is
  // 3567 more, about 1.11 percent, so the column is drawn in its rising colour. The code is that
  // of the first entry, the one selected at the start.
  bar->synchronPriceLastclose(324567, 321000, "SH990001");
  root->addSubview(bar);
  if (panel) {
    // Puts the panel in place by hand instead of raising it, so no slide is caught halfway. The
    // cover's own y lies below the page and is set to 0, and the bar goes back to the front
    // because the cover was added after it.
    root->addSubview(bar->cover());
    gfx::Rect f = bar->cover()->frame();
    f.origin.y = 0;
    bar->cover()->setFrame(f);
    root->bringSubviewToFront(bar.get());
  }
  return root;
}

QUILLON_GALLERY_PAGE(MarqueeToolBar, ShareBar, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       return barFor(b, 1, 1, false);
                     }));
QUILLON_GALLERY_PAGE(MarqueeToolBar, HongKongBar, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       return barFor(b, 1, 3, false);
                     }));
QUILLON_GALLERY_PAGE(MarqueeToolBar, IndexPanel, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                       return barFor(b, 1, 1, true);
                     }));

// Covers the whole way from the button to the page: the bar hands the press to its trade pop view,
// which for an ordinary account asks its delegate, the bar, and the bar calls the function the
// page has set.
TEST_F(MarqueeToolBarTest, TheTradeButtonAsksThePageForItsQuickTrade) {
  ScopedLogin ordinary(CMPopViewJumpHandle::Login{true, 0, false});
  int asked = 0;
  bar->setFastTrade([&] { ++asked; });
  bar->setStockCode("SH600000");
  bar->refresh(1, 1);
  bar->buttonTapped(CMMarqueeToolBar::kTrade);
  EXPECT_EQ(asked, 1) << "an ordinary account: the page's lightning orders";
}

// --- The chart pages' roads out, as the program installs them

// A shell whose current navigation controller is the test's.
class NavigationShell : public YRKProjectShell {
 public:
  // The same controller is given for whatever index is asked, so pages pushed by the code under
  // test land where the test can see them.
  std::shared_ptr<ui::NavigationController> nav;
  std::vector<int64_t> tabs;
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  void switchTabBarViewCtrlWithIndex(int64_t index) override { tabs.push_back(index); }
};

// Needs the roads installed by installMarqueeToolBar, because the chart pages do not know the shop
// page or the quick trade themselves. It runs before each test and so must bear being called
// again.
class ChartRoadsOut : public ::testing::Test {
 protected:
  void SetUp() override {
    installMarqueeToolBar();
    ui::Screen::setMetrics({375, 667}, 1);
    window->makeKeyAndVisible();
    shell->nav = std::make_shared<ui::NavigationController>(host);
    ui::setRootViewController(*window, shell->nav);
    driver.runUntilIdle();
  }
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::Screen::setMetrics(screen, scale);
  }
  // `page` on the navigation controller's first page, below the bar, with the security's data
  // forgotten as the stock page starts it.
  void place(const std::shared_ptr<YRKMarketViewController>& page) {
    page->view()->setFrame({0, 64, 375, 460});
    host->view()->addSubview(page->view());
    // Reset only once the view is in the window and has its frame, as in the program, where the
    // chart is already on the stock page when a security is chosen.
    page->resetWithCode("SZ000001", 1, 1);
    driver.runUntilIdle();
  }
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double scale = ui::Screen::main().scale();
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<CMViewController> host = CMViewController::create<CMViewController>();
  std::shared_ptr<NavigationShell> shell = std::make_shared<NavigationShell>();
  // Must stay below `shell`: members are built in the order they are declared, and this one is
  // made from it. On destruction the earlier shell is put back before this test's own is released.
  ScopedShell installed{shell};
  ui::test::Driver driver;
};

TEST_F(ChartRoadsOut, TheKLineOfferOfTheDStudyOpensTheLevel2ShopPage) {
  quillon::peers::AccountService service({"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}});
  quillon::peers::AccountWebServer web(service);
  ASSERT_TRUE(web.start());
  // The setting points the shop at the local server, so the expected address is that server's base
  // followed by the fixed Level-2 path. It is removed at the end, since later tests would
  // otherwise go to a server that has stopped.
  fnd::UserDefaults::standard().setObject(fnd::Value(web.baseUrl()), "ShopWebServer");
  test::ScopedUserManagement user;  // nobody logged in: no Level-2 rights
  auto page = CMViewController::create<YRKKLineViewController>();
  auto config = std::make_shared<YRKIntrospectionModel>();
  config->setKlineAxisWidth(45);
  page->setTrendConfig(config);
  place(page);

  ASSERT_TRUE(driver.tap(*page->technicalButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tapText("D信号"));
  driver.advance(0.5);
  ASSERT_TRUE(driver.answerAlert("立即开通"));
  driver.advance(1);
  auto shop = std::dynamic_pointer_cast<YRKCommonWebViewController>(shell->nav->topViewController());
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->baseUrl(), web.baseUrl() + "/level2/rmb?YRKSPECIAL=33");
  EXPECT_EQ(page->tecType(), 1) << "the study stays off";
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  fnd::UserDefaults::standard().removeObjectForKey("ShopWebServer");
  web.stop();
}

// The press goes from the handicap to the trade login through the shared data: the price is
// written with the level's precision, 10.5 with 2 decimals giving "10.50", the sale as "unloginmc"
// and the code without its prefix. Then the shell is asked for tab 3.
TEST_F(ChartRoadsOut, TheHandicapsLongPressTradeOpensTheOrderAtThePressedPrice) {
  ScopedLogin out(CMPopViewJumpHandle::Login{false, 0, false});
  auto& data = DLDataManagement::sharedInstance();
  const std::string keptType = data.tradeType(), keptCode = data.tradeCode(), keptPrice = data.tradePrice();
  auto page = CMViewController::create<YRKMinuteViewController>();
  auto config = std::make_shared<YRKIntrospectionModel>();
  config->setRightType(1);
  config->setRightInfoClazz(kYRKRightStockLevel1View);
  page->setTrendConfig(config);
  place(page);
  auto level = std::make_shared<YRKDrawingPanModel>();
  // 10.5 can be held exactly in a float, so the text "10.50" tests the formatting and not
  // rounding.
  level->setPrice(10.5f);
  level->setPrecision(2);
  page->rightViewLongPressAtRegion({0, 100, 125, 20}, level, true);
  ASSERT_TRUE(window->viewWithTag(YRKMinuteViewController::kQuickTradeOverlayTag));

  ASSERT_TRUE(driver.tapText("卖出"));
  EXPECT_FALSE(window->viewWithTag(YRKMinuteViewController::kQuickTradeOverlayTag));
  EXPECT_EQ(data.tradePrice(), "10.50");
  EXPECT_EQ(data.tradeType(), "unloginmc") << "logged out: the trade login takes the sale over";
  EXPECT_EQ(data.tradeCode(), "000001");
  EXPECT_EQ(shell->tabs, (std::vector<int64_t>{3}));
  data.setTradeType(keptType);
  data.setTradeCode(keptCode);
  data.setTradePrice(keptPrice);
}

// An order form as the trade module registers it: it takes the values of a page jump.
class JumpedOrderForm : public ui::ViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(JumpedOrderForm)

 public:
  fnd::Value arguments;
  void applyJumpArguments(const fnd::Value& values) override { arguments = values; }
};

// The stock pop menu's quick buy, tapped as a person does, opens the order form with the stock.
TEST_F(ChartRoadsOut, TheStockPopMenusQuickBuyOpensTheOrderFormWithTheStock) {
  ScopedLogin ordinary(CMPopViewJumpHandle::Login{true, 0, false});
  fnd::ClassInfo form;
  // The jump finds pages by class name, so the form is registered under the name the dispatch
  // gives for a buy with an ordinary account. Under its own class name it would not be found.
  form.name = "WTEntrustBuyController";
  form.factory = [] { return std::static_pointer_cast<fnd::Object>(std::make_shared<JumpedOrderForm>()); };
  fnd::ClassRegistry::shared().add(std::move(form));
  struct Page : CMPopTyepMenuDelegate {
    std::string getCodeString() override { return "SH600000"; }
    std::string getCodeName() override { return "浦发银行"; }
  };
  auto page = std::make_shared<Page>();
  auto menu = std::make_shared<CMPopTypeMenu>();
  menu->setDelegate(page);
  // Market and stock type come before showPopMenu, since the menu is made for the security set at
  // that moment.
  menu->setMarketType(1);
  menu->setStockType(1);
  menu->showPopMenu();
  ASSERT_TRUE(menu->isShown());
  auto row = ui::test::find(*menu->menuView(), ui::test::Query::withText("快买"));
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row));
  driver.advance(1);
  auto order = std::dynamic_pointer_cast<JumpedOrderForm>(shell->nav->topViewController());
  ASSERT_TRUE(order) << "the order form is pushed";
  EXPECT_EQ(order->arguments["stockCode"].stringValue(), "600000");
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  // The jump leaves this mark in the user defaults, which outlive the test; it is removed so that
  // later pages are not taken for quick trades.
  fnd::UserDefaults::standard().removeObjectForKey("isFromQuickTrade");
}

// How far apart two pictures of the same size are: the mean difference of their colours.
double pictureDistance(const gfx::Image& a, const gfx::Image& b) {
  // Looks at every third point in both directions, about one in nine, and adds the three colour
  // differences without dividing by three: pictures 0.1 apart in each channel give 0.3. The bounds
  // come from `a`, so `b` must be at least as large. An empty picture gives 0.
  double sum = 0;
  int n = 0;
  for (int y = 0; y < int(a.size().height); y += 3)
    for (int x = 0; x < int(a.size().width); x += 3, ++n) {
      const gfx::Color p = a.colorAt(x, y), q = b.colorAt(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  return n ? sum / n : 0;
}

// The share of the stock page's tool bar takes the stock page on screen from its top, whatever
// the user has scrolled to, and leaves the scroll where it was.
TEST_F(ChartRoadsOut, TheShareTakesTheStockPageOnScreenFromItsTop) {
  test::ScopedUserManagement user;
  user.logIn("ann");
  auto c = CMViewController::create<YRKTrendContainerViewController>();
  c->view();
  c->resetWithNameCodeStockType("浦发银行", "SH600000", 1);
  driver.advance(1);
  ASSERT_EQ(shell->nav->topViewController(), c);
  auto table = c->curTrend()->tableView();
  // Scrolled before the picture is taken; at offset 0 the page's top and the screen would look
  // alike and the test could not tell them apart.
  table->setContentOffset({0, 120});
  driver.runUntilIdle();
  auto bar = std::dynamic_pointer_cast<CMMarqueeToolBar>(c->marqueeView());
  ASSERT_TRUE(bar);
  const gfx::Image top = c->screenShot();
  const gfx::Image scrolled = ui::renderToImage(*window, 1);
  // Guards the comparison at the end: if the two references were nearly the same, being closer to
  // one of them would prove nothing.
  ASSERT_GT(pictureDistance(top, scrolled), 0.01) << "the scroll shows";
  bar->_showShareView();
  bar->shareView()->buttonTapped(YRKShareView::kStockFriends);
  driver.runUntilIdle();
  auto share = std::dynamic_pointer_cast<YRKStockFriendsShareViewController>(shell->nav->topViewController());
  ASSERT_TRUE(share) << "the stock-friends share page";
  const gfx::Image shot = gfx::Image::decode(share->stockScreenShot());
  ASSERT_EQ(shot.size().width, top.size().width);
  ASSERT_EQ(shot.size().height, top.size().height);
  // Asks only that the shared picture is closer to the page's top than to the scrolled screen.
  // Equality would be too strict, as the picture was encoded and decoded on its way and was taken
  // at another moment.
  EXPECT_LT(pictureDistance(shot, top), pictureDistance(shot, scrolled));
  // Taking the picture from the top must be invisible to the user, so the table has to be back at
  // 120 afterwards.
  EXPECT_EQ(table->contentOffset().y, 120);
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  c->onBack();
}

}  // namespace CMMarqueeToolBar_test
}  // namespace yrk
