// The browser URL redirection, its command URLs and quick-trade commands, as tables of cases:
// what is taken and what it opens; where links may come from; tokens only to allow-listed https
// hosts.

#include "YRKCommonWebView+UrlRedirectHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Url.h"
#include "Foundation/UserDefaults.h"
#include "Media/MoviePlayerViewController.h"
#include "SDK/AccountOpeningKits.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "YRKBrowserCommandServices.h"
#include "YRKCommonWebView+BrowserCommands.h"
#include "YRKCommonWebView+QuickTrade.h"
#include "YRKCommonWebView.h"
#include "YRKCommonWebViewController.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKPageJumpStandIns.h"
#include "YRKTradeStandInPages.h"
#include "YRKUIThemeManger.h"
#include "YRKWebPageServices.h"
#include "YRKWebReq.h"
#include "testing/PageJumpTestSupport.h"
#include "testing/TradeCheckTestSupport.h"

namespace yrk {
namespace YRKCommonWebView_UrlRedirectHandler_test {

namespace rh = YRKCommonWebView_UrlRedirectHandler;
namespace trade = YRKProjectContext_TradeRedirectFunc;

// The address has no closing slash, so each case appends a path that begins with one, and SetUp
// adds the slash itself where "PayServer" needs it. Its host is one of the two in "TokenHosts",
// which is why tokens may be put into addresses built from it.
constexpr char kTrusted[] = "https://pages.quillon.test";

// Takes the place of the outside actions a redirection can start. Each override writes one short
// line into `calls`, in the order the calls arrive, and the tests compare the joined text, so
// changing the wording of a line here breaks the expected strings in the tables. Answers are given
// by the public fields, which a test sets before it asks for a decision.
class RecordingCommandServices : public YRKBrowserCommandServices {
 public:
  bool isLogin() const override { return loggedIn; }
  std::string browserToken() const override { return token; }
  // The request is recorded before anything else, so it shows in `calls` even while unanswered.
  // With `deferFetch` set the callback is parked in `pendingFetch` and the token stays as it was
  // until the test answers; otherwise the answer comes inside this very call, before it returns.
  void fetchBrowserToken(Done done) override {
    calls.push_back("fetch token");
    if (deferFetch) {
      pendingFetch = std::move(done);
      return;
    }
    answerFetch(std::move(done));
  }
  // The token is stored before `done` runs, so a callback that reads browserToken() already finds
  // the new one. An empty `fetchedToken` is reported as a failed fetch: `done` gets false.
  void answerFetch(Done done) {
    token = fetchedToken;
    if (done) done(!token.empty());
  }
  // Keeps only the latest callback and never calls it: a test plays the arrival by calling
  // `tokenArrived` itself. Nothing goes into `calls`, so waiting for a token is seen through this
  // field alone.
  void whenBrowserTokenArrives(std::function<void()> arrived) override { tokenArrived = std::move(arrived); }
  void loadInView(YRKCommonWebView&, const std::string& url) override { calls.push_back("load " + url); }
  // Records the message alone; title and button names are dropped. With `alertAnswer` at its
  // starting -1 the alert stays unanswered. From 0 upwards that button counts as pressed at once,
  // so whatever the button leads to has run before this call returns.
  void alert(const std::string&, const std::string& message, const std::string&, const std::vector<std::string>&,
             ButtonAction onButton) override {
    calls.push_back("alert " + message);
    if (alertAnswer >= 0 && onButton) onButton(alertAnswer);
  }
  void webAlert(const std::string& url) override { calls.push_back("web alert " + url); }
  void goToPlateStocks(const std::string& code, const std::string&) override { calls.push_back("plate " + code); }
  void openStockChart(ChartMode mode, const std::string& code, int64_t type) override {
    calls.push_back(std::string(mode == ChartMode::Minute ? "minute " : "kline ") + code + " " + std::to_string(type));
  }
  // Gives the same two names whichever parent is asked for, and records nothing. They come back in
  // the expected text of screens 167 and 168, so both places must change together.
  fnd::Value categoryDictWithParent(const std::string& parent) const override {
    return fnd::Value::dictionary({{"kCategoryName", parent}, {"kCategoryList", fnd::Value::array({"天新茶叶", "浙江商品"})}});
  }
  void shareArticle(const fnd::Value& article, YRKCommonWebView&) override {
    calls.push_back("share " + test::describeArgs(article));
  }
  void playVideo(YRKCommonWebView&, const std::string& url, const std::string&) override {
    calls.push_back("video " + url);
  }
  void openScanner(const ui::ViewControllerPtr&) override { calls.push_back("scanner"); }
  void collectPage(const std::string&, const std::string& url, Done done) override {
    calls.push_back("collect " + url);
    if (done) done(true);
  }
  void sendGift(const ui::ViewControllerPtr&) override { calls.push_back("gift"); }
  // The page handed in is ignored: the flag alone decides, so a payment test can turn the payment
  // page on and off without building one.
  bool isPaymentPage(const ui::ViewControllerPtr&) const override { return paymentPageShown; }
  void doHpPayment(const ui::ViewControllerPtr&, const fnd::Value& info, int64_t payType) override {
    calls.push_back("pay " + std::to_string(payType) + " " + test::describeArgs(info));
  }
  void rechargeCoins(int64_t amount) override { calls.push_back("recharge " + std::to_string(amount)); }
  void reconnectMarket() override { calls.push_back("reconnect"); }
  // The quit action given as the last argument is neither kept nor run here.
  // AccountKitsAreShownAndCanBeLeft covers leaving a kit, and takes this recorder away to do so.
  void presentAccountKit(int kit, const fnd::Value& parameters, std::function<void()>) override {
    calls.push_back("kit " + std::to_string(kit) + " " + test::describeArgs(parameters));
  }

  // Joins the lines with "; " and puts none before the first, so no calls give an empty string and
  // two give "fetch token; load ...".
  std::string joined() const {
    std::string out;
    for (const auto& c : calls) out += (out.empty() ? "" : "; ") + c;
    return out;
  }

  bool loggedIn = false;
  bool deferFetch = false;
  Done pendingFetch;
  bool paymentPageShown = false;
  int64_t alertAnswer = -1;
  std::string token, fetchedToken;
  std::function<void()> tokenArrived;
  std::vector<std::string> calls;
};

// Each test gets its own fixture object, and with it a new view and an empty recorder. The
// settings, the shared services and the class registry belong to the whole process, so what SetUp
// writes into the settings and the shared services has to be taken out again in TearDown.
class BrowserRedirectTest : public test::PageJumpFixture {
 protected:
  void SetUp() override {
    PageJumpFixture::SetUp();
    // Two hosts are listed but only the first is also the payment server below. That lets the
    // payment test tell a page that is merely on the list from one that may ask for money.
    fnd::UserDefaults::standard().setObject(fnd::Value::array({"pages.quillon.test", "other.quillon.test"}), "TokenHosts");
    fnd::UserDefaults::standard().setObject(fnd::Value(std::string(kTrusted) + "/"), "PayServer");
    commands = std::make_shared<RecordingCommandServices>();
    // The recorder is shared with the code under test, while `commands` keeps a handle on the same
    // object, so a test can change its answers and read its log at any time, even after setting
    // the shared services to null.
    YRKBrowserCommandServices::setShared(commands);
    state = std::make_unique<test::TradeCheckState>();
    registerTradeStandInPages(fnd::ClassRegistry::shared());
    registerBrowserCommandStandInPages(fnd::ClassRegistry::shared());
    // The plate link page is the market pages' own; a recording page takes its name here.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKPlateLinkViewController", "板块", "");
    // The stock order pages (also the Hong Kong broker's) live in the trade module above this
    // library: recording pages under their names.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "QVEntrustBuyController", "买入", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "WTNewStockOfNewRulesViewController", "新股", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "QVEntrustSellController", "卖出", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "QVStockListDateController", "中签", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "WTEntrustBuyController", "委托买入", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "WTEntrustSellController", "委托卖出", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "WTMarginEntrustBuyController", "买入", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "WTMarginEntrustSellController", "卖出", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "FundEntrustRG", "基金认购", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "WTOTCEntrustController", "OTC委托", "");
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "WTHKTradeEntrustController", "委托买入", "");
    // The contacts page of the text-message invitations is the invitation pages' own; likewise.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKAddSmsBuddyViewController", "添加通讯录好友", "");
    // So is the extended news page the news pages'.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "MarketExtendNewsViewController", "资讯", "");
    // And the viewer's live room the live module's.
    registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKDodEdarViewController", "直播间", "");
    // The view comes last, once the settings, the services and the page names are in place, so
    // nothing it does can meet a half-prepared fixture.
    view = YRKCommonWebView::create();
  }
  void TearDown() override {
    // Taken down roughly in reverse: the view goes first, while the services it may call are still
    // installed. The web page services are reset for every test although few of them install any,
    // and so is the broker list that only offers() writes.
    view.reset();
    YRKBrowserCommandServices::setShared(nullptr);
    YRKWebPageServices::setShared(nullptr);
    state.reset();
    fnd::UserDefaults::standard().removeObjectForKey("TokenHosts");
    fnd::UserDefaults::standard().removeObjectForKey("PayServer");
    fnd::UserDefaults::standard().removeObjectForKey(trade::kIndependentAPPInfoList);
    PageJumpFixture::TearDown();
  }

