// URLs that open the application: which client or rule takes a URL (the dispatch order, the
// sender's claims checked against the clients' return schemes), the own grammar rule by rule,
// the checks of what other applications send, the query parsing, and the notifications and
// toasts of the outside clients' responses.

#include "YrkAppUrlHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "YRKAppContext.h"
#include "YRKOutsideClients.h"
#include "testing/PageJumpTestSupport.h"

namespace yrk {
namespace YrkAppUrlHandler_test {

// Stands in for the services the handler drives. The void overrides add one line each to calls, in
// the order they are called and with their arguments, so a test can compare a whole run as one
// text, such as "tab 0; minute 0 SH600000 1".
class RecordingUrlServices : public YrkAppUrlServices {
 public:
  void switchRootTab(int64_t index) override { calls.push_back("tab " + std::to_string(index)); }
  void showMinuteStock(int64_t origin, const std::string& code, int64_t stockType) override {
    calls.push_back("minute " + std::to_string(origin) + " " + code + " " + std::to_string(stockType));
  }
  void redirectForWebApp(const fnd::Value& params) override {
    calls.push_back("webApp type=" + params.stringFor("type") + " kind=" + params.stringFor("kind"));
  }
  void redirectLotteryTab(int64_t index) override { calls.push_back("lottery " + std::to_string(index)); }
  void setDialogSelectIndex(int64_t index) override { calls.push_back("dialog " + std::to_string(index)); }
  void showToast(const std::string& text, double seconds) override {
    // The cast drops the fraction, so a toast of 2.0 seconds is recorded with a plain 2.
    calls.push_back("toast " + text + " " + std::to_string(int(seconds)));
  }
  void clearQuoteLoginFlags() override { calls.push_back("clearQV"); }
  // The return schemes in the test URLs depend on these two values: wb123 is "wb" followed by the
  // Weibo key, and wxabc is the WeChat id as it stands. Another key gives an empty text.
  std::string setting(const std::string& key) const override {
    if (key == "WeiboAppKey") return "123";
    if (key == "WeChatAppId") return "wxabc";
    return {};
  }
  std::string ownScheme() const override { return "yrktovra"; }

  // The separator goes before each line but the first, so a run without calls gives an empty text,
  // which the cases that expect nothing compare with.
  std::string joined() const {
    std::string out;
    for (const auto& c : calls) out += (out.empty() ? "" : "; ") + c;
    return out;
  }
  std::vector<std::string> calls;
};

class UrlHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clients = std::make_shared<YRKOutsideClientsStandIn>();
    YRKOutsideClients::setShared(clients);
    services = std::make_shared<RecordingUrlServices>();
    handler = std::make_shared<YrkAppUrlHandler>(services);
    // Some notifications carry this object as their sender; the observer below recognises it by
    // identity.
    handler->setNotificationObject(sender);
    // Only these names are heard, so a notification posted under another one leaves posted
    // unchanged.
    for (const char* name : {kRechargeFinished, kSendResp, kNotifyWeixinLogined, kWeiXinPayFinishNotification, kSendWBResp}) {
      // The block captures a bare this, so the tokens are kept and TearDown removes the observers
      // before the fixture is gone.
      tokens.push_back(fnd::NotificationCenter::defaultCenter().addObserverForName(
          name, nullptr, [this](const fnd::Notification& n) {
            // A share answer becomes "sendResp from sender {BaseResp=r}". A payment notification,
            // which has another object and no dictionary, stays the bare name.
            std::string line = n.name;
            if (n.object == sender) line += " from sender";
            if (n.userInfo.isDictionary()) line += " {" + test::describeArgs(n.userInfo) + "}";
            posted.push_back(line);
          }));
    }
  }
  void TearDown() override {
    for (const auto& t : tokens) fnd::NotificationCenter::defaultCenter().removeObserver(t);
    YRKOutsideClients::setShared(nullptr);
  }

  // The clients' operations called, by name.
  std::string clientCalls() const {
    // Each recorded call is cut at its first blank, which drops the arguments. A call without a
    // blank is kept whole, because find gives npos and substr then takes everything.
    std::string out;
    for (const auto& c : clients->calls()) out += (out.empty() ? "" : "; ") + c.substr(0, c.find(' '));
    return out;
  }

