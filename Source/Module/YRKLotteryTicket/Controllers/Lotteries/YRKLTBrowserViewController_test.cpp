// The lottery browser: which addresses are intra-module calls and their codes, the query and
// project readers, and the navigation filter (codes act half a second later and only for the
// application's own loads or https lottery pages; "33?" opens outside only lottery addresses
// after a confirmation; the recharge and payment markers reach the delegate).
#include "YRKLTBrowserViewController.h"

#include <gtest/gtest.h>

#include <thread>

#include "Foundation/Json.h"
#include "LotteryPagesTestSupport.h"
#include "UIKit/Button.h"
#include "UIKit/Toast.h"
#include "YRKLTInformationReplies.h"

namespace yrk {
namespace YRKLTBrowserViewController_test {

TEST(LotteryBrowserBridge, IntraModuleTestAndCodes) {
  // The pairs fix where a code is looked for: a query is cut off first, so "/app/50?x=1" gives
  // "/50" while "page?go=/50" gives nothing. What is left must end in a slash with one or two
  // characters after it, so "/app/150" is a plain page. The two short rows mark the lower length
  // limit: "a/b" with three characters is plain, "ab/c" with four is a call.
  const std::pair<const char*, const char*> cases[] = {
      {"https://lottery.example/app/50", "/50"},
      {"https://lottery.example/app/50?x=1", "/50"},
      {"https://lottery.example/81?https://lottery.example/b", "/81"},
      {"https://lottery.example/app/ab", "/ab"},
      {"https://lottery.example/app/5", "/5"},
      {"https://lottery.example/index.html", ""},
      {"https://lottery.example/app/", ""},
      {"https://lottery.example/page?go=/50", ""},
      {"https://lottery.example/app/150", ""},
      {"a/b", ""},
      {"ab/c", "/c"},
      {"", ""},
  };
  for (const auto& [url, code] : cases) {
    SCOPED_TRACE(url);
    EXPECT_EQ(YRKLTBrowserViewController::intraModuleCode(url), code);
    EXPECT_EQ(YRKLTBrowserViewController::testIntraModule(url), std::string(code).empty());
  }
}

// One query covers the reader's edge cases: a repeated key keeps its last value (a is "3"),
// percent escapes are decoded, a part without "=" is dropped, a second "=" ends the value ("k=v=w"
// gives "v"), and "e=" is kept as an empty string. That leaves a, b, k and e, hence the count of
// 4.
TEST(LotteryBrowserBridge, ParseQueryString) {
  const fnd::Value q = YRKLTBrowserViewController::parseQueryString("a=1&b=%E4%B8%AD&a=3&flag&k=v=w&e=");
  EXPECT_EQ(q["a"].stringValue(), "3");
  EXPECT_EQ(q["b"].stringValue(), "中");
  EXPECT_TRUE(q["flag"].isAbsent());
  EXPECT_EQ(q["k"].stringValue(), "v");
  EXPECT_TRUE(q["e"].isString());
  EXPECT_EQ(q.count(), 4u);
  EXPECT_EQ(YRKLTBrowserViewController::parseQueryString("").count(), 0u);
}

// The result has two places in each row, with an empty string for a missing part, so a caller can
// index both. The project id runs to the end of the address: with the parts swapped it comes back
// as "88&type=121", while the type stops before "&projectid". The second row has its separators
// percent-encoded and still splits.
TEST(LotteryBrowserBridge, JointPurchaseProject) {
  using V = std::vector<std::string>;
  const std::pair<const char*, V> cases[] = {
      {"https://lottery.example/69?type=121&projectid=88", V{"121", "88"}},
      {"https://lottery.example/69?type%3D5%26projectid%3D9", V{"5", "9"}},
      {"https://lottery.example/69?projectid=88", V{"", "88"}},
      {"https://lottery.example/69?type=121", V{"121", ""}},
      {"https://lottery.example/69?projectid=88&type=121", V{"121", "88&type=121"}},
  };
  for (const auto& [url, expected] : cases) {
    SCOPED_TRACE(url);
    EXPECT_EQ(YRKLTBrowserViewController::getDGHMProject(url), expected);
  }
  // The second reader gives the same pair but finds the id after "dMatchid=".
  EXPECT_EQ(YRKLTBrowserViewController::getSSZBProject("x?type=121&dMatchid=m7"), (V{"121", "m7"}));
}

class RecordingBrowserDelegate : public YRKLTBrowserDelegate {
 public:
  std::vector<std::string> finished;
  void browserFinished(const std::string& url) override { finished.push_back(url); }
};

class LotteryBrowserTest : public lottery_pages_test::LotteryPagesTest {
 protected:
  void SetUp() override {
    LotteryPagesTest::SetUp();
    // The lottery section has to be current before the push, because the page goes on whichever
    // navigation controller the context reports at that moment.
    context().switchModeWithModeType(YRKProjectContext::kModuleLottery);
    browser = CMViewController::create<YRKLTBrowserViewController>();
    browser->setBrowserDelegate(delegate);
    context().currentNavigationViewControler()->pushViewController(browser, false);
    settle();
  }
  // A navigation the page at `source` asked for ("" for the application's own load).
  bool navigate(const std::string& url, const std::string& source) {
    // The filter is called directly, so the returned value is its own answer. A source of ""
    // leaves fromDocument false, which marks the application's own load. webV() is dereferenced,
    // so the web view must exist before a test calls this.
    ui::URLRequest request;
    request.url = url;
    request.fromDocument = !source.empty();
    request.sourceUrl = source;
    return browser->webViewShouldStartLoadWithRequest(*browser->webV(), request, ui::WebNavigationType::LinkClicked);
  }