  // The view's decision on `url` for a load the application asked for.
  bool decide(const std::string& url) {
    // The request record has to be set first, because the redirection reads the view's record of
    // this URL as well as the string. The origin is passed in outright as the application's, so
    // whether a link may jump is not in question here; the tests about origins use other routes.
    view->setYrkReq(YRKWebReq(url));
    bool taken = rh::resolveRedirectUrl(url, *view, YRKJumpOrigin::application());
    // The result is already kept when this runs the waiting work to its end. Pages pushed or
    // popped by the decision are then in their final place when the caller looks at them.
    settle();
    return taken;
  }
  // Everything the URL caused, in order: outside actions, jump services, the visible page.
  std::string effects() const {
    // All the recorder's lines come first and all the jump services' lines after them, whichever
    // happened earlier. A recharge that was confirmed beforehand therefore reads "recharge 30;
    // confirm ...", which the command table turns round before comparing.
    std::string out = commands->joined();
    const std::string jumps = services->joinedCalls();
    if (!jumps.empty()) out += (out.empty() ? "" : "; ") + jumps;
    return out;
  }

  // The account is set even when `logined` is false, which gives the state "logged out, broker
  // known". The default id "7" is the id that offers() writes its entry for; another id would find
  // no functions there.
  void tradeAccount(bool logined, int32_t type, const std::string& broker = "别家证券", const std::string& id = "7") {
    state->setLogin(logined, logined ? 1 : 0);
    state->setAccount(broker, id, type);
  }
  // The broker id 7 offers these trade functions.
  static void offers(const std::vector<int>& functions) {
    // Writes a list with a single entry, for broker id 7, replacing any earlier list. With no
    // functions passed the broker is still listed but offers nothing, which is how the "not
    // offered" cases are made.
    auto common = fnd::Value::array();
    for (int f : functions) common.append(fnd::Value::dictionary({{"id", int64_t(f)}}));
    auto entry = fnd::Value::dictionary({{"id", int64_t(7)}, {"virudCommon", common}, {"virudRaise", fnd::Value::array()}});
    fnd::UserDefaults::standard().setObject(fnd::Value::dictionary({{"info", fnd::Value::array({entry})}}),
                                            trade::kIndependentAPPInfoList);
  }
  std::string quickState() const { return state->quickState(); }

