// The function table: every number of 0-134 (and a few beyond) with what it records, opens and
// answers, logged out and logged in; the login-gated jumps driven through their login page; the
// numeric text rule; where a link may come from; and the confirmation of calls, messages and
// mail with the checks of what they carry.

#include "YRKProjectContext+RedirectFuncExtend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UIKit/UITest.h"
#include "testing/PageJumpTestSupport.h"
#include "YRKAppContext.h"
#include "YRKCommonWebViewController.h"

namespace yrk {
namespace YRKProjectContext_RedirectFuncExtend_test {

namespace jump = YRKProjectContext_RedirectFuncExtend;

// Jumps leave pages pushed, tabs switched and calls recorded, so run() passes through reset()
// before each number and its text describes that one jump alone. Rows of a table can therefore
// stand in whatever order.
class PageJumpTest : public test::PageJumpFixture {
 protected:
  // Back to the stock module's first tab with every navigation controller at its root.
  void reset() {
    // An earlier row may have left the lottery module on show, so the module is switched back
    // before the tabs are put to their roots.
    context().switchModeWithModeType(YRKProjectContext::kModuleStock);
    // Only tabs that are navigation controllers have a stack to empty. The pop is not animated, so
    // it needs no time on the clock.
    for (const auto& tab : root->viewControllers()) {
      if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(tab)) nav->popToRootViewController(false);
    }
    root->switchTabBarViewCtrlWithIndex(0);
    context().setCurrentModuleType(YRKProjectContext::kModuleStock);
    // The records are cleared only after the clock has run, so that whatever the way back itself
    // records does not turn up in the next jump's text.
    settle();
    services->calls.clear();
    shell->opened.clear();
  }