  std::shared_ptr<YRKLTBrowserViewController> browser;
  // The browser holds its delegate weakly, so the fixture has to own it. As a member initializer
  // it is made before SetUp hands it over.
  std::shared_ptr<RecordingBrowserDelegate> delegate = std::make_shared<RecordingBrowserDelegate>();
};

constexpr char kLotteryPage[] = "https://lottery.example/hall/index.html";

TEST_F(LotteryBrowserTest, CodesActHalfASecondLaterOnlyForHonouredOrigins) {
  // `loads` is the filter's immediate answer and `expected` is what is on screen after the delay.
  // A refused navigation may therefore still open a page, or leave the browser where it was.
  struct Case {
    const char* url;
    const char* source;
    bool loads;
    const char* expected;
  };
  const Case cases[] = {
      {"https://lottery.example/app/50", kLotteryPage, false, "tab 1 | present wrapped YRKLTDoubleColorBallViewConTroller +requestAllInfo"},
      {"https://lottery.example/app/50?x=1", "", false, "tab 1 | present wrapped YRKLTDoubleColorBallViewConTroller +requestAllInfo"},
      {"https://lottery.example/app/87", kLotteryPage, false, "tab 2"},
      {"https://lottery.example/app/83", kLotteryPage, false, "tab 0 | push YRKLTStarProjectViewController"},
      // From a page outside the lottery hosts, over plain http, or of unknown origin: refused,
      // nothing opens.
      {"https://lottery.example/app/50", "https://evil.example/x", false, "tab 1 | push YRKLTBrowserViewController"},
      {"https://lottery.example/app/50", "http://lottery.example/x", false, "tab 1 | push YRKLTBrowserViewController"},
      {"https://lottery.example/page?go=/50", kLotteryPage, true, "tab 1 | push YRKLTBrowserViewController"},
      {"https://lottery.example/index.html", "https://evil.example/x", true, "tab 1 | push YRKLTBrowserViewController"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + " from " + c.source);
    // An earlier row may have changed the tab or presented a page, so each row starts again with
    // the same browser pushed on the lottery section.
    reset();
    context().switchModeWithModeType(YRKProjectContext::kModuleLottery);
    context().currentNavigationViewControler()->pushViewController(browser, false);
    settle();
    EXPECT_EQ(navigate(c.url, c.source), c.loads);
    // The address is recorded for refused navigations too, so this holds in rows where `loads` is
    // false.
    EXPECT_EQ(browser->currentUrlString(), c.url);
    // 0.4 s is short of kIntraModuleDelay (0.5 s), so even an honoured code must not have acted
    // yet. The settle() after it lets the delayed call run.
    clock->advance(0.4);
    EXPECT_EQ(shown(), "tab 1 | push YRKLTBrowserViewController") << "nothing before half a second";
    settle();
    EXPECT_EQ(shown(), c.expected);
  }
}

TEST_F(LotteryBrowserTest, UnknownCodeLoadsTheNoticePage) {
  // The notice address is built from this setting, so it is set before the navigation. The
  // defaults are shared by the whole process, hence the removal at the end; the checks between are
  // EXPECTs, which do not leave the test early.
  fnd::UserDefaults::standard().setObject("https://lottery.example", "LotteryWebServer");
  EXPECT_FALSE(navigate("https://lottery.example/app/ab", kLotteryPage));
  settle();
  // "/ab" has the shape of a code, so the load is refused, but no table entry matches it. The
  // browser then goes to the server's address followed by kNoticePagePath.
  EXPECT_EQ(browser->urlString(), "https://lottery.example/util/1121tz/index.php");
  EXPECT_EQ(browser->title(), "云澄");
  fnd::UserDefaults::standard().removeObjectForKey("LotteryWebServer");
}

TEST_F(LotteryBrowserTest, OutsideAddressesAndMarkers) {
  // "33?": refused in any case; opens outside only an http(s) lottery address, confirmed.
  EXPECT_FALSE(navigate("https://lottery.example/x33?https://lottery.example/promo", kLotteryPage));
  EXPECT_EQ(services->confirmations.size(), 1u);
  EXPECT_EQ(shell->opened, (std::vector<std::string>{"https://lottery.example/promo"}));
  EXPECT_FALSE(navigate("https://lottery.example/x33?https://evil.example/", kLotteryPage));
  EXPECT_FALSE(navigate("https://lottery.example/x33?tel:123", kLotteryPage));
  // Both counts stay at 1: an address on another host and one with another scheme are turned down
  // before the person is asked.
  EXPECT_EQ(shell->opened.size(), 1u);
  EXPECT_EQ(services->confirmations.size(), 1u);

  // The recharge result reaches the delegate and loads; so does a payment marker (and the filter
  // goes on); from a page outside the lottery hosts neither is reported.
  EXPECT_TRUE(navigate("https://lottery.example/pay/ltRechargeResult?ok=1", kLotteryPage));
  EXPECT_TRUE(navigate("https://lottery.example/pay/done?mobile=138", kLotteryPage));
  EXPECT_TRUE(navigate("https://evil.example/ltRechargeResult", "https://evil.example/a"));
  EXPECT_FALSE(navigate("https://lottery.example/pay/50?mobile=138", "https://evil.example/a"));
  // Comparing the whole list also shows that the two navigations asked for by the other host added
  // nothing, although the first of them was allowed to load.
  EXPECT_EQ(delegate->finished, (std::vector<std::string>{"https://lottery.example/pay/ltRechargeResult?ok=1",
                                                          "https://lottery.example/pay/done?mobile=138"}));
}

TEST_F(LotteryBrowserTest, BackGoesToTheDelegateWhenItAnswers) {
  // This navigation only sets currentUrlString, the address that backAction passes to the
  // delegate.
  navigate("https://lottery.example/pay/step2", kLotteryPage);
  browser->backAction();
  settle();
  EXPECT_EQ(delegate->finished.back(), "https://lottery.example/pay/step2");
  EXPECT_EQ(shown(), "tab 1 | push YRKLTBrowserViewController") << "the delegate closes the page";
  // Without a delegate, backAction takes the page off the stack itself, so only the tab remains.
  browser->setBrowserDelegate(nullptr);
  browser->backAction();
  settle();
  EXPECT_EQ(shown(), "tab 1");
}

TEST_F(LotteryBrowserTest, SecondFrameAddressLoadsInThisBrowserOnlyOnce) {
  // Both calls are refused at once and acted on later. The second address holds another "/81?"
  // after its first one, so it must not be followed: the browser ends on next.html, the target of
  // the first call.
  EXPECT_FALSE(navigate("https://lottery.example/81?https://lottery.example/next.html", kLotteryPage));
  EXPECT_FALSE(navigate("https://lottery.example/81?https://a/81?https://b", kLotteryPage));
  settle();
  EXPECT_EQ(browser->currentUrlString(), "https://lottery.example/next.html");
}

// The replies of the two requests a page asks for ("/79", "/80"), as the server words them: a
// fetched-tickets answer takes the lottery section back to its root and opens a prize page (none
// fetched: the prize page; some: the prize result); a code answer with an error says its message,
// one with an empty message says nothing, and nothing opens.
TEST_F(LotteryBrowserTest, RepliesOpenThePrizePagesOrSayTheCodesError) {
  // The error and message are set by hand and only the data part is parsed. The parameter is
  // `auto`, so one lambda builds both reply types; each result converts to the base pointer in
  // Case.
  const auto reply = [](auto made, const char* error, const char* msg, const char* data) {
    made->setError(error);
    made->setErrmsg(msg);
    made->parserFromData(fnd::json::parse(data), fnd::Value::dictionary());
    return made;
  };
  struct Case {
    std::shared_ptr<YRKLTSubInterfaceBase> reply;
    const char* expected;
    std::vector<std::string> toasts;
  };
  // For the ticket replies, an error of "0" and an empty one both count as success, and
  // recordCount then chooses the page. With error "1" the ticket reply opens nothing and its
  // message is not shown, unlike that of the code reply.
  const Case cases[] = {
      {reply(std::make_shared<YRKLTInterface210SubType903>(), "0", "", R"({"recordCount":"0"})"),
       "tab 1 | present wrapped YRKLTGetPrizeController", {}},
      {reply(std::make_shared<YRKLTInterface210SubType903>(), "", "", R"({"recordCount":"2"})"),
       "tab 1 | present wrapped YRKLTPrizeResultController", {}},
      {reply(std::make_shared<YRKLTInterface210SubType903>(), "1", "查询失败", R"({"recordCount":"0"})"),
       "tab 1 | push YRKLTBrowserViewController", {}},
      {reply(std::make_shared<YRKLTInterface210SubType901>(), "1", "活动已结束", "{}"),
       "tab 1 | push YRKLTBrowserViewController", {"活动已结束"}},
      {reply(std::make_shared<YRKLTInterface210SubType901>(), "1", "", "{}"),
       "tab 1 | push YRKLTBrowserViewController", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    reset();
    context().switchModeWithModeType(YRKProjectContext::kModuleLottery);
    context().currentNavigationViewControler()->pushViewController(browser, false);
    settle();
    // The toast centre is shared and its list keeps growing, so a row compares only the texts
    // added after this count.
    const size_t toastsBefore = ui::ToastCenter::shared().shownTexts().size();
    // Replies come on the data layer's thread.
    std::thread([&] { browser->matchingSubInterResponseData(c.reply); }).join();
    // The join only ends the replying thread. View changes are queued for the main thread, so they
    // are run here before the screen is read.
    settle();
    EXPECT_EQ(shown(), c.expected);
    const auto& toasts = ui::ToastCenter::shared().shownTexts();
    EXPECT_EQ(std::vector<std::string>(toasts.begin() + std::ptrdiff_t(toastsBefore), toasts.end()), c.toasts);
  }
  // Texts left in the shared centre would otherwise still be there for tests that run later.
  ui::ToastCenter::shared().clear();
}

TEST_F(LotteryBrowserTest, RightBarTypes) {
  // 0 and 7 both stand for values without buttons, one the default and one unknown.
  const std::pair<int64_t, std::vector<int64_t>> cases[] = {{0, {}}, {1, {1, 2}}, {2, {3}}, {7, {}}};
  for (const auto& [type, tags] : cases) {
    SCOPED_TRACE(type);
    auto page = CMViewController::create<YRKLTBrowserViewController>();
    page->setRightBarType(type);
    // Asking for the view builds it, and the buttons depend on the type, so the type is set first.
    page->view();
    std::vector<int64_t> shownTags;
    for (const auto& sub : page->navigationButtonView()->subviews())
      if (std::dynamic_pointer_cast<ui::Button>(sub)) shownTags.push_back(sub->tag());
    EXPECT_EQ(shownTags, tags);
    // Hiding acts on the container, which therefore has to exist even for types that put no button
    // in it.
    page->setIsDisNavigationButton(false);
    EXPECT_TRUE(page->navigationButtonView()->isHidden());
  }
}

}  // namespace YRKLTBrowserViewController_test
}  // namespace yrk