  std::shared_ptr<fnd::Object> sender = std::make_shared<fnd::Object>();
  std::shared_ptr<YRKOutsideClientsStandIn> clients;
  std::shared_ptr<RecordingUrlServices> services;
  std::shared_ptr<YrkAppUrlHandler> handler;
  std::vector<std::shared_ptr<fnd::Object>> tokens;
  std::vector<std::string> posted;
};

TEST_F(UrlHandlerTest, DispatchOrder) {
  // source is the sender the URL claims, qqTakes whether the QQ client accepts the URL, and answer
  // what openURL returns. The last two are the expected calls in their order.
  struct Case {
    const char* url;
    const char* source;
    bool qqTakes;
    bool answer;
    const char* clients;
    const char* services;
  };
  // The answer does not tell whether anything happened: the widget URL causes two service calls
  // and is still answered with false, as are the other URLs that the own grammar runs.
  const Case cases[] = {
      // 2: the QQ login client first, whatever the URL.
      {"tencent101://qzapp?x=1", "com.sina.weibo", true, true, "qqCanHandleOpenURL; qqHandleOpenURL", ""},
      // 3: a widget URL of the own scheme runs the grammar before any sender is asked.
      {"yrktovra://params?WidgetType=1&WidgetCode=SH600000", "com.sina.weibo", false, false, "qqCanHandleOpenURL",
       "tab 0; minute 0 SH600000 1"},
      // 4, 5: the senders' clients, on their own return schemes.
      {"wb123://response?id=9", "com.sina.weibo", false, true, "qqCanHandleOpenURL; weiboHandleOpenURL", ""},
      {"wxabc://oauth?code=1", "com.tencent.xin", false, true, "qqCanHandleOpenURL; weChatHandleOpenURL", ""},
      // A claimed sender with a URL of another scheme is not handed to that client.
      {"yrktovra://x?viewType=Home&module=stock", "com.sina.weibo", false, false, "qqCanHandleOpenURL", "tab 0"},
      {"yrktovra://x?viewType=Home&module=stock", "com.tencent.xin", false, false, "qqCanHandleOpenURL", "tab 0"},
      {"wb123://response?id=9", "com.tencent.xin", false, false, "qqCanHandleOpenURL", ""},
      // 6, 7: Alipay by host.
      {"yrktovra://safepay/?ResultStatus=9000", "", false, true, "qqCanHandleOpenURL", ""},
      {"yrktovra://platformapi/startapp", "com.alipay.iphoneclient", false, true, "qqCanHandleOpenURL", ""},
      {"yrktovra://safepay/", "com.sina.weibo", false, true, "qqCanHandleOpenURL", ""},
      // Only under the payment return scheme (here the own one): elsewhere no payment result.
      {"evil://safepay/?ResultStatus=9000", "", false, false, "qqCanHandleOpenURL", ""},
      {"https://platformapi/startapp", "com.alipay.iphoneclient", false, false, "qqCanHandleOpenURL", ""},
      // 8: the own grammar, for an unnamed sender too; other schemes do nothing.
      {"yrktovra://params?viewType=Home&module=trade", "", false, false, "qqCanHandleOpenURL", "tab 3; clearQV"},
      {"evil://params?viewType=Home&module=trade", "", false, false, "qqCanHandleOpenURL", ""},
      {"evil://params?WidgetType=1&WidgetCode=SH600000", "", false, false, "qqCanHandleOpenURL", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + " from " + c.source);
    // All cases share one fixture, so what the previous URL recorded has to go before the next
    // one.
    clients->clearCalls();
    clients->qqTakes = c.qqTakes;
    services->calls.clear();
    YRKAppContext::sharedInstance().setAppFromOpenUrl(false);
    EXPECT_EQ(handler->openURL(c.url, c.source), c.answer);
    EXPECT_TRUE(YRKAppContext::sharedInstance().appFromOpenUrl());
    EXPECT_EQ(clientCalls(), c.clients);
    EXPECT_EQ(services->joined(), c.services);
  }
  // The older entry only asks the QQ client.
  clients->clearCalls();
  clients->qqTakes = false;
  EXPECT_FALSE(handler->handleOpenURL("yrktovra://params?viewType=Home&module=stock"));
  EXPECT_EQ(clientCalls(), "qqCanHandleOpenURL");
}