  std::shared_ptr<RecordingCommandServices> commands;
  std::unique_ptr<test::TradeCheckState> state;
  std::shared_ptr<YRKCommonWebView> view;
};

// Ends right after the command marker, without "&". Each query in the tables therefore starts with
// its own "&", and an empty query tests the marker standing alone.
const std::string kCmd = std::string(kTrusted) + "/act?yrk_browser_url";

// Each case checks two things: whether the URL was taken, and what it set off. The two are
// independent, since a URL can be taken and still do nothing, as with an empty minute-chart code.
TEST_F(BrowserRedirectTest, RedirectionTable) {
  struct Case {
    std::string url;
    bool taken;
    const char* effects;
    const char* page;  // the visible page after it ("" = the tab's root)
  };
  // A path ending in "/95" is a function number and becomes operation 1183, but "95a" is not a
  // number and loads as a page. In the K-line case the code ends where a second "@kline=" begins,
  // leaving SZ000001. The 1 closing the chart lines is the type handed to the chart. A code
  // starting with "BI" goes to the plate's stock list instead of a chart. A telephone link with
  // letters in it is taken, yet nobody is even asked to confirm it.
  const Case cases[] = {
      {std::string(kTrusted) + "/list/95", true, "op 1183", ""},
      {std::string(kTrusted) + "/list/95a", false, "", ""},
      {std::string(kTrusted) + "/a?back=yrktovra://home", true, "", ""},
      {std::string(kTrusted) + "/q@min=SH600000", true, "minute SH600000 1", ""},
      {std::string(kTrusted) + "/q@min=BI0001", true, "plate BI0001", ""},
      {std::string(kTrusted) + "/q@min=", true, "", ""},
      {std::string(kTrusted) + "/q@kline=SZ000001@kline=x", true, "kline SZ000001 1", ""},
      {"tel:010-1234", true, "confirm 是否拨打 010-1234？", ""},
      {"tel:abc;rm", true, "", ""},
      {std::string(kTrusted) + "/news.html", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // All cases share one view and one set of logs, so the logs are emptied first; otherwise each
    // case would also show what the earlier ones did.
    commands->calls.clear();
    services->calls.clear();
    shell->opened.clear();
    EXPECT_EQ(decide(c.url), c.taken);
    EXPECT_EQ(effects(), c.effects);
  }
  // The telephone link opened only after the confirmation, and only the dialable one.
  EXPECT_TRUE(shell->opened.empty());
  decide("tel:010-1234");
  EXPECT_EQ(shell->opened, std::vector<std::string>{"tel:010-1234"});
  shell->opened.clear();
  EXPECT_TRUE(decide("https://itunes.example/app"));
  EXPECT_EQ(shell->opened, std::vector<std::string>{"https://itunes.example/app"});
}

TEST_F(BrowserRedirectTest, SchemeLinkReturnsTheTabToItsRoot) {
  // A second page is needed for the pop to show: the stack goes from two pages back to one. The
  // link itself is an ordinary https address that only carries the scheme in its query, which is
  // enough for it to be taken.
  tabNav(0)->pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  EXPECT_TRUE(decide("https://other.test/x?go=yrktovra://a"));
  EXPECT_EQ(tabNav(0)->viewControllers().size(), 1u);
}

TEST_F(BrowserRedirectTest, CommandGrammarAndScreens) {
  struct Case {
    std::string query;
    bool taken;
    const char* effects;
  };
  // A command without "goto" is handled like one with "goto=0". A command that names no usable
  // screen or type is not taken, while "screen=199" is taken and does nothing. A missing "kind"
  // counts as 1 for charts: SZ000001 opens with type 1, but "kind=2" passes 2. For type 2955 a
  // plate code wins over the list, and the lone "B" opens neither. Sharing takes its number from
  // "newsID", decodes "T%20x" to "T x", and does nothing when only a title is given.
  const Case cases[] = {
      {"", false, ""},
      {"&goto=0&type=1", false, ""},
      {"&goto=0&screen=199", true, ""},
      {"&goto=0&screen=138", true, ""},
      {"&type=2970&code=SH600000&kind=2", true, "minute SH600000 2"},
      {"&type=2970&screen=146", true, "list 8 {QuoteListTitle=常用商品}"},
      {"&type=2944&code=SZ000001", true, "kline SZ000001 1"},
      {"&type=2987", true, "list 10"},
      {"&type=2955&kind=3", true, "list 0 {QuoteType=3}"},
      {"&type=2955&kind=3&code=BI12", true, "plate BI12"},
      {"&type=2955&kind=3&code=B", true, ""},
      {"&type=2331&kind=4", true, "list 19 {QuoteType=4}"},
      {"&goto=1", false, ""},
      {"&goto=1&code=SH1&kind=1", true, ""},
      {"&goto=2&screen=135", false, ""},
      {"&screen=143&title=T%20x&url=https%3A%2F%2Fa&icon=i&newsID=9&kind=2", true,
       "share icon=i,kind=2,shareId=9,text=,title=T x,url=https://a"},
      {"&screen=143&title=T", true, ""},
      {"&screen=145&play=https://v/1.mp4", true, "video https://v/1.mp4"},
      {"&screen=147", true, "list 7 {kCategoryName=股指期货}"},
      {"&screen=160", true, "list 7 {kCategoryName=新加坡期货}"},
      {"&screen=167", true, "list 7 {QuoteListTitle=大宗电子,QuoteProductTitleIndex=0,kCategoryList=(\n    \"天新茶叶\",\n    \"浙江商品\"\n),kCategoryName=大宗电子}"},
      {"&screen=168", true, "list 7 {QuoteListTitle=大宗电子,QuoteProductTitleIndex=1,kCategoryList=(\n    \"天新茶叶\",\n    \"浙江商品\"\n),kCategoryName=大宗电子}"},
      {"&screen=169", true, "list 20"},
      {"&screen=170", true, "reconnect"},
      {"&screen=176", true, "scanner"},
      {"&screen=177", true, "op 20084"},
      {"&screen=178", true, "list 0 {QuoteType=29}"},
      {"&screen=179&channel_key=k&ext=e", true, "kit 1 channel_key=k,channel_seq=e,sec_name_en="},
      {"&screen=190&type=t&mobileNo=1", true, "kit 2 channel=,configUrl=,ext=,mobileNo=1,type=t"},
      // The kits are "goto" 0 commands; with "goto" 1 they are unknown screens.
      {"&goto=1&screen=179&channel_key=k", true, ""},
      {"&goto=1&screen=190&type=t", true, ""},
      {"&screen=180", true, "op 1148"},
      {"&screen=182&price=6&code=0", true, ""},
      {"&screen=187&price=30", true, "confirm 确认充值？; recharge 30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    commands->calls.clear();
    services->calls.clear();
    EXPECT_EQ(decide(kCmd + c.query), c.taken);
    std::string got = effects();
    // Confirmations are services' calls; put them before what they allowed.
    if (auto at = got.find("; confirm "); at != std::string::npos) {
      // `at` points at the "; " before the confirmation, so adding 2 drops the separator.
      // "recharge 30; confirm 确认充值？" becomes "confirm 确认充值？; recharge 30". A text that starts with
      // the confirmation has no "; " before it and stays as it is.
      std::string confirm = got.substr(at + 2);
      got = confirm + "; " + got.substr(0, at);
    }
    EXPECT_EQ(got, c.effects);
  }
}

TEST_F(BrowserRedirectTest, ScreenCommandsThatOpenPages) {
  struct Case {
    const char* query;
    const char* page;
  };
  const Case cases[] = {
      {"&screen=144&code=BK01&name=%E9%93%B6%E8%A1%8C", "YRKPlateLinkViewController{code=BK01,codeName=银行}"},
      {"&screen=173&url=https://n&title=%E6%96%B0", "MarketExtendNewsViewController{functionId=4,title=新,url=https://n}"},
      {"&screen=174", "YRKAddSmsBuddyViewController"},
      {"&screen=186&roomid=r1&accout=a", "YRKDodEdarViewController{liveInfo={resource = disc; TLSIMId = ; },roomId=r1,viewId=a,waitImage=hot_play_back_default}"},
      {"&screen=193&kind=7", "MessageDetailViewController{msgType=0}"},
      {"&screen=193&kind=0", "MessageDetailViewController{msgType=-1}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    int closes = 0;
    // The observer holds `closes` by reference, and that variable ends with the loop body. It must
    // therefore be removed within the same round, or a later notification would write to a
    // variable that is gone.
    auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
        rh::kCloseLiveNotification, nullptr, [&](const fnd::Notification&) { ++closes; });
    EXPECT_TRUE(decide(kCmd + c.query));
    fnd::NotificationCenter::defaultCenter().removeObserver(token);
    // What gets compared is the name in front of the first "{". Where a page has no arguments,
    // find returns npos and substr keeps the whole string, so plain names need no special case.
    std::string shown = visible();
    // Dictionary descriptions differ only in layout; compare the page name and arguments.
    EXPECT_EQ(shown.substr(0, shown.find('{')), std::string(c.page).substr(0, std::string(c.page).find('{')));
    // Of these commands only the live room, screen 186, asks other live pages to close, and it
    // does so once. The check finds that case by the digits "186" in the query, so a new case must
    // not contain them by chance.
    EXPECT_EQ(closes, std::string(c.query).find("186") != std::string::npos ? 1 : 0);
    // Goes back to the root before the next case, so that the page seen there is the one its own
    // command opened.
    tabNav(0)->popToRootViewController(false);
    settle();
  }
}

TEST_F(BrowserRedirectTest, TabsThemeAndLoginGatedCommands) {
  EXPECT_TRUE(decide(kCmd + "&screen=195&kind=1"));
  ASSERT_FALSE(root->marketMenuJumps().empty());
  // The menu jump arrives as the pair (0, 0) for "kind=1", and the tab with index 1 is selected
  // along with it.
  EXPECT_EQ(root->marketMenuJumps().back(), std::make_pair(int64_t(0), int64_t(0)));
  EXPECT_EQ(root->selectedIndex(), 1);
  EXPECT_TRUE(decide(kCmd + "&screen=194"));
  EXPECT_EQ(root->selectedIndex(), 4);

  auto& theme = YRKUIThemeManger::sharedInstance();
  // The starting theme is remembered instead of assumed, as it belongs to the whole process.
  // "kind=0" switches to the other theme, so two of them lead back to the start, and "kind=5" must
  // then leave it untouched. The test thus ends on the theme it began with.
  const uint64_t first = theme.themeIndex();
  decide(kCmd + "&screen=196&kind=0");
  EXPECT_NE(theme.themeIndex(), first);
  decide(kCmd + "&screen=196&kind=0");
  EXPECT_EQ(theme.themeIndex(), first);
  decide(kCmd + "&screen=196&kind=5");
  EXPECT_EQ(theme.themeIndex(), first);

  // Other tests may have left texts in the shared toast centre, so only the last `n` are read. The
  // size is unsigned: with one text and n = 2 a plain subtraction would wrap to a huge start
  // index, so the start falls back to 0.
  auto lastToasts = [](size_t n) {
    const auto& shown = ui::ToastCenter::shared().shownTexts();
    std::string out;
    for (size_t i = shown.size() > n ? shown.size() - n : 0; i < shown.size(); ++i) out += shown[i] + ";";
    return out;
  };
  decide(kCmd + "&screen=191");
  decide(kCmd + "&screen=189&url=u");
  EXPECT_EQ(lastToasts(2), "请先登录;请登陆后再试;");
  commands->loggedIn = true;
  decide(kCmd + "&screen=189&url=u");
  // The log was not cleared since the test began, so this single line also shows that the attempt
  // made while logged out collected nothing.
  EXPECT_EQ(commands->joined(), "collect u");
  EXPECT_EQ(lastToasts(1), "收藏成功;");
  ui::ToastCenter::shared().clear();
}

TEST_F(BrowserRedirectTest, PaymentsOnlyFromThePaymentServerOnThePaymentPageAndAfterConfirmation) {
  // All allow-listed; only the first is the payment server's origin.
  services->allowed = {std::string(kTrusted) + "/pay/prodiossb", "https://other.quillon.test/pay/prodiossb",
                       "https://pages.quillon.test:8443/pay/prodiossb"};
  // Differs from decide() in its origin: the request comes from a web page on the payment server
  // instead of the application, because payments are refused even to the application.
  const auto fromPayServer = [this](const std::string& url) {
    view->setYrkReq(YRKWebReq(url));
    rh::resolveRedirectUrl(url, *view, YRKJumpOrigin::webPage(std::string(kTrusted) + "/pay/prodiossb"));
    settle();
  };
  // Everything else is in order here, but the payment page is not showing. The effects stay empty,
  // so the person is not even asked to confirm.
  fromPayServer(kCmd + "&screen=182&price=6.5&code=0&kind=s1");
  EXPECT_EQ(effects(), "");
  commands->paymentPageShown = true;
  // With the page showing and the answer no, the question appears in the log but no "pay" line
  // follows it.
  services->confirmAnswer = false;
  fromPayServer(kCmd + "&screen=182&price=6.5&code=0&kind=s1");
  EXPECT_EQ(effects(), "confirm 确认支付？");
  services->confirmAnswer = true;
  services->calls.clear();
  // For screen 182 the "code" parameter picks the payment type, so "code=1" gives "pay 1". Screen
  // 185 pays with type 0 and passes its "code" on as data. Neither URL has a "kind", hence the
  // empty "subid" in both results.
  fromPayServer(kCmd + "&screen=182&price=6.5&code=1");
  fromPayServer(kCmd + "&screen=185&price=12&code=c9");
  EXPECT_EQ(commands->joined(), "pay 1 rmb=6.5,subid=; pay 0 code=c9,rmb=12,subid=");

  // Another allow-listed page, the payment server's host on another port, or the application
  // itself pays nothing.
  commands->calls.clear();
  services->calls.clear();
  // The payment page is still showing and the confirmation still answers yes, so the origin alone
  // can stop these. One page differs from the payment server in its host, the other in its port
  // only: 8443 in place of the https default 443.
  for (const char* page : {"https://other.quillon.test/pay/prodiossb", "https://pages.quillon.test:8443/pay/prodiossb"}) {
    view->setYrkReq(YRKWebReq(kCmd + "&screen=182&price=6.5&code=0&kind=s1"));
    rh::resolveRedirectUrl(kCmd + "&screen=182&price=6.5&code=0&kind=s1", *view, YRKJumpOrigin::webPage(page));
    settle();
  }
  decide(kCmd + "&screen=185&price=12&code=c9");
  EXPECT_EQ(effects(), "");
}

// Commands and function numbers are honoured only when the page holding the link is an
// allow-listed https page; the web view asks the redirection for every link it is offered.
// A link is judged by the document that asked for the navigation: the page, an embedded frame
// (which has its own origin), the address that redirected; never by a load still under way, and
// never trusted when its origin is unknown.
TEST_F(BrowserRedirectTest, LinksJumpOnlyForTheApplicationAndAllowListedDocuments) {
  // This test goes through the web view's own load decisions, which reach the redirection only
  // when it is installed. The hook is static, so it is cleared again at the end.
  rh::installRedirectHandler();
  auto* engine = view->headlessEngine();
  ASSERT_NE(engine, nullptr);
  const std::string outside = "https://outside.test/page.html";
  const std::string trusted = std::string(kTrusted) + "/page.html";
  const std::string trustedFrame = std::string(kTrusted) + "/frame.html";
  services->allowed = {trusted, trustedFrame};
  // Shows a page through the base class loader, then lets the clock run until the page is
  // committed, since the committed address is what links are judged by. The logs are cleared last
  // so that the loading itself does not count. A failed ASSERT leaves only this lambda, not the
  // test.
  auto show = [&](const std::string& page) {
    view->ui::WebView::loadHTMLString("<html><body>x</body></html>", page);
    ASSERT_TRUE(clock->advanceStepwise(2.0));
    ASSERT_EQ(view->committedRequest().url, page);
    services->calls.clear();
    commands->calls.clear();
  };
  const auto link = ui::WebNavigationType::LinkClicked;
  struct Case {
    const char* what;
    std::string page;
    // Without a value the page itself asks, in the main frame. With one, an embedded frame asks,
    // and its address decides in place of the page's, in both directions: an outside frame gains
    // nothing from a listed page around it.
    std::optional<std::string> frame;  // the embedded frame that asks, if any
    bool honoured;
  };
  const Case cases[] = {
      {"outside page", outside, std::nullopt, false},
      {"allow-listed page", trusted, std::nullopt, true},
      {"outside frame in an allow-listed page", trusted, "https://outside.test/ad.html", false},
      {"allow-listed frame in an outside page", outside, trustedFrame, true},
      {"document of unknown address in an allow-listed page", trusted, std::string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    show(c.page);
    // fireNavigation answers whether the load may go on, the reverse of "taken". An honoured
    // function number therefore gives false, and a refused one gives true because it loads as a
    // page.
    const bool mainFrame = !c.frame;
    // A function number: not taken when not honoured (it would load as a page).
    EXPECT_EQ(engine->fireNavigation(std::string(kTrusted) + "/jump/95", link, mainFrame, c.frame), !c.honoured);
    EXPECT_EQ(services->joinedCalls(), c.honoured ? "op 1183" : "");
    // A refused function number has just started loading as a page. It is stopped here so that it
    // cannot replace the shown page, which the next two links are still to be judged by.
    view->stopLoading();
    // The page's own record stays whatever its frames do.
    if (c.frame) {
      EXPECT_EQ(view->yrkReq().oUrl(), c.page);
    }
    // A command: taken either way, performed only when honoured.
    EXPECT_FALSE(engine->fireNavigation(kCmd + "&type=2987", link, mainFrame, c.frame));
    // The log still holds the line of the function number before it, so an honoured page shows
    // both operations here.
    EXPECT_EQ(services->joinedCalls(), c.honoured ? "op 1183; list 10" : "");
    // A special link opening a new browser page on a command: performed only when honoured;
    // otherwise no page opens and the command in it does nothing.
    services->calls.clear();
    // The command sits inside a special link, as the text after its "?". Honouring the link opens
    // a browser page on that inner address and does no more, so "reconnect", the effect of screen
    // 170, must not appear in the command log even then.
    const std::string special = "https://x.test/SP+1?" + kCmd + "&goto=0&screen=170";
    EXPECT_FALSE(engine->fireNavigation(special, link, mainFrame, c.frame));
    EXPECT_EQ(services->joinedCalls(), c.honoured ? "browser " + kCmd + "&goto=0&screen=170" : "");
    EXPECT_EQ(commands->joined(), "");
  }

  // A load under way lends its address to nobody: the page shown still asks.
  show(outside);
  // With automatic completion off the load stays under way: request() already names the listed
  // address while the outside page is still the one committed. The command that follows must be
  // refused, which shows that the pending address was not used.
  engine->setAutoComplete(false);
  view->ui::WebView::loadRequest(trusted);
  ASSERT_EQ(view->request().url, trusted);
  EXPECT_FALSE(engine->fireNavigation(kCmd + "&type=2987", link, true));
  EXPECT_EQ(services->joinedCalls(), "");
  view->stopLoading();
  engine->setAutoComplete(true);

  // A redirect is asked for by the address that redirected.
  for (const auto& [from, honoured] : {std::pair{outside + "?r", false}, std::pair{trusted + "?r", true}}) {
    SCOPED_TRACE(from);
    // The first address answers with a 302 whose Location is a command URL. That second step is
    // judged by the address that sent the redirect, so the same command runs for the listed
    // address and does nothing for the outside one.
    ui::URLResponse moved;
    moved.statusCode = 302;
    moved.headers["Location"] = kCmd + "&type=2987";
    engine->setPageResponse(from, moved);
    services->allowed = {trusted, trusted + "?r"};
    services->calls.clear();
    view->ui::WebView::loadRequest(from);
    ASSERT_TRUE(clock->advanceStepwise(2.0));
    EXPECT_EQ(services->joinedCalls(), honoured ? "list 10" : "");
  }

  // Outside a load decision the origin is unknown: nothing is honoured.
  services->calls.clear();
  // This view is not deciding any navigation, and the two-argument call has to work out the origin
  // from the view, so it is unknown. The two kinds of link then differ: the command is swallowed,
  // while the function number is left to load as a page.
  auto fresh = YRKCommonWebView::create();
  fresh->setYrkReq(YRKWebReq(kCmd + "&type=2987"));
  EXPECT_TRUE(rh::resolveRedirectUrl(kCmd + "&type=2987", *fresh));
  fresh->setYrkReq(YRKWebReq(std::string(kTrusted) + "/jump/95"));
  EXPECT_FALSE(rh::resolveRedirectUrl(std::string(kTrusted) + "/jump/95", *fresh));
  EXPECT_EQ(services->joinedCalls(), "");
  YRKWebPageServices::setRedirectHandler(nullptr);
}

// A link a page puts in the browser's menu loads for that page: it jumps only when the page
// that installed the menu may, wherever the link points.
TEST_F(BrowserRedirectTest, MenuLinksActForThePageThatInstalledThem) {
  rh::installRedirectHandler();
  // The dark theme: the pages load at their addresses as given.
  auto& theme = YRKUIThemeManger::sharedInstance();
  // The theme is shared by the whole process, so the index found here is put back at the end of
  // the test.
  const uint64_t startTheme = theme.themeIndex();
  theme.changeThemeWithIndex(0);
  const std::string trusted = std::string(kTrusted) + "/menu.html";
  const std::string outside = "https://outside.test/menu.html";
  services->allowed = {trusted};
  // The menu link points at the listed host in both cases. Only the page that installs the menu
  // differs, so the target address cannot be what decides.
  const std::string sms = std::string(kTrusted) + "/29?phone=10086&content=hi";
  const std::string menu = R"([{"label":"短信","link":")" + sms + R"("}])";
  // Leaves the same punctuation unescaped as JavaScript's encodeURIComponent. The bridge call
  // below applies it twice, first to each argument and then to the whole argument list, because
  // ":" separates the parts and the menu's JSON is full of colons. Encoded once, the JSON would
  // still break the outer split.
  const auto encode = [](const std::string& text) { return fnd::percentEncodeKeeping(text, "-_.!~*'()"); };
  // The bridge call YRKAppJS.call makes for callAppWithChannelAndJsonAndCallbackFunc("rtmenu", menu, "").
  const std::string bridgeCall = "yrkapp-js:YrkAppJs:" + encode("callAppWithChannel:AndJson:AndCallbackFunc:") + ":" +
                                 encode("s:" + encode("rtmenu") + ":s:" + encode(menu) + ":s:");
  struct Case {
    const char* what;
    std::string page;
    bool throughBridge;
    bool honoured;
  };
  const Case cases[] = {
      {"installed while a page off the allow-list is shown", outside, false, false},
      {"installed by an allow-listed page's bridge call", trusted, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto page = CMViewController::create<YRKCommonWebViewController>(c.page);
    // Asking for the view builds it, and with it the web view whose engine is fetched next, so
    // this has to come first. The page content is registered before settle() lets the load run.
    page->view();
    auto* engine = page->webView()->headlessEngine();
    engine->setPage(c.page, "<html><body>menu</body></html>");
    settle();
    ASSERT_EQ(page->webView()->committedRequest().url, c.page);
    if (c.throughBridge) {
      // The bridge address is a message and not a page: false means that the load was stopped
      // after the call had been read from it. It is fired from a frame other than the main one.
      EXPECT_FALSE(engine->fireNavigation(bridgeCall, ui::WebNavigationType::Other, false));
    } else {
      page->handleInvokerJSON(menu);
    }
    ASSERT_TRUE(page->dropBtn());
    services->calls.clear();
    page->handleDropBtns();
    settle();
    EXPECT_EQ(services->joinedCalls(), c.honoured ? "confirm 是否发送短信给 10086？; sms 10086 hi" : "");
    if (!c.honoured) {
      EXPECT_EQ(engine->loads().back().url, sms) << "the link loads as the page it names";
    }
  }
  theme.changeThemeWithIndex(startTheme);
  YRKWebPageServices::setRedirectHandler(nullptr);
}

// The in-app browser asks the same redirection on its hidden resolver view, for the application.
TEST_F(BrowserRedirectTest, BrowserPageOpensOnlyWhatTheRedirectionLeaves) {
  rh::installRedirectHandler();
  EXPECT_EQ(YRKCommonWebViewController::redirectWithUrl(std::string(kTrusted) + "/list/95"), nullptr);
  EXPECT_EQ(YRKCommonWebViewController::redirectWithUrl(kCmd + "&type=2987"), nullptr);
  EXPECT_EQ(services->joinedCalls(), "op 1183; list 10");
  // A new-page link is not taken on the resolver: the browser page opens it itself.
  auto page = YRKCommonWebViewController::redirectWithUrl(std::string(kTrusted) + "/n.html?YRKSPECIAL=1");
  // redirectWithUrl returns null when the redirection has dealt with the address and a page when
  // one is still to be opened. The log checked next is unchanged, so the new-page link opened
  // nothing on the side.
  EXPECT_NE(page, nullptr);
  EXPECT_EQ(services->joinedCalls(), "op 1183; list 10");
  YRKWebPageServices::setRedirectHandler(nullptr);
  settle();
}

TEST_F(BrowserRedirectTest, TokenGoesOnlyToAllowListedHttpsHostsEscaped) {
  struct Case {
    std::string url;
    std::string token;
    bool updated;
    std::string result;
  };
  // The token contains "&" and "=" on purpose. Put in as it stands, it would cut the value short
  // and add a parameter "b"; escaped, it becomes "a%26b%3Dc" and remains one value.
  const std::string t = "a&b=c";
  // Where "accessToken" and "token" are both present both are replaced, and where neither is,
  // "token" is appended. An empty token adds no parameter, but it does empty the placeholder
  // "NoToken", and that counts as a change. The last two addresses fail on the scheme and on the
  // host, and must come back exactly as they went in.
  const Case cases[] = {
      {std::string(kTrusted) + "/p?accessToken=old&x=1&token=old", t, true,
       std::string(kTrusted) + "/p?accessToken=a%26b%3Dc&x=1&token=a%26b%3Dc"},
      {std::string(kTrusted) + "/p?x=1&token=old", t, true, std::string(kTrusted) + "/p?x=1&token=a%26b%3Dc"},
      {std::string(kTrusted) + "/p?x=1", t, true, std::string(kTrusted) + "/p?x=1&token=a%26b%3Dc"},
      {std::string(kTrusted) + "/p", "", false, std::string(kTrusted) + "/p"},
      {std::string(kTrusted) + "/p?token=NoToken", "", true, std::string(kTrusted) + "/p?token="},
      {"http://pages.quillon.test/p?x=1", t, false, "http://pages.quillon.test/p?x=1"},
      {"https://outside.test/p?accessToken=old", t, false, "https://outside.test/p?accessToken=old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The function edits the address in place, so it works on a copy. Checking the text as well as
    // the result shows that a false answer really left the address alone.
    std::string url = c.url;
    EXPECT_EQ(rh::_updateTokenForUrl(url, c.token), c.updated);
    EXPECT_EQ(url, c.result);
  }
}

TEST_F(BrowserRedirectTest, SpecialJumps) {
  const std::string page = std::string(kTrusted) + "/special.html";
  // New browser page: pushed; on the resolver view not taken (the browser opens it itself).
  EXPECT_TRUE(decide(page + "?YRKSPECIAL=1"));
  // Taking the special parameter out leaves the bare "?" behind, so the opened address ends in it.
  EXPECT_EQ(services->joinedCalls(), "browser " + page + "?");
  services->calls.clear();
  // The tag is what marks a view as the resolver. It is set back to 0 right after the check
  // because the rest of the test uses the same view as an ordinary one.
  view->setTag(kYRKResolverWebViewTag);
  EXPECT_FALSE(decide(page + "?YRKSPECIAL=1"));
  view->setTag(0);
  // In place: loads the rewritten URL and lets the decision go on.
  EXPECT_FALSE(decide(page + "?YRKSPECIAL=8"));
  // One load is expected and nothing else. rfind with position 0 only tests how the text begins,
  // so the rest of the rewritten address stays open.
  ASSERT_EQ(commands->calls.size(), 1u);
  EXPECT_EQ(commands->calls[0].rfind("load " + page, 0), 0u);
  // Web alert panel; platform browser.
  commands->calls.clear();
  EXPECT_TRUE(decide(page + "?YRKSPECIAL=1024"));
  EXPECT_EQ(commands->joined().rfind("web alert " + page, 0), 0u);
  EXPECT_TRUE(decide(page + "?YRKSPECIAL=2"));
  ASSERT_EQ(shell->opened.size(), 1u);
  // Token needed while logged in: a new token, and the page loads with it.
  commands->calls.clear();
  commands->loggedIn = true;
  // Being logged in, the view goes straight to a token request and shows no login page. The fetch
  // turns this value into the current token, and since no query is left once the special parameter
  // is gone, the token becomes the first parameter: "?token=tk".
  commands->fetchedToken = "tk";
  EXPECT_TRUE(decide(page + "?YRKSPECIAL=256"));
  EXPECT_EQ(commands->joined(), "fetch token; load " + page + "?token=tk");
}

// A page that keeps nothing in the cache opens its new-page links in a browser page that keeps
// nothing either.
TEST_F(BrowserRedirectTest, NewPageLinkKeepsTheCacheSettingOfItsView) {
  const std::string page = std::string(kTrusted) + "/special.html";
  view->setUseCache(false);
  EXPECT_TRUE(decide(page + "?YRKSPECIAL=1"));
  // A real browser page is pushed here, where the other tests find a recorded "browser" line. Its
  // cache setting and its navigation controller can therefore be read from the page itself.
  auto opened = std::dynamic_pointer_cast<YRKCommonWebViewController>(context().currentVisibleViewControler());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->baseUrl(), page + "?");
  EXPECT_FALSE(opened->useCache());
  EXPECT_EQ(opened->navigationController(), tabNav(0));
}

TEST_F(BrowserRedirectTest, Function26LoggedOutLogsInAndOpensNothingElse) {
  EXPECT_TRUE(decide(std::string(kTrusted) + "/user/26"));
  auto login = std::dynamic_pointer_cast<test::RecordingLoginPage>(context().currentVisibleViewControler());
  ASSERT_NE(login, nullptr);
  login->loginSucceeded();
  settle();
  EXPECT_EQ(context().currentVisibleViewControler(), login);  // waits for the token
  // Calling an empty std::function throws, so the test stops here if the login has not begun to
  // wait for a token.
  ASSERT_TRUE(commands->tokenArrived);
  commands->token = "tk";
  commands->tokenArrived();
  settle();
  // One controller is left on the tab: the login page has gone and no other page was opened in its
  // place.
  EXPECT_EQ(tabNav(0)->viewControllers().size(), 1u);
  EXPECT_EQ(services->joinedCalls(), "");
  // A page that carries no token goes on loading.
  EXPECT_FALSE(decide(std::string(kTrusted) + "/p?accessToken=(null)"));
}

// While a token is on its way the person sees that something is loading: over the web view
// while the token request runs, over the login page while the token of a fresh login is awaited.
TEST_F(BrowserRedirectTest, WaitingForATokenShowsABusyIndicator) {
  // A view that has no indicator gives a null handle, which counts as not showing, so one lambda
  // serves the checks before, during and after the wait.
  auto showing = [](ui::View& v) {
    auto hud = ui::ProgressHUD::HUDForView(v);
    return hud && hud->isShowing();
  };
  commands->loggedIn = true;
  commands->deferFetch = true;
  commands->fetchedToken = "tk";
  const std::string page = std::string(kTrusted) + "/special.html";
  EXPECT_TRUE(decide(page + "?YRKSPECIAL=256"));
  ASSERT_TRUE(commands->pendingFetch);
  EXPECT_TRUE(showing(*view));
  // The parked callback is moved out and answered by hand, standing for the network reply. Until
  // this line the indicator has to stay up, since the request is still open.
  commands->answerFetch(std::move(commands->pendingFetch));
  settle();
  EXPECT_FALSE(showing(*view));
  EXPECT_EQ(commands->joined(), "fetch token; load " + page + "?token=tk");

  // The first half left the view logged in with the token "tk". Both are undone so that function
  // 26 goes to the login page again.
  commands->loggedIn = false;
  commands->token.clear();
  EXPECT_TRUE(decide(std::string(kTrusted) + "/user/26"));
  auto login = std::dynamic_pointer_cast<test::RecordingLoginPage>(context().currentVisibleViewControler());
  ASSERT_NE(login, nullptr);
  // Opening the login page alone must not show the indicator. It belongs to the wait that begins
  // after a successful login and ends when the token arrives.
  EXPECT_FALSE(showing(*login->view()));
  login->loginSucceeded();
  settle();
  EXPECT_TRUE(showing(*login->view()));
  ASSERT_TRUE(commands->tokenArrived);
  commands->token = "tk";
  commands->tokenArrived();
  settle();
  EXPECT_FALSE(showing(*login->view()));
  EXPECT_EQ(tabNav(0)->viewControllers().size(), 1u);
}

TEST_F(BrowserRedirectTest, QuickTradeTable) {
  struct Case {
    const char* what;
    std::string query;
    bool logined;
    int32_t type;
    const char* broker;
    std::vector<int> functions;
    // The part after " | " is the kept quick-trade state, written as code/screen, with "MQ" added
    // in the margin cases. A bare "/" means that nothing was kept, as when the broker is refused
    // before any state is stored.
    const char* expected;  // visible page or alert / tab, then the quick-trade state
  };
  // The pages receive codes without "SH" or "SZ", but a Hong Kong code keeps its letters. Type 0
  // is a normal account, 1 margin and 3 Hong Kong; type 2 opens no sell page. A new stock that the
  // broker does not offer falls back to the plain buy page, and the state then says 138 instead of
  // 141. A logged-out person is sent to tab 3 with the state kept, unless the broker lacks the
  // function.
  const Case cases[] = {
      {"buy, logged out", "&screen=138&code=SH600000", false, 0, "", {}, "tab 3 | 600000/138"},
      {"buy, affiliated", "&screen=138&code=SH600000", true, 0, "衡远证券", {}, "QVEntrustBuyController{busSellType=0,stockCode=600000} | 600000/138"},
      {"buy, other broker", "&screen=138&code=SZ000001", true, 0, "别家证券", {}, "WTEntrustBuyController{stockCode=000001} | 000001/138"},
      {"buy, Hong Kong", "&screen=138&code=HK00700", true, 3, "别家证券", {}, "WTHKTradeEntrustController{entrustDirection=0,stockCode=HK00700} | HK00700/138"},
      {"sell, margin", "&screen=139&code=SH600000", true, 1, "别家证券", {}, "WTMarginEntrustSellController{busSellType=1,stockCode=600000} | 600000/139 MQ"},
      {"sell, other type", "&screen=139&code=SH600000", true, 2, "别家证券", {}, "none | 600000/139"},
      {"OTC, logged out, offered", "&screen=137&code=X1", false, 0, "别家证券", {31500}, "tab 3 | X1/137"},
      {"OTC, normal, offered", "&screen=137&code=X1", true, 0, "别家证券", {31500}, "WTOTCEntrustController{entrustType=1302,stockCode=X1} | X1/137"},
      {"OTC, margin", "&screen=137&code=X1", true, 1, "别家证券", {31500}, "alert 该快捷交易暂只支持普通交易账户，是否登录普通交易账户？ | X1/137"},
      {"fund, normal, not offered", "&screen=140&code=F1", true, 0, "别家证券", {}, "alert 该券商暂不支持此功能 | /"},
      {"fund, logged out, no broker", "&screen=181&code=F1", false, 0, "", {}, "alert 该券商暂不支持此功能 | /"},
      {"fund initial, normal", "&screen=181&code=F1", true, 0, "别家证券", {31200}, "FundEntrustRG{stockCode=F1} | F1/181"},
      {"listed fund, normal, lacking", "&screen=142&code=F2", true, 0, "别家证券", {}, "alert 该券商暂不支持此功能 | F2/142"},
      {"listed fund, logged out, lacking", "&screen=142&code=F2", false, 0, "", {}, "alert 该券商暂不支持此功能 | /"},
      {"new stock, normal, offered", "&screen=141&code=SH732001&newcode=732001&name=%E6%96%B0&price=9", true, 0, "别家证券", {31100},
       "WTNewStockOfNewRulesViewController{stockCode=732001} | 732001/141"},
      {"new stock, normal, not offered", "&screen=141&code=SH732001", true, 0, "别家证券", {}, "WTEntrustBuyController{stockCode=732001} | 732001/138"},
      {"new stock, margin, not offered", "&screen=141&code=SH732001", true, 1, "别家证券", {}, "WTMarginEntrustBuyController{busSellType=0,stockCode=732001} | 732001/138 MQ"},
      {"new stock, Hong Kong", "&screen=141&code=SH732001", true, 3, "别家证券", {}, "alert 该快捷交易暂只支持A股交易账户，是否登录A股交易账户？ | 732001/141"},
      {"purchase query, affiliated", "&screen=183&code=SH1", true, 0, "衡远证券", {}, "QVStockListDateController{listType=8} | SH1/183"},
      {"purchase query, other", "&screen=184&code=SH1", true, 0, "别家证券", {}, "alert 该券商暂不支持此功能 | SH1/184"},
      {"purchase query, affiliated margin", "&screen=183&code=SH1", true, 1, "衡远证券", {}, "alert 该快捷交易暂只支持普通交易账户，是否登录普通交易账户？ | SH1/183"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state->reset();
    commands->calls.clear();
    // A case may end on tab 3 or leave a page on the stack, and the result below is read from
    // exactly these two, so both are put back first.
    root->switchTabBarViewCtrlWithIndex(0);
    tabNav(0)->popToRootViewController(false);
    settle();
    // A broker name without a login gives "logged out, broker known". With neither, the account is
    // cleared, so no broker is known at all and the offered functions cannot be looked up.
    if (*c.broker || c.logined) {
      tradeAccount(c.logined, c.type, c.broker);
    } else {
      state->setLogin(false, 0);
      state->clearAccount();
    }
    offers(c.functions);
    EXPECT_TRUE(decide(kCmd + "&goto=1" + c.query));
    std::string shown;
    // The sources are tried in order: an alert first, then the trade tab, then the visible page.
    // "none" means that the stack holds only its root and nothing opened.
    if (!commands->calls.empty()) {
      shown = commands->calls.back();
    } else if (root->selectedIndex() == 3) {
      shown = "tab 3";
    } else {
      shown = tabNav(0)->viewControllers().size() > 1 ? visible() : "none";
    }
    EXPECT_EQ(shown + " | " + quickState(), c.expected);
  }
  EXPECT_EQ(state->data().wtnewStockCode(), "");
}

TEST_F(BrowserRedirectTest, NewStockReturnsToThePageInTheStackAndLoginAlertLogsOut) {
  tradeAccount(true, 0);
  offers({31100});
  decide(kCmd + "&goto=1&screen=141&code=SH732001&newcode=732001&name=%E6%96%B0&price=9");
  auto& d = state->data();
  EXPECT_EQ(d.wtnewStockCode() + " " + d.wtnewStockName() + " " + d.wtnewStockPrice(), "732001 新 9");
  auto first = context().currentVisibleViewControler();
  // Covers the new stock page with another one. The next command must return to the existing page
  // instead of opening a second, which leaves two controllers: the root and that page, now holding
  // the new code.
  tabNav(0)->pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  decide(kCmd + "&goto=1&screen=141&code=SH780002");
  EXPECT_EQ(context().currentVisibleViewControler(), first);
  EXPECT_EQ(tabNav(0)->viewControllers().size(), 2u);
  EXPECT_EQ(visible(), "WTNewStockOfNewRulesViewController{stockCode=780002}");

  tradeAccount(true, 1, "衡远证券");
  // Starts from a status other than 0, so that the 0 checked below can only come from the logout.
  state->analysis().setLoginStatus(2);
  // Answers the alert with button 1 as soon as it is shown. The margin account does not fit this
  // query, and accepting the offer to log in with another account logs out the present one and
  // goes to the trade tab.
  commands->alertAnswer = 1;
  decide(kCmd + "&goto=1&screen=183&code=SH1");
  EXPECT_FALSE(state->trade().isTradeLogined());
  EXPECT_EQ(state->analysis().loginStatus(), 0);
  EXPECT_EQ(root->selectedIndex(), 3);
}

TEST_F(BrowserRedirectTest, AccountOpeningPageTakesTheWholeAddressAfterUrl) {
  // The address holds its own "&y=2" unescaped. "url" takes everything up to the end of the
  // command, so the second parameter stays part of the opened address, and any command parameter
  // placed after it would be swallowed too.
  decide(kCmd + "&goto=1&screen=136&url=https://open.test/a?x=1&y=2");
  // The page may be presented by the tab's navigation controller or by the root, and either will
  // do here.
  auto presented = tabNav(0)->presentedViewController();
  if (!presented) presented = root->presentedViewController();
  auto holder = std::dynamic_pointer_cast<ui::NavigationController>(presented);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(describe(holder->topViewController()), "JZKHViewController{url=https://open.test/a?x=1&y=2}");
}

// The US and Hong Kong market pages come up over the tab in a navigation of their own: their bar
// (back, search, refresh) is what a person leaves them by.
TEST_F(BrowserRedirectTest, TheMarketPagesComeUpInANavigationOfTheirOwn) {
  // The market sub-pages live in the market module above this library: recording pages here.
  registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YrkMarketUSAViewController", "美股", "");
  registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YrkMarketHKViewController", "港股", "");
  for (const char* screen : {"171", "172"}) {
    SCOPED_TRACE(screen);
    EXPECT_TRUE(decide(kCmd + "&goto=0&screen=" + screen));
    auto presented = tabNav(0)->presentedViewController();
    if (!presented) presented = root->presentedViewController();
    ASSERT_NE(presented, nullptr);
    auto holder = std::dynamic_pointer_cast<ui::NavigationController>(presented);
    ASSERT_NE(holder, nullptr) << "presented alone: no bar to leave by";
    ASSERT_EQ(holder->viewControllers().size(), 1u);
    EXPECT_EQ(describe(holder->topViewController()),
              std::string(screen) == "171" ? "YrkMarketUSAViewController" : "YrkMarketHKViewController");
    // Closed without animation and settled before the next market, since otherwise the second
    // round could find the first page still presented.
    holder->dismissViewController(false);
    settle();
  }
}

// What runs is what a guard checked: parameters are read by exact name, once; a name given twice
// makes the command do nothing.
TEST_F(BrowserRedirectTest, CommandParametersAreReadByExactNameAndARepeatedNameIsRefused) {
  // Both values are the same here, and the command is still refused: the repetition counts, not a
  // conflict between the values. Such a command is still taken, so it does not load as a page
  // either.
  EXPECT_TRUE(decide(kCmd + "&type=2987&type=2987"));
  EXPECT_TRUE(decide(kCmd + "&goto=1&screen=136&url=https://open.test/a&url=https://evil.test/b"));
  EXPECT_EQ(effects(), "");
  EXPECT_EQ(tabNav(0)->presentedViewController(), nullptr);

  // "curl=" is not "url=": the page is the one the "url" parameter names.
  decide(kCmd + "&goto=1&screen=136&curl=https://evil.test/x&url=https://open.test/a?x=1&y=2");
  auto presented = tabNav(0)->presentedViewController();
  if (!presented) presented = root->presentedViewController();
  auto holder = std::dynamic_pointer_cast<ui::NavigationController>(presented);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(describe(holder->topViewController()), "JZKHViewController{url=https://open.test/a?x=1&y=2}");

  // "next=" is not "ext="; a value keeps its own "=".
  commands->calls.clear();
  decide(kCmd + "&goto=0&screen=190&ext=e&next=1&configUrl=https://c.test/c?a=b");
  ASSERT_EQ(commands->calls.size(), 1u);
  EXPECT_NE(commands->calls[0].find("ext=e"), std::string::npos) << commands->calls[0];
  EXPECT_NE(commands->calls[0].find("configUrl=https://c.test/c?a=b"), std::string::npos) << commands->calls[0];
}

// The anchor's room is named for the user as the application shows them: the nickname, or the
// user name when there is none.
TEST_F(BrowserRedirectTest, AnchorRoomIsNamedForTheUserShown) {
  // Overrides just the two names, with `nick` left open so that one installed object can serve
  // both cases. TearDown takes it out of the shared services.
  class Users : public YRKWebPageServices {
   public:
    std::string userName() const override { return "u7"; }
    std::string nickName() const override { return nick; }
    std::string nick;
  };
  auto users = std::make_shared<Users>();
  YRKWebPageServices::setShared(users);
  registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKAnchorViewController", "直播", "");
  const std::pair<const char*, const char*> cases[] = {{"", "u7"}, {"小七", "小七"}};
  for (const auto& [nick, owner] : cases) {
    SCOPED_TRACE(nick);
    users->nick = nick;
    int closes = 0;
    auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
        rh::kCloseLiveNotification, nullptr, [&](const fnd::Notification&) { ++closes; });
    EXPECT_TRUE(decide(kCmd + "&screen=192"));
    fnd::NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(closes, 1);
    auto room = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(context().currentVisibleViewControler());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->pageName(), "YRKAnchorViewController");
    EXPECT_EQ(room->arguments()["liveInfo"].stringFor("OwnerName"), owner);
    // The id is the user name in both cases; a nickname changes only the owner's name shown for
    // the room.
    EXPECT_EQ(room->arguments().stringFor("viewId"), "u7");
    EXPECT_EQ(room->arguments().stringFor("waitImage"), "hot_play_back_default");
    tabNav(0)->popToRootViewController(false);
    settle();
  }
}

// The video command plays full screen over the root page of the web view's window; the player's
// "完成" ends the playback, and the page goes with it.
TEST_F(BrowserRedirectTest, VideoPlaysFullScreenUntilThePersonLeavesIt) {
  // Takes the recorder away, so that the command reaches the real player instead of leaving a
  // "video" line in the log.
  YRKBrowserCommandServices::setShared(nullptr);
  // The view is placed in the root page's view because the player comes up over the root page of
  // the window the view is in. It is made only 500 high, so a player page of 667 shows that the
  // whole screen is covered and not just the view.
  view->setFrame({0, 0, 375, 500});
  root->view()->addSubview(view);
  EXPECT_TRUE(decide(kCmd + "&screen=145&play=https://v.quillon.test/1.mp4&title=T"));
  auto page = std::dynamic_pointer_cast<media::MoviePlayerViewController>(root->presentedViewController());
  ASSERT_NE(page, nullptr);
  auto player = page->moviePlayer();
  EXPECT_EQ(player->contentURL(), "https://v.quillon.test/1.mp4");
  EXPECT_EQ(page->title(), "T");
  EXPECT_TRUE(player->isPreparedToPlay());
  EXPECT_EQ(player->controlStyle(), media::MovieControlStyle::Fullscreen);
  EXPECT_EQ(player->backgroundColor(), gfx::Color::clear());
  EXPECT_EQ(page->view()->frame(), (gfx::Rect{0, 0, 375, 667}));
  EXPECT_EQ(player->playbackState(), media::MoviePlaybackState::Playing);

  // Counted while the video is playing. One observer fewer after "完成" shows that the one listening
  // for the end of playback was removed with the page.
  const size_t observers = fnd::NotificationCenter::defaultCenter().observerCount();
  ui::test::Driver driver;
  ASSERT_TRUE(driver.tap(*page->doneButton()));
  settle();
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(player->playbackState(), media::MoviePlaybackState::Stopped);
  EXPECT_EQ(fnd::NotificationCenter::defaultCenter().observerCount(), observers - 1);
  // Without an address nothing plays.
  EXPECT_TRUE(decide(kCmd + "&screen=145&title=T"));
  EXPECT_EQ(root->presentedViewController(), nullptr);
  view->removeFromSuperview();
}

// The outside account-opening kits are shown over the current page, the first with its red
// status bar, and each can be left: the first by its own "返回", the second through the quit
// action the command gives it.
TEST_F(BrowserRedirectTest, AccountKitsAreShownAndCanBeLeft) {
  // The recorder only notes that a kit was asked for. Without it the kits' own pages are shown,
  // and their buttons can be tapped.
  YRKBrowserCommandServices::setShared(nullptr);
  int closes = 0;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      rh::kCloseLiveNotification, nullptr, [&](const fnd::Notification&) { ++closes; });
  ui::test::Driver driver;
  auto shown = [&] {
    auto page = tabNav(0)->presentedViewController();
    return page ? page : root->presentedViewController();
  };

  EXPECT_TRUE(decide(kCmd + "&goto=0&screen=179&channel_key=k&sec_name_en=hy&ext=e"));
  auto opening = std::dynamic_pointer_cast<sdk::AccountOpeningPage>(shown());
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(sdk::AccountOpeningEngine::shared().isStarted());
  // The "ext" parameter reaches this kit under the name "channel_seq"; the other two keep their
  // names.
  EXPECT_EQ(test::describeArgs(opening->parameters()), "channel_key=k,channel_seq=e,sec_name_en=hy");
  EXPECT_EQ(opening->statusBarBackgroundColor(), gfx::Color::red());
  ASSERT_TRUE(driver.tap(*opening->backButton()));
  settle();
  EXPECT_EQ(shown(), nullptr);

  EXPECT_TRUE(decide(kCmd + "&goto=0&screen=190&type=t&channel=c&ext=x&configUrl=https%3A%2F%2Fc&mobileNo=138"));
  auto entry = std::dynamic_pointer_cast<sdk::AccountEntryPage>(shown());
  ASSERT_NE(entry, nullptr);
  // The configuration address arrives still escaped, exactly as the command gave it, unlike the
  // shared address in the command table, which is decoded.
  EXPECT_EQ(entry->ext() + "|" + entry->channel() + "|" + entry->type() + "|" + entry->configUrl() + "|" + entry->mobileNo(),
            "x|c|t|https%3A%2F%2Fc|138");
  ASSERT_TRUE(driver.tap(*entry->quitButton()));
  settle();
  EXPECT_EQ(shown(), nullptr);
  // Counted over the whole test: one notification for each of the two kits, none for leaving them.
  EXPECT_EQ(closes, 2);
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST(BrowserRedirectHelpers, CodesAndJson) {
  EXPECT_EQ(rh::removeSHSZstr("SZ000001"), "000001");
  EXPECT_EQ(rh::removeSHSZstr("600000"), "600000");
  // Whatever stands before the market letters goes too, so "XXSH12" gives "12", while a code
  // without them, like "600000" above, comes back whole.
  EXPECT_EQ(rh::removeSHSZstr("XXSH12"), "12");
  EXPECT_EQ(rh::marketKindOfCode("BI0001"), 8);
  EXPECT_EQ(rh::marketKindOfCode("NY1"), 18);
  // A single letter is too short for a market prefix and gives 0, the value for an unknown kind.
  EXPECT_EQ(rh::marketKindOfCode("Q"), 0);
  // Kind 1 maps to type 2, while 9, which has no type of its own, falls back to 0.
  EXPECT_EQ(rh::messageTypeForKind(1), 2);
  EXPECT_EQ(rh::messageTypeForKind(9), 0);
  // Looks only for the quoted key, as the spacing and line breaks of the printed JSON are not
  // fixed here.
  EXPECT_NE(rh::dictionaryToJson(fnd::Value::dictionary({{"a", 1}})).find("\"a\""), std::string::npos);
}

}  // namespace YRKCommonWebView_UrlRedirectHandler_test
}  // namespace yrk