  // "<answer> | <calls> | tab <selected> | <visible page>".
  std::string run(int64_t number, const std::optional<std::string>& param = std::nullopt) {
    reset();
    // No link text and no origin are given. The recorder's allow list is empty here and the jumps
    // are still honoured, so a jump without a web page as its origin is not held to that list.
    bool answer = jump::_resolveDigitalTypeUrl(std::nullopt, number, param);
    // Pushes and tab changes may be animated; without this the visible page read below could still
    // be the one before the jump.
    settle();
    std::string calls = services->joinedCalls();
    // URLs the shell opened come after the services' calls, so the text does not show which of the
    // two came first. With nothing recorded the part stays empty and the text reads "yes |  | tab
    // 0 | ...", with two spaces.
    for (const auto& url : shell->opened) calls += (calls.empty() ? "open " : "; open ") + url;
    return std::string(answer ? "yes" : "no") + " | " + calls + " | tab " + std::to_string(root->selectedIndex()) +
           " | " + visible();
  }
};

struct Case {
  int64_t number;
  const char* param;  // null: no parameter text
  const char* expected;  // "{UserCenterServer}": the user centre server the bundle configures
};

// Only the first marker is replaced, and a text without one comes back unchanged. Row 19 needs it,
// because its address starts with a server that is read from the configuration and not fixed in
// the table.
std::string expectedText(const Case& c) {
  std::string text = c.expected;
  constexpr std::string_view kServer = "{UserCenterServer}";
  if (const size_t at = text.find(kServer); at != std::string::npos)
    text.replace(at, kServer.size(), YRKServerConfig()["UserCenterServer"].stringValue());
  return text;
}

// The fixture's services start logged out. In the texts "op" is a recorded operation code and
// "list" a quote list with its arguments; the braces are missing when the jump passes no
// arguments, as in 34. "lottery" means that the number went on to the lottery handler, whose
// refusal gives the "no" of 3, 26, 135 and -3.
TEST_F(PageJumpTest, FunctionTableLoggedOut) {
  const Case cases[] = {
      {0, nullptr, "yes |  | tab 0 | title 自选"},
      {1, nullptr, "yes | list 1 {QuotePlateItem=0} | tab 0 | title 自选"},
      {2, nullptr, "yes | op 1242 | tab 0 | YRKJDTJViewController"},
      {3, nullptr, "no | lottery 3 | tab 0 | title 自选"},
      {4, nullptr, "yes |  | tab 0 | title 自选"},
      {5, nullptr, "yes | op 1296; list 0 {QuoteType=0} | tab 0 | title 自选"},
      {6, nullptr, "yes | list 6 {QuoteType=60001} | tab 0 | title 自选"},
      {8, nullptr, "yes |  | tab 0 | title 自选"},
      {9, nullptr, "yes | list 0 {QuoteType=101} | tab 0 | title 自选"},
      {10, nullptr, "yes |  | tab 0 | YRKkeyPadViewController"},
      {11, nullptr, "yes | list 5 {QuoteType=109} | tab 0 | title 自选"},
      {12, nullptr, "yes | list 4 {QuoteType=30} | tab 0 | title 自选"},
      {14, nullptr, "yes | op 1322 | tab 3 | title 交易"},
      {16, nullptr, "yes | op 1172 | tab 4 | YRKStockSettingViewController"},
      {18, nullptr, "yes |  | tab 0 | title 自选"},
      {19, nullptr, "yes | browser {UserCenterServer}/UserCenter/page/account/register?q=r&source=5 | tab 0 | title 自选"},
      {20, nullptr, "yes | op 20115 | tab 0 | OfflineEntranceController"},
      {21, nullptr, "yes | op 1298; list 0 {QuoteType=25} | tab 0 | title 自选"},
      {24, nullptr, "yes | list 7 {kCategoryName=股指期货} | tab 0 | title 自选"},
      {26, nullptr, "no | lottery 26 | tab 0 | title 自选"},
      {28, nullptr, "yes | op 1243 | tab 4 | YRKNewLoginViewController"},
      {29, "?phone=10086&content=hi", "yes | confirm 是否发送短信给 10086？; sms 10086 hi | tab 0 | title 自选"},
      {30, nullptr, "yes | op 1238 | tab 0 | YRKDDEDescisionViewController"},
      {33, "?https://www.example.com/x", "yes | open https://www.example.com/x | tab 0 | title 自选"},
      {34, nullptr, "yes | op 1145; list 13 | tab 0 | title 自选"},
      {37, nullptr, "yes | op 1240; list 15 | tab 0 | title 自选"},
      {38, nullptr, "yes | op 1239; list 14 | tab 0 | title 自选"},
      {39, nullptr, "yes |  | tab 0 | YRKPriceAlertListViewController"},
      {40, nullptr, "yes | op 1241 | tab 0 | YRKYQYLViewController"},
      {41, nullptr, "yes |  | tab 1 | title 行情"},
      {42, nullptr, "yes |  | tab 0 | YRKJYGZViewController"},
      {44, "?tel=10086", "yes | confirm 是否拨打 10086？; tel 10086 | tab 0 | title 自选"},
      {45, "?email=a@b.cn", "yes | confirm 是否发送邮件给 a@b.cn？; mail mailto:a@b.cn?cc=&subject=&body= | tab 0 | title 自选"},
      {46, nullptr, "yes |  | tab 0 | title 自选"},
      {47, nullptr, "yes |  | tab 0 | title 自选"},
      {48, nullptr, "yes |  | tab 0 | title 自选"},
      {79, nullptr, "yes |  | tab 0 | title 自选"},
      {80, nullptr, "yes |  | tab 0 | title 自选"},
      {81, "?https://www.example.com/a", "yes |  | tab 0 | web https://www.example.com/a"},
      {88, nullptr, "yes | op 1243 | tab 4 | YRKNewLoginViewController"},
      {91, nullptr, "no |  | tab 0 | title 自选"},
      {92, nullptr, "yes |  | tab 0 | YRKNewLoginViewController"},
      {93, nullptr, "yes |  | tab 0 | YRKSelfStockAnalysisViewController{titleSelectIndex=1}"},
      {94, nullptr, "yes |  | tab 0 | YRKSelfStockAnalysisViewController{titleSelectIndex=2}"},
      {95, nullptr, "yes | op 1183 | tab 1 | title 行情"},
      {96, nullptr, "yes | op 1299; list 0 {QuoteListTitle=中小板块,QuoteType=1} | tab 0 | title 自选"},
      {97, nullptr, "yes | op 1300; list 0 {QuoteListTitle=上证A股,QuoteType=11} | tab 0 | title 自选"},
      {98, nullptr, "yes | op 1301; list 0 {QuoteListTitle=深证A股,QuoteType=21} | tab 0 | title 自选"},
      {99, nullptr, "yes | op 1303; list 0 {QuoteListTitle=上证B股,QuoteType=12} | tab 0 | title 自选"},
      {100, nullptr, "yes | op 1304; list 0 {QuoteListTitle=深证B股,QuoteType=22} | tab 0 | title 自选"},
      {101, nullptr, "yes | op 1305; list 0 {QuoteListTitle=深证H股,QuoteType=111} | tab 0 | title 自选"},
      {102, nullptr, "yes | op 1306; list 0 {QuoteListTitle=两网及退市,QuoteType=28} | tab 0 | title 自选"},
      {103, nullptr, "yes | op 1307; list 0 {QuoteListTitle=新三板,QuoteType=29} | tab 0 | title 自选"},
      {104, nullptr, "yes | op 1308; list 0 {QuoteListTitle=上证风险,QuoteType=5} | tab 0 | title 自选"},
      {105, nullptr, "yes | op 1309; list 0 {QuoteListTitle=上证退市,QuoteType=4} | tab 0 | title 自选"},
      {106, nullptr, "yes | op 1310; list 0 {QuoteListTitle=深证退市,QuoteType=6} | tab 0 | title 自选"},
      {107, nullptr, "yes | op 1259; list 4 {QuoteListTitle=港股通,QuoteType=39} | tab 0 | title 自选"},
      {108, nullptr, "yes | list 5 {QuoteType=211} | tab 0 | title 自选"},
      {109, nullptr, "yes | list 5 {QuoteType=208} | tab 0 | title 自选"},
      {110, nullptr, "yes | list 5 {QuoteType=209} | tab 0 | title 自选"},
      {111, nullptr, "yes | list 5 {QuoteType=210} | tab 0 | title 自选"},
      {112, nullptr, "yes | list 4 {QuoteType=34} | tab 0 | title 自选"},
      {113, nullptr, "yes | list 4 {QuoteType=31} | tab 0 | title 自选"},
      {114, nullptr, "yes | list 4 {QuoteType=35} | tab 0 | title 自选"},
      {115, nullptr, "yes | list 4 {QuoteType=32} | tab 0 | title 自选"},
      {116, nullptr, "yes | list 4 {QuoteType=33} | tab 0 | title 自选"},
      {117, nullptr, "yes | list 6 {QuoteType=102} | tab 0 | title 自选"},
      {118, nullptr, "yes | list 6 {QuoteType=109} | tab 0 | title 自选"},
      {119, nullptr, "yes | list 6 {QuoteType=104} | tab 0 | title 自选"},
      {120, nullptr, "yes |  | tab 0 | title 自选"},
      {121, nullptr, "yes |  | tab 0 | title 自选"},
      {122, nullptr, "yes |  | tab 0 | title 自选"},
      {123, nullptr, "yes | op 1159 | tab 0 | MessageDetailViewController{msgType=-1}"},
      {124, nullptr, "yes |  | tab 0 | YRKPriceAlertListViewController"},
      {125, nullptr, "yes | op 1172 | tab 0 | YRKStockSettingViewController"},
      {126, nullptr, "yes |  | tab 0 | YRKDecisionViewController"},
      {127, nullptr, "yes | op 1242 | tab 0 | YRKJDTJViewController"},
      {128, nullptr, "yes | op 1147; browser https://info.example/page | tab 0 | title 自选"},
      {129, nullptr, "yes |  | tab 0 | NewsViewMoreController{newsNavigationIndex=0}"},
      {130, nullptr, "yes |  | tab 0 | NewsViewMoreController{newsNavigationIndex=1}"},
      {131, nullptr, "yes |  | tab 0 | NewsViewMoreController{newsNavigationIndex=2}"},
      {132, nullptr, "yes |  | tab 0 | NewsViewMoreController{newsNavigationIndex=3}"},
      {133, nullptr, "yes | op 1164 | tab 0 | CountMoneyViewController"},
      {134, nullptr, "yes |  | tab 0 | title 自选"},
      {135, nullptr, "no | lottery 135 | tab 0 | title 自选"},
      {-3, nullptr, "no | lottery -3 | tab 0 | title 自选"},
  };
  for (const Case& c : cases) {
    // The expected text does not contain the number, so the trace is what names the failing row.
    SCOPED_TRACE(c.number);
    // A null param becomes an absent optional, which is not the same as an empty text. EXPECT lets
    // the later rows run after a failure.
    EXPECT_EQ(run(c.number, c.param ? std::optional<std::string>(c.param) : std::nullopt), expectedText(c));
  }
}

// Login changes the result of 28, 88 and 92: they reach the personal centre or the cash box where
// the logged-out table ends on the login page.
TEST_F(PageJumpTest, FunctionTableLoggedInAndLotteryNumbers) {
  services->loggedIn = true;
  const Case cases[] = {
      {28, nullptr, "yes | op 1243; op 1243 | tab 4 | YRKPersonalCenterViewController"},
      {88, nullptr, "yes | op 1243; op 1243 | tab 4 | YRKPersonalCenterViewController"},
      {92, nullptr, "yes | op 1165 | tab 0 | YRKCashBoxHomeController"},
      // The same jumps as logged out: login plays no part.
      {2, nullptr, "yes | op 1242 | tab 0 | YRKJDTJViewController"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(run(c.number), expectedText(c));
  }
  // Numbers the table does not hold go to the shell's lottery handler, whose answer is the
  // jump's.
  lottery->takenCodes = {50, 70, 82, 86, 87};
  // The recorder notes "lottery n" and then passes the call on to the real service, so both the
  // services' record and the handler's own list of codes must show the number.
  for (int64_t n : {50, 70, 82, 86, 87}) {
    SCOPED_TRACE(n);
    reset();
    EXPECT_TRUE(jump::redirectWithFuncId(n));
    EXPECT_EQ(services->joinedCalls(), "lottery " + std::to_string(n));
    EXPECT_EQ(lottery->actionCodes.back(), n);
    EXPECT_TRUE(root->isShowingLottery());
  }
  reset();
  // 71 is not among the taken codes, so the handler answers no, yet it was still asked: its last
  // code is 71.
  EXPECT_FALSE(jump::redirectWithFuncId(71));
  EXPECT_EQ(lottery->actionCodes.back(), 71);
  // 77 selects the lottery module's first tab.
  reset();
  // The table itself deals with 77. The empty record two lines below shows it, as a number handed
  // on would have left "lottery 77".
  EXPECT_TRUE(jump::redirectWithFuncId(77));
  EXPECT_TRUE(root->isShowingLottery());
  EXPECT_EQ(services->joinedCalls(), "");
}

TEST_F(PageJumpTest, PersonalCentreLoginPopsAndOpensNothingMore) {
  auto nav = tabNav(4);
  EXPECT_TRUE(jump::redirectWithFuncId(28));
  settle();
  // The jump must have ended on the recording login page; the ASSERTs stop the test here, as the
  // lines below use the pointer.
  auto login = std::dynamic_pointer_cast<test::RecordingLoginPage>(context().currentVisibleViewControler());
  ASSERT_TRUE(login);
  ASSERT_TRUE(login->hasLoginSucessCallback());
  // Read after the jump, because 28 has changed to tab 4 and the stack to watch is the one that
  // holds the login page. The depth is taken before the login, which shortens that stack.
  auto navBefore = context().currentNavigationViewControler();
  const size_t depth = navBefore->viewControllers().size();
  login->loginSucceeded();
  settle();
  // One page fewer means that the login page went and nothing took its place; a personal centre
  // pushed after the pop would leave the depth as it was.
  EXPECT_EQ(navBefore->viewControllers().size(), depth - 1);
  EXPECT_EQ(visible(), "title 映台");
}

TEST_F(PageJumpTest, CashBoxLoginBackAndSuccessUseTheirTransitionsAndTheCapturedController) {
  // Taken before the jump, as this is the controller that the jump has to remember until the login
  // ends.
  auto start = context().currentNavigationViewControler();
  EXPECT_TRUE(jump::redirectWithFuncId(92));
  settle();
  auto login = std::dynamic_pointer_cast<test::RecordingLoginPage>(start->topViewController());
  ASSERT_TRUE(login);
  // Without a back callback the recording page pops itself, and the check after backPressed()
  // would pass just the same. This line makes sure that the pop comes from the jump.
  EXPECT_TRUE(login->hasBackNaviPressedCallback());
  login->backPressed();  // transition 7: pops
  settle();
  EXPECT_EQ(describe(start->topViewController()), "title 自选");

  // The first login page has been popped, so a second jump is needed to get a new one for the
  // success path.
  EXPECT_TRUE(jump::redirectWithFuncId(92));
  settle();
  login = std::dynamic_pointer_cast<test::RecordingLoginPage>(start->topViewController());
  ASSERT_TRUE(login);
  // The user moved elsewhere meanwhile: the cash box still goes on the controller of the start.
  root->switchTabBarViewCtrlWithIndex(2);
  login->loginSucceeded();
  settle();
  EXPECT_EQ(describe(start->topViewController()), "YRKCashBoxHomeController");
  // Two pages are the tab's root and the cash box. A third would mean that the login page was left
  // lying beneath it.
  EXPECT_EQ(start->viewControllers().size(), 2u);
}

// Spaces around the number and a leading sign are accepted, so "  95 " and "+95" both run jump 95.
// A space or letter within the text, a sign without digits, or a value beyond the 64-bit range (20
// nines against a limit of 19 digits) makes it a text for the browser. "-3" is still a number,
// which the lottery handler then refuses.
TEST_F(PageJumpTest, NumericTextsGoToTheTableAndOtherTextsToTheBrowser) {
  struct TextCase {
    const char* text;
    bool answer;
    const char* calls;
  };
  const TextCase cases[] = {
      {"95", true, "op 1183"},
      {"  95 ", true, "op 1183"},
      {"+95", true, "op 1183"},
      {"95a", true, "browser 95a"},
      {"9 5", true, "browser 9 5"},
      {"-3", false, "lottery -3"},
      {"-", true, "browser -"},
      {"99999999999999999999", true, "browser 99999999999999999999"},
      {"https://www.example.com/95", true, "browser https://www.example.com/95"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    reset();
    EXPECT_EQ(jump::redirectWithFuncString(c.text), c.answer);
    EXPECT_EQ(services->joinedCalls(), c.calls);
  }
}

// The registration page, the information page and texts that are no number open the way the
// in-app browser opens an address (its redirection first, the personal centre for the user
// centre), not as a bare browser page. A text that is no web address ("95a", a file) keeps the
// plain opening, whose allow-list decides.
TEST_F(PageJumpTest, AddressesOpenThroughTheBrowsersWayIn) {
  // The hook below writes into this vector by reference, so the vector has to live until the hook
  // is taken away again.
  std::vector<std::string> redirected;
  jump::setBrowserRedirect([&redirected](const std::string& url) { redirected.push_back(url); });
  const std::string registration =
      YRKServerConfig()["UserCenterServer"].stringValue() + "/UserCenter/page/account/register?q=r&source=5";
  // The same jump gives "browser ..." in the logged-out table. With the hook set that call
  // disappears, and the address turns up in the vector instead.
  EXPECT_EQ(run(19), "yes |  | tab 0 | title 自选");
  EXPECT_EQ(run(128), "yes | op 1147 | tab 0 | title 自选");
  reset();
  EXPECT_TRUE(jump::redirectWithFuncString("https://www.yrk.example/a"));
  EXPECT_EQ(services->joinedCalls(), "");
  EXPECT_TRUE(jump::redirectWithFuncString("95a"));
  EXPECT_TRUE(jump::redirectWithFuncString("file:///etc/passwd"));
  // There is no reset between the two texts, so both calls stand in one record, in the order of
  // the jumps.
  EXPECT_EQ(services->joinedCalls(), "browser 95a; browser file:///etc/passwd");
  // The hook outlasts this test's local variables, so it is removed before the vector goes out of
  // scope. The checks above are EXPECTs, which do not leave the test early.
  jump::setBrowserRedirect(nullptr);
  // The order matters too: 19, then 128, then the text. Neither "95a" nor the file address may
  // appear here.
  EXPECT_EQ(redirected,
            (std::vector<std::string>{registration, "https://info.example/page", "https://www.yrk.example/a"}));
}

TEST_F(PageJumpTest, LinksFromWebPagesAreHonouredOnlyFromAllowListedPages) {
  // The recorder compares the whole page address with this list, so only this exact page counts as
  // allowed.
  services->allowed = {"https://www.yrk.example/news"};
  reset();
  EXPECT_FALSE(jump::_resolveDigitalTypeUrl("https://evil.example/95", 95, std::nullopt,
                                            YRKJumpOrigin::webPage("https://evil.example/page")));
  // A refused call does not even ask the user: a question would have left a "confirm" entry in the
  // record, which has to be empty.
  EXPECT_FALSE(jump::_resolveDigitalTypeUrl("https://evil.example/44", 44, "?tel=10086",
                                            YRKJumpOrigin::webPage("https://evil.example/page")));
  EXPECT_EQ(services->joinedCalls(), "");
  EXPECT_EQ(root->selectedIndex(), 0);

  // The same number 95 as in the first refusal, so the page it comes from is what makes the
  // difference.
  EXPECT_TRUE(jump::_resolveDigitalTypeUrl("https://www.yrk.example/95", 95, std::nullopt,
                                           YRKJumpOrigin::webPage("https://www.yrk.example/news")));
  EXPECT_EQ(services->joinedCalls(), "op 1183");
  EXPECT_EQ(root->selectedIndex(), 1);
}

TEST_F(PageJumpTest, DefaultAllowListIsTheConfiguredHttpsTokenHosts) {
  // The fixture's recorder answers the origin question from its own list. Dropping it makes
  // shared() give the default services, whose rule is tested here.
  YRKPageJumpServices::setShared(nullptr);
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setObject(fnd::Value::array({"www.yrk.example"}), "TokenHosts");
  auto& services = YRKPageJumpServices::shared();
  EXPECT_TRUE(services.isAllowListedOrigin("https://www.yrk.example/a"));
  EXPECT_FALSE(services.isAllowListedOrigin("http://www.yrk.example/a"));
  // The configured host is only a part of this longer host name, so a search for the text would
  // accept it; the host has to match as a whole.
  EXPECT_FALSE(services.isAllowListedOrigin("https://evil-www.yrk.example.com/a"));
  // What stands before the "@" is user information. The host of this address is evil.example.
  EXPECT_FALSE(services.isAllowListedOrigin("https://www.yrk.example@evil.example/a"));
  // The standard defaults are shared by the whole process, so the entry would otherwise still be
  // there for later tests.
  defaults.removeObjectForKey("TokenHosts");
}

// An empty record means that the value was turned down before any question was put, as with
// "10086;rm". With confirm set to false only the question is recorded and the action does not
// follow. "%26body%3Dx" stands for "&body=x", which would add a field to the mail, so that address
// is turned down as well.
TEST_F(PageJumpTest, CallsMessagesAndMailWaitForConfirmationAndCheckWhatTheyCarry) {
  struct ConfirmCase {
    int64_t number;
    const char* param;
    bool confirm;
    const char* calls;
  };
  const ConfirmCase cases[] = {
      {44, "?tel=10086", false, "confirm 是否拨打 10086？"},
      {44, "?tel=10086;rm", true, ""},
      {44, "?tel=", true, ""},
      {44, nullptr, true, ""},
      {29, "?phone=10086,10010&content=x", true, "confirm 是否发送短信给 10086,10010？; sms 10086,10010 x"},
      {29, "?phone=javascript:x", true, ""},
      {29, nullptr, false, "confirm 是否打开短信？"},
      {45, "?email=a@b.cn%26body%3Dx", true, ""},
      {45, "?email=a@b.cn", false, "confirm 是否发送邮件给 a@b.cn？"},
      {45, nullptr, true, "confirm 是否打开邮件？; mail mailto:?cc=&subject=&body="},
      {33, "?tel:10086", false, "confirm 是否打开 tel:10086？"},
      {33, "?mailto:a@b.cn", false, "confirm 是否打开 mailto:a@b.cn？"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + (c.param ? c.param : ""));
    // Set before the jump, since the recorder answers the question on the spot; reset() does not
    // touch this value.
    services->confirmAnswer = c.confirm;
    run(c.number, c.param ? std::optional<std::string>(c.param) : std::nullopt);
    EXPECT_EQ(services->joinedCalls(), c.calls);
    // Row 33 opens an https address directly in the logged-out table. With tel: or mailto: it has
    // to ask first, and after a no nothing may reach the shell.
    EXPECT_TRUE(shell->opened.empty());
  }
}

// The services' own confirmation: an alert whose "确定" alone runs the action.
class ConfirmingOnlyServices : public test::RecordingJumpServices {
 public:
  // Steps over the recorder's version, which would note the question and answer it at once, and
  // uses the real alert. The other calls are still recorded, so "tel" appears only when the action
  // has truly run.
  void confirm(const std::string& title, const std::string& message, Action onConfirm) override {
    YRKPageJumpServices::confirm(title, message, std::move(onConfirm));
  }
};

TEST_F(PageJumpTest, TheConfirmationIsAnAlertThePersonAnswers) {
  auto confirming = std::make_shared<ConfirmingOnlyServices>();
  YRKPageJumpServices::setShared(confirming);
  ui::test::Driver driver;
  // The answer is already yes while the alert is waiting: it tells that the jump was taken, not
  // that the call was made.
  EXPECT_TRUE(jump::_resolveDigitalTypeUrl(std::nullopt, 44, "?tel=10086"));
  EXPECT_TRUE(confirming->calls.empty());
  EXPECT_TRUE(driver.answerAlert("取消"));
  EXPECT_TRUE(confirming->calls.empty());
  // The first alert went away with its answer, so the jump is repeated to get another.
  EXPECT_TRUE(jump::_resolveDigitalTypeUrl(std::nullopt, 44, "?tel=10086"));
  EXPECT_TRUE(driver.answerAlert("确定"));
  EXPECT_EQ(confirming->joinedCalls(), "tel 10086");
}

TEST_F(PageJumpTest, PersonalCentreFromABrowserPageOnly) {
  // From a browser page: tab 4 and the whole URL in the personal centre.
  tabNav(0)->pushViewController(CMViewController::create<YRKCommonWebViewController>(), false);
  settle();
  // Clears what was recorded up to the pushed browser page, so that only the jump's own entry is
  // compared.
  services->calls.clear();
  EXPECT_TRUE(jump::_resolveDigitalTypeUrl("https://www.yrk.example/91?x=1", 91, "?x=1"));
  settle();
  EXPECT_EQ(services->joinedCalls(), "op 1243");
  EXPECT_EQ(root->selectedIndex(), 4);
  // The page gets the whole address with its query, not just the "?x=1" that was passed as the
  // parameter.
  EXPECT_EQ(visible(), "YRKPersonalCenterViewController{url=https://www.yrk.example/91?x=1}");
  // From the personal centre itself: refused.
  services->calls.clear();
  // Builds on the step before: the personal centre is now the visible page. A reset here would
  // turn this into another case, the refusal from the stock page that the logged-out table already
  // holds.
  EXPECT_FALSE(jump::_resolveDigitalTypeUrl("https://www.yrk.example/91", 91, std::nullopt));
  EXPECT_EQ(services->joinedCalls(), "");
}

TEST_F(PageJumpTest, JumpsThatPushAfterASwitchOrOnTheStockModule) {
  // 130 pushes on the stock module's navigation controller while the lottery module is shown.
  context().redirectLotteryTabbarVCWithIndex(0);
  settle();
  // If the lottery module were not on show, the push below would prove nothing, so the test stops
  // here.
  ASSERT_TRUE(root->isShowingLottery());
  auto stockNav = tabNav(0);
  EXPECT_TRUE(jump::redirectWithFuncId(130));
  settle();
  // The controller's own top page is read because visible() follows what is on show, and that is
  // still the lottery module.
  EXPECT_EQ(describe(stockNav->topViewController()), "NewsViewMoreController{newsNavigationIndex=1}");
  EXPECT_TRUE(root->isShowingLottery());

  // 134 pops the visible page.
  reset();
  // In the logged-out table 134 runs at the root, where there is nothing to pop. This page gives
  // it something to take away.
  tabNav(0)->pushViewController(CMViewController::create<YRKPageJumpStandInPage>("A", "A", ""), false);
  settle();
  EXPECT_TRUE(jump::redirectWithFuncId(134));
  settle();
  EXPECT_EQ(visible(), "title 自选");
}

// The account list needs accounts, entrance type 0, a synced book and a sync that answers yes. The
// last three rows change one of these conditions each and end at the entrance page. The menu book
// row opens the positions although it has no accounts and is not synced.
TEST_F(PageJumpTest, OfflineBookOpensItsPageByState) {
  struct BookCase {
    size_t accounts;
    bool menuBook;
    int64_t entranceType;
    bool synced;
    bool syncAnswer;
    const char* page;
  };
  const BookCase cases[] = {
      {0, false, 0, true, true, "OfflineEntranceController"},
      {0, true, 0, false, false, "OfflinePositionOverViewController{type=0}"},
      {2, false, 0, true, true, "OfflineAccountListViewController"},
      {2, false, 0, true, false, "OfflineEntranceController"},
      {2, false, 1, true, true, "OfflineEntranceController"},
      {2, false, 0, false, true, "OfflineEntranceController"},
  };
  for (const auto& c : cases) {
    // The answer is copied into the function, because the services keep it after this row is done.
    // The book is set before run(), whose reset leaves it alone.
    services->book = {c.accounts, c.menuBook, c.entranceType, c.synced, [answer = c.syncAnswer] { return answer; }};
    EXPECT_EQ(run(20), std::string("yes | op 20115 | tab 0 | ") + c.page);
  }
}

}  // namespace YRKProjectContext_RedirectFuncExtend_test
}  // namespace yrk