// Several queries satisfy two rules, to pin down which one wins. ltAPResult=3 with viewType=Home
// gives only "dialog 1", so the Home rule no longer runs, whereas a webApp with a bad type is
// passed over and Home still gives "tab 0".
TEST_F(UrlHandlerTest, OwnGrammarRuleByRule) {
  struct Case {
    const char* query;
    const char* expected;
  };
  // The first number after "minute" is the origin: 0 for a widget URL, 1 for viewType and @min.
  // The last is the stock type, which a widget URL takes from WidgetType (empty counts as 0) and
  // which is 1 for the other two.
  const Case cases[] = {
      {"WidgetType=&WidgetCode=more", "tab 0"},
      {"WidgetType=1&WidgetCode=S", ""},
      {"WidgetType=0&WidgetCode=SZ399001", "tab 0; minute 0 SZ399001 0"},
      {"WidgetType=&WidgetCode=SH600000", "tab 0; minute 0 SH600000 0"},
      {"WidgetCode=SH600000&viewType=Home&module=stock", "tab 0"},
      {"viewType=KLine&module=stock&code=SZ000001", "tab 0; minute 1 SZ000001 1"},
      {"viewType=minLine&module=stock&code=SH600000", "tab 0; minute 1 SH600000 1"},
      {"viewType=KLine&module=stock", ""},
      {"webApp=1&type=1&kind=2&@min=SH600000", "webApp type=1 kind=2; tab 0; minute 1 SH600000 1"},
      {"alipayResult=1&viewType=Home&module=stock", ""},
      {"ltAPResult=3&viewType=Home&module=stock", "dialog 1"},
      {"ltAPResult=0", "dialog 0"},
      {"ltRechargeResult=1&viewType=Home&module=stock", ""},
      {"viewType=Home&module=lottery", "lottery 0"},
      {"viewType=Home&module=news", ""},
      {"", ""},
      // What other applications send is checked first.
      {"WidgetType=1&WidgetCode=SH600000%27%3Balert(1)", ""},
      {"WidgetType=999&WidgetCode=SH600000", ""},
      {"WidgetType=x&WidgetCode=SH600000", ""},
      {"@min=..%2F..%2Fetc", ""},
      {"viewType=minLine&module=stock&code=%3Cscript%3E&@min=SZ000002", "tab 0; minute 1 SZ000002 1"},
      {"webApp=1&type=javascript:x&viewType=Home&module=stock", "tab 0"},
      {"webApp=1&kind=100000", ""},
      {"ltAPResult=yes&viewType=Home&module=stock", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    services->calls.clear();
    // Enters the grammar directly, past the QQ client and the senders' clients, and names no
    // sender. The query is appended as written, so the handler itself has to decode escapes such
    // as %3Cscript%3E before it checks the code.
    handler->_doOpenUrlAction(std::string("yrktovra://params?") + c.query, "");
    EXPECT_EQ(services->joined(), c.expected);
  }
}

TEST_F(UrlHandlerTest, PartnerChannelIsRecordedOnlyWhenItChecksOut) {
  auto& app = YRKAppContext::sharedInstance();
  // The context is one shared object, so these fields start from known values here and are emptied
  // again at the end of the test.
  app.setInputChannelId("");
  app.setIsFromBankApp(false);
  // %20 decodes to a blank, and the id "bank 01" is refused for it. Nothing is recorded, yet the
  // Home rule of the same URL still runs.
  handler->_doOpenUrlAction("yrktovra://p?channel=bank%2001&viewType=Home&module=stock", "");
  EXPECT_EQ(app.inputChannelId(), "");
  EXPECT_FALSE(app.isFromBankApp());
  EXPECT_EQ(services->joined(), "tab 0");

  handler->_doOpenUrlAction("yrktovra://p?channel=bank01&channelCallback=bankapp%3A%2F%2Fback&viewType=Home&module=stock", "");
  EXPECT_EQ(app.inputChannelId(), "bank01");
  EXPECT_EQ(app.inputChannelCallBack(), "bankapp://back");
  EXPECT_TRUE(app.isFromBankApp());

  // A channel without a callback empties the stored one; otherwise bank02 would keep the return
  // address of bank01.
  handler->_doOpenUrlAction("yrktovra://p?channel=bank02", "");
  EXPECT_EQ(app.inputChannelId(), "bank02");
  EXPECT_EQ(app.inputChannelCallBack(), "");
  app.setInputChannelId("");
  app.setInputChannelCallBack("");
  app.setIsFromBankApp(false);
}

TEST_F(UrlHandlerTest, QueryParsing) {
  // The later a=4 replaces a=1, b ends at its second "=" and c has no value and is dropped. The
  // invalid escape in e and the line break in f drop those pairs, while the escaped UTF-8 is
  // decoded in values and keys alike.
  fnd::Value q = YrkAppUrlHandler::parseQueryString("a=1&b=2=3&c&a=4&d=%E4%B8%AD&e=%ZZ&f=%0A&%E4%B8%AD=x");
  EXPECT_EQ(test::describeArgs(q), "a=4,b=2,d=中,中=x");
  EXPECT_EQ(YrkAppUrlHandler::parseQueryString("").count(), 0u);
}

TEST_F(UrlHandlerTest, ClientResponsesBecomeNotificationsAndToasts) {
  // weibo chooses which client delivers the response, and status is the result code it carries.
  // posted and services are the two places where the handler may react.
  struct Case {
    bool weibo;
    YRKClientResponse::Kind kind;
    int64_t status;
    const char* posted;
    const char* services;
  };
  using K = YRKClientResponse::Kind;
  // A WeChat login goes out as a notification, but a Weibo login is answered with a toast whose
  // text depends on the status: 0 reports success, -3 asks to authorise again.
  const Case cases[] = {
      {false, K::SendMessage, 0, "sendResp from sender {BaseResp=r}", ""},
      {false, K::Authorization, 0, "NotifyWeixinLogined {weixinLoginData=r}", ""},
      {false, K::Payment, 0, "kWeiXinPayFinishNotification", ""},
      {false, K::Other, 0, "", ""},
      {true, K::SendMessage, 0, "sendWBResp from sender {WBBaseResponse=r}", ""},
      {true, K::Authorization, 0, "", "toast 授权成功 2"},
      {true, K::Authorization, -3, "", "toast 授权失败，请重新授权 2"},
      {true, K::Payment, 0, "", ""},
  };
  for (const Case& c : cases) {
    posted.clear();
    services->calls.clear();
    // The short payload "r" is enough to show under which key the handler passes a response on,
    // for example BaseResp or WBBaseResponse.
    YRKClientResponse response{c.kind, c.status, fnd::Value("r")};
    if (c.weibo) {
      // The response only gets through when the URL reaches this client, so the scheme and the
      // claimed sender below have to belong together.
      clients->weiboResponses = {response};
      handler->openURL("wb123://response", "com.sina.weibo");
    } else {
      clients->weChatResponses = {response};
      handler->openURL("wxabc://response", "com.tencent.xin");
    }
    std::string got;
    for (const auto& p : posted) got += (got.empty() ? "" : "; ") + p;
    EXPECT_EQ(got, c.posted);
    EXPECT_EQ(services->joined(), c.services);
  }
}

// The kits themselves read the addresses the WeChat and Weibo applications come back with.
TEST_F(UrlHandlerTest, TheKitsTurnReturnAddressesIntoShareAnswers) {
  YRKOutsideClients::setShared(std::make_shared<YRKOutsideClientsWithLoginKits>());
  // Registration is kept by the kits and not by the fixture, so the earlier values are remembered
  // here and put back at the end.
  const std::string appId = sdk::WXApi::registeredAppId(), appKey = sdk::WeiboSDK::registeredAppKey();
  sdk::WXApi::registerApp("wxabc");
  sdk::WeiboSDK::registerApp("123");
  struct Case {
    const char* url;
    const char* source;
    bool handled;
    const char* posted;
    const char* services;
  };
  // A refusal such as errCode=-2 still counts as handled and is posted with its code, so the
  // listener and not the handler decides what it means.
  const Case cases[] = {
      {"wxabc://sendresp?errCode=0", "com.tencent.xin", true, "sendResp from sender {BaseResp={errCode = 0;}}", ""},
      {"wxabc://sendresp?errCode=-2", "com.tencent.xin", true, "sendResp from sender {BaseResp={errCode = -2;}}", ""},
      {"wb123://response?kind=share&statusCode=0", "com.sina.weibo", true,
       "sendWBResp from sender {WBBaseResponse={statusCode = 0;}}", ""},
      {"wb123://response?kind=share&statusCode=-1", "com.sina.weibo", true,
       "sendWBResp from sender {WBBaseResponse={statusCode = -1;}}", ""},
      {"wb123://response?kind=auth&statusCode=-3", "com.sina.weibo", true, "", "toast 授权失败，请重新授权 2"},
      {"wb123://response?kind=auth&statusCode=0", "com.sina.weibo", true, "", "toast 授权成功 2"},
      // Addresses the kits do not know: another application's key, another form.
      {"wb999://response?kind=share&statusCode=0", "com.sina.weibo", false, "", ""},
      {"wb123://response?statusCode=0", "com.sina.weibo", false, "", ""},
      {"wxother://sendresp?errCode=0", "com.tencent.xin", false, "", ""},
  };
  for (const Case& c : cases) {
    posted.clear();
    services->calls.clear();
    EXPECT_EQ(handler->openURL(c.url, c.source), c.handled) << c.url;
    std::string got;
    for (const auto& p : posted) got += (got.empty() ? "" : "; ") + p;
    // The record's description on one line.
    std::string flat;
    // The record prints over several indented lines. Dropping line breaks and all but one blank of
    // each run turns a "{", a new line and an indented "errCode = 0;" into "{ errCode = 0;}".
    for (char ch : got)
      if (ch != '\n' && !(ch == ' ' && !flat.empty() && flat.back() == ' ')) flat += ch;
    // Then the blank after each opening brace goes, giving "{errCode = 0;}". Each pass erases one
    // character, so the loop ends.
    for (size_t at; (at = flat.find("{ ")) != std::string::npos;) flat.erase(at + 1, 1);
    EXPECT_EQ(flat, c.posted) << c.url;
    EXPECT_EQ(services->joined(), c.services) << c.url;
  }
  // The checks above are EXPECTs, which let the test go on after a mismatch, so this is reached
  // even when a case fails.
  sdk::WXApi::registerApp(appId);
  sdk::WeiboSDK::registerApp(appKey);
}

// openURL answers true for each of these URLs, since the host alone makes them Alipay's; the
// status only decides whether a notification follows.
TEST_F(UrlHandlerTest, AlipayResultPostsRechargeFinishedOnlyFor9000) {
  struct Case {
    const char* url;
    bool posts;
  };
  const Case cases[] = {
      {"yrktovra://safepay/?resultStatus=9000&memo=&result=success", true},
      {"yrktovra://platformapi/startapp?resultStatus=9000", true},
      {"yrktovra://safepay/?resultStatus=6001", false},
      {"yrktovra://safepay/?resultStatus=", false},
      {"yrktovra://safepay/?ResultStatus=9000", false},  // the kit's key is case-sensitive
      {"yrktovra://safepay/", false},
  };
  for (const auto& c : cases) {
    posted.clear();
    EXPECT_TRUE(handler->openURL(c.url, ""));
    // The count covers the five names SetUp listens for, so 0 also shows that nothing else of them
    // was posted.
    EXPECT_EQ(posted.size(), c.posts ? 1u : 0u) << c.url;
  }
}

// What the coin recharge page listens for: the WeChat client's payment return goes out with the
// client's response as its object (the page reads the cancel from it), and the Alipay client's
// success as the recharge's notification.
TEST_F(UrlHandlerTest, PaymentPagesLearnOfTheClientsReturns) {
  std::shared_ptr<fnd::Object> heard;
  // A separate observer is needed because posted keeps only text, while this test compares the
  // object itself. It writes to a local by reference and therefore has to be removed before the
  // test returns.
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kWeiXinPayFinishNotification, nullptr, [&](const fnd::Notification& n) { heard = n.object; });
  handler->openURL("yrktovra://safepay/?resultStatus=9000", "com.alipay.iphoneclient");
  auto cancelled = std::make_shared<sdk::PayResp>();
  cancelled->errCode = sdk::kWXErrCodeUserCancel;
  // The error code is passed twice: as the status of the response, and inside the wrapped object,
  // where a page can read it.
  clients->weChatResponses = {
      YRKClientResponse{YRKClientResponse::Kind::Payment, cancelled->errCode, fnd::Value(std::static_pointer_cast<fnd::Object>(cancelled))}};
  handler->openURL("wxabc://pay/?returnKey=&ret=-2", "com.tencent.xin");
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
  // Compares pointers, so the very response the client delivered has to arrive and not an equal
  // one.
  EXPECT_EQ(heard, cancelled);
  // front() on an empty vector is undefined, so the test stops here if nothing was posted.
  ASSERT_FALSE(posted.empty());
  // The Alipay URL was opened first, so its notification comes before the WeChat payment's.
  EXPECT_EQ(posted.front(), kRechargeFinished) << "the Alipay client's success reaches the recharge page's notification";
}

}  // namespace YrkAppUrlHandler_test
}  // namespace yrk
