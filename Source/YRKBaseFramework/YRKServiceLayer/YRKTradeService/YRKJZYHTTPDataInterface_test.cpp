// The broker HTTP gateway's requests and replies: the signature, the envelope, the settings that
// let a request out, the reply parsers, and the whole road through YRKTradeHttpRequest against
// the loopback gateway (which checks signatures and sessions with rules of its own).

#include "YRKJZYHTTPDataInterface.h"

#include <gtest/gtest.h>

#include <set>

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/UserDefaults.h"
#include "JzyGateway.h"
#include "MD5Encoding.h"
#include "TradeAccountModels.h"
#include "YRKAppContext.h"
#include "YRKJZYHTTPDataParse.h"
#include "YRKTradeDataManagement.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk {
namespace YRKJZYHTTPDataInterface_test {

using quillon::peers::JzyGateway;
using J = YRKJZYHTTPDataInterface;

// A user default for the test's life (the earlier value is put back).
class ScopedDefault {
 public:
  // key_ takes over the argument before previous_ is read, so the old value is looked up with key_
  // and not with the moved-from parameter. The new value is stored last, once the old one is held.
  ScopedDefault(std::string key, const fnd::Value& value)
      : key_(std::move(key)), previous_(fnd::UserDefaults::standard().objectForKey(key_)) {
    set(value);
  }
  // A nil previous_ goes through the removal branch of set(), so a setting that had no value
  // before the test has none after it.
  ~ScopedDefault() { set(previous_); }
  // May be called again in mid-test. previous_ is not touched, so however many values a test
  // tries, the destructor puts back the one found at construction.
  void set(const fnd::Value& value) {
    if (value.isNil())
      fnd::UserDefaults::standard().removeObjectForKey(key_);
    else
      fnd::UserDefaults::standard().setObject(value, key_);
  }
  // A copy would write the old value back a second time, at its own destruction, possibly in the
  // middle of a test that still relies on the new one.
  ScopedDefault(const ScopedDefault&) = delete;
  ScopedDefault& operator=(const ScopedDefault&) = delete;

 private:
  // key_ must stay declared before previous_: members are initialised in this order, and previous_
  // is read from the defaults with key_.
  std::string key_;
  fnd::Value previous_;
};

// The gateway state of the shared data manager, set for a test and put back after it.
class GatewayState {
 public:
  // data_ is bound first because the next three members are read through it. These four saved
  // values are what the destructor writes back, so a test that changes further shared state has to
  // restore that itself.
  GatewayState()
      : data_(test::quietSharedDataManagement()),
        account_(data_.tradeAccountInfo()),
        company_(data_.jzyCompanyId()),
        session_(data_.yrkTradeDataManagement().jzyLoginSession()),
        token_(YRKAppContext::sharedInstance().deviceToken()) {
    registerTradeReplyClasses();
  }
  // Runs also when an ASSERT leaves the test early, so a failed test does not hand its account or
  // session to the next one.
  ~GatewayState() {
    data_.setTradeAccountInfo(account_);
    data_.setJzyCompanyId(company_);
    data_.yrkTradeDataManagement().setJzyLoginSession(session_);
    YRKAppContext::sharedInstance().setDeviceToken(token_);
  }
  // Sets the program's own idea of being logged in and sends nothing. The builders take the common
  // entries from here, so it has to run before a request is built. The push token is left alone.
  void logIn(const std::string& account, const std::string& company, const std::string& session) {
    auto info = std::make_shared<TradeAccountInfo>();
    info->setTradeAccount(account);
    // An empty account stores a null info, the logged-out state, and not an info object with an
    // empty account name.
    data_.setTradeAccountInfo(account.empty() ? nullptr : info);
    data_.setJzyCompanyId(company);
    data_.yrkTradeDataManagement().setJzyLoginSession(session);
  }
  std::string session() const { return data_.yrkTradeDataManagement().jzyLoginSession(); }
  std::string company() const { return data_.jzyCompanyId(); }

 private:
  DLDataManagement& data_;
  std::shared_ptr<TradeAccountInfo> account_;
  std::string company_, session_, token_;
};

// The envelope holds one request, so its parameters are found under index 0 of "REQUESTS".
fnd::Value dataOf(const fnd::Value& request) { return request["params"]["REQUESTS"].at(0)["REQ_COMM_DATA"]; }
fnd::Value headerOf(const fnd::Value& request) { return request["params"]["REQUESTS"].at(0)["REQ_MSG_HDR"]; }

// Joins the keys in the dictionary's own order, without sorting: keys B then A give "B,A". The
// expected strings in the tests therefore fix the order in which a builder adds its entries, which
// is separate from the sorted order of the signature.
std::string keysOf(const fnd::Value& dict) {
  std::string out;
  for (const auto& key : dict.keys()) out += (out.empty() ? "" : ",") + key.stringValue();
  return out;
}

// The reply body as raw bytes without a terminator; the Chinese texts stay in the encoding of the
// literal.
fnd::Bytes bytes(const std::string& text) { return fnd::Bytes(text.begin(), text.end()); }

// ---- the signature ----

TEST(JZYSignature, SignedTextByTable) {
  struct Case {
    const char* name;
    fnd::Value data;
    const char* signedText;
  };
  // The constant "K" is no valid setting, but signedText uses the key it is given unchecked; the
  // 32-digit rule belongs to signKey(). In the second row REC_COUNT is the number 15 and drops out
  // although it is not empty. In the last row no pair is left, yet the "&" before "key=" stays.
  const Case cases[] = {
      {"keys in byte order, a key before its longer form",
       fnd::Value::dictionary({{"USER_ID_CLS", "2"}, {"USER_ID", "u1"}, {"COMPANY_ID", "9001"}, {"CURRENCY", "0"}}),
       "COMPANY_ID=9001&CURRENCY=0&USER_ID=u1&USER_ID_CLS=2&key=K"},
      {"empty and non-text values left out",
       fnd::Value::dictionary({{"KEY_STR", ""}, {"REC_COUNT", 15}, {"MARKET", "1"}, {"B", fnd::Value::null()}}),
       "MARKET=1&key=K"},
      {"the first key's value empty: no leading separator",
       fnd::Value::dictionary({{"A_FIRST", ""}, {"SESSION", "s"}}), "SESSION=s&key=K"},
      {"nothing signed", fnd::Value::dictionary(), "&key=K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(J::signedText(c.data, "K"), c.signedText);
    // The expected digest is made from the table's text, not from the result of signedText, so
    // signatureOf is checked independently of the call above.
    std::string upper = MD5Encoding::md5EncodingToString(c.signedText);
    // The cast to unsigned char is needed because std::toupper is undefined for a negative char.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(J::signatureOf(c.data, "K"), upper);
  }
}

// ---- the envelope ----

class JZYRequestTest : public ::testing::Test {
 protected:
  // The members are built anew for each test and destroyed in reverse order, the settings before
  // the login state. These tests read the built dictionaries and hand none to a sender, so the
  // host need not exist.
  GatewayState state;
  // All three settings are pinned, so the outcome does not depend on what the user defaults of the
  // machine hold.
  ScopedDefault server{J::kServerSetting, "https://jzy.quillon.test:9888"};
  ScopedDefault key{J::kSignKeySetting, JzyGateway::kSignKey};
  // Off, which shows that an HTTPS address needs no loopback switch. The address table turns it on
  // row by row.
  ScopedDefault plain{J::kPlainLoopbackSetting, false};
};

TEST_F(JZYRequestTest, CapitalQueryCarriesTheCommonEntriesAndItsSignature) {
  state.logIn("jzy8001", "9001", "S123");
  const fnd::Value request = J::makeRequestCapitalWithCionType(std::string("0"));
  EXPECT_EQ(request.stringFor("requesturl"), "https://jzy.quillon.test:9888/kesb_req");
  EXPECT_EQ(request["requestmethod"], fnd::Value(1));
  EXPECT_EQ(request["contenttype"], fnd::Value(1));
  EXPECT_EQ(request.stringFor("responseclass"), "YRKJZYCapitalQueryDataParse");
  // A UUID text is 32 hexadecimal digits and 4 hyphens, 36 characters. The value is new for each
  // request, so its length is checked and not its content.
  EXPECT_EQ(request.stringFor("functionid").size(), 36u);
  // The two optional entries are absent, not empty: the builder does not pass its request through
  // makeAutherionHeaderWithRequest.
  EXPECT_FALSE(request.hasKey(fnd::Value("headerfeild")));
  EXPECT_FALSE(request.hasKey(fnd::Value("timeout")));
  EXPECT_EQ(request["params"]["REQUESTS"].count(), 1u);

  const fnd::Value data = dataOf(request);
  // The service's own parameter comes first and the common entries follow in the order they are
  // added. The signed text below has the same five entries sorted by key, which puts COMPANY_ID in
  // front of CURRENCY.
  EXPECT_EQ(keysOf(data), "CURRENCY,USER_ID,COMPANY_ID,USER_ID_CLS,SESSION");
  EXPECT_EQ(J::signedText(data, JzyGateway::kSignKey),
            std::string("COMPANY_ID=9001&CURRENCY=0&SESSION=S123&USER_ID=jzy8001&USER_ID_CLS=2&key=") +
                JzyGateway::kSignKey);
  const fnd::Value header = headerOf(request);
  EXPECT_EQ(header.stringFor("SERVICE_ID"), "600120");
  // The signature is worked out again from the data as it stands in the finished request. An entry
  // added or replaced after signing would make the two differ.
  EXPECT_EQ(header.stringFor("SIGN"), J::signatureOf(data, JzyGateway::kSignKey));
  // Every leaf of the body is a text.
  for (const auto& [k, v] : data.entries()) EXPECT_TRUE(v.isString()) << k.stringValue();
}

TEST_F(JZYRequestTest, ServiceParametersByTable) {
  // Must come before the table: its requests are built while the table is initialised, and they
  // pick up the account, company and session at that moment.
  state.logIn("jzy8001", "9001", "S123");
  struct Case {
    const char* name;
    fnd::Value request;
    const char* service;
    const char* keys;  // of REQ_COMM_DATA, in order
  };
  // The checks after the loop address rows 0, 1 and 3 by index, so a new row belongs at the end.
  // In the entrust row the third argument is std::nullopt and no key appears for it, whereas
  // today's deals carry KEY_STR with an empty text.
  const Case cases[] = {
      {"login: its own set, the password, no session",
       J::makeRequestUserLoginWithAccount(std::string("a"), std::string("p"), std::string("7")), "600010",
       "COMPANY_ID,LOGIN_TYPE,USER_ID,USER_ID_CLS,USER_PWD"},
      {"today's deals: an empty paging key",
       J::makeJZYRequestTodayDealList(), "600180", "KEY_STR,USER_ID,COMPANY_ID,USER_ID_CLS,SESSION"},
      {"an absent argument is left out",
       J::makeRequestHistoryEntrustListWithBeginDate(std::string("20250101"), std::string("20250131"), std::nullopt,
                                                     std::string("15")),
       "600170", "BEGIN_DATE,END_DATE,REC_COUNT,USER_ID,COMPANY_ID,USER_ID_CLS,SESSION"},
      {"company query: its own set with the security class",
       J::makeRequestQueryCompanyWithMarketType(std::string("1"), std::string("600100"), std::string("A0")), "600300",
       "SECU_CODE,MARKET,COMPANY_ID,SECU_CLS"},
      {"bank to securities", J::makeRequestBankInWithCurrency(std::string("1"), std::string("100"), std::string("1001"),
                                                               std::string("bp"), std::string("")),
       "600210", "CURRENCY,EXT_INST,EXT_ACC_PWD,EXT_SERIAL_NO,CPTL_AMT,USER_ID,COMPANY_ID,USER_ID_CLS,SESSION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(headerOf(c.request).stringFor("SERVICE_ID"), c.service);
    EXPECT_EQ(keysOf(dataOf(c.request)), c.keys);
  }
  // The login carries the company passed as its argument, "7", and not the stored "9001": this
  // service does not take the common entries.
  EXPECT_EQ(dataOf(cases[0].request).stringFor("COMPANY_ID"), "7");
  EXPECT_FALSE(cases[3].request.hasKey(fnd::Value("responseclass")));
  EXPECT_EQ(dataOf(cases[3].request).stringFor("SECU_CLS"), "A0");
  // "KEY_STR" goes in the body but not into the signed text.
  EXPECT_EQ(J::signedText(dataOf(cases[1].request), "K").find("KEY_STR"), std::string::npos);
}

TEST_F(JZYRequestTest, BankTransfersSendTheAskedCurrency) {
  state.logIn("jzy8001", "9001", "S123");
  // The parameter is an Arg, so the same lambda can pass a text or an absent currency.
  const auto in = [](J::Arg currency) {
    return dataOf(J::makeRequestBankInWithCurrency(currency, std::string("1"), std::string("1001"), std::string("p"),
                                                   std::string("")))
        .stringFor("CURRENCY");
  };
  // The order of the last two arguments differs from the transfer in: here the serial number comes
  // before the password. All of them have the same type, so the compiler does not notice a swap.
  const auto out = [](J::Arg currency) {
    return dataOf(J::makeRequestBankOutWithCurrency(currency, std::string("1"), std::string("1001"), std::string(""),
                                                    std::string("p")))
        .stringFor("CURRENCY");
  };
  // The two directions share one rule: a given currency passes unchanged, while an absent one and
  // an empty one both become "0".
  EXPECT_EQ(in(std::string("1")), "1");
  EXPECT_EQ(out(std::string("2")), "2");
  EXPECT_EQ(in(std::nullopt), "0");
  EXPECT_EQ(out(std::string("")), "0");
}

TEST_F(JZYRequestTest, ServiceParametersYieldToTheCommonEntries) {
  state.logIn("jzy8001", "9001", "S123");
  // Calls the shared builder directly with the session flag on, because the service builders offer
  // no way to pass USER_ID or SESSION of one's own. CURRENCY has no common counterpart and is
  // there as an ordinary parameter.
  const fnd::Value request = J::makeRequestData(
      fnd::Value::dictionary({{"USER_ID", "someone"}, {"SESSION", "forged"}, {"CURRENCY", "0"}}), true, "600120", "");
  EXPECT_EQ(dataOf(request).stringFor("USER_ID"), "jzy8001");
  EXPECT_EQ(dataOf(request).stringFor("SESSION"), "S123");
  // Without a session nothing is sent under that key.
  state.logIn("jzy8001", "9001", "");
  // With an empty session the key itself is missing, which differs from sending an empty text
  // under it.
  EXPECT_FALSE(dataOf(J::makeRequestStockPosition()).hasKey(fnd::Value("SESSION")));
}

TEST_F(JZYRequestTest, TimeStampsUseThe24HourClock) {
  // 2025-03-04 14:05:09 UTC.
  const fnd::Date afternoon(1741097109.0);
  // The zone is passed in, so the expected text holds on any machine. The hour 14 tells the
  // 24-hour clock from a 12-hour one, which would write 02.
  EXPECT_EQ(J::timeStamp(afternoon, fnd::TimeZone::utc()), "20250304140509");
  // Fourteen hours earlier is 00:05:09, and midnight's hour has to be written "00", not "12" or
  // "24".
  EXPECT_EQ(J::timeStamp(fnd::Date(1741097109.0 - 14 * 3600), fnd::TimeZone::utc()), "20250304000509");

  // With the clock held, the stamp made inside the builder and the one computed after it name the
  // same second. Without it the comparison could fail when a second passes between the two.
  fnd::ScopedVirtualClock clock(1000.0, 1741097109.0);
  const std::string stamp = headerOf(J::makeRequestStockPosition()).stringFor("TIME_STAMP");
  // The builders use local time, so the expected stamp is computed in the local zone and not
  // written out. Its 14 characters are four for the year and two each for month, day, hour, minute
  // and second.
  EXPECT_EQ(stamp, J::timeStamp(fnd::Date::now(), fnd::TimeZone::local()));
  EXPECT_EQ(stamp.size(), 14u);
}

TEST_F(JZYRequestTest, EveryOrderGetsItsOwnSerialNumber) {
  state.logIn("jzy8001", "9001", "S123");
  YRKAppContext::sharedInstance().setDeviceToken("tok");
  fnd::ScopedVirtualClock clock(1000.0, 1741097109.0);
  std::set<std::string> serials;
  for (int i = 0; i < 3; ++i) {
    const fnd::Value request = J::makeRequestStockBuyOrSell(std::string("0"), std::string("3"), std::string("600100"),
                                                            std::string("10.00"), std::string("100"));
    const std::string serial = dataOf(request).stringFor("EXT_SERIAL_NO");
    // rfind with position 0 can match at the start alone, so a result of 0 means the serial begins
    // with the token and the time. The count after them is not compared with a fixed value, since
    // it runs on through the whole program run.
    EXPECT_EQ(serial.rfind("tok" + J::timeStamp(fnd::Date::now(), fnd::TimeZone::local()), 0), 0u) << serial;
    serials.insert(serial);
  }
  // Token and time are equal in the three serials, so the set reaches three entries solely through
  // the running count.
  EXPECT_EQ(serials.size(), 3u);  // all in the same second
}

TEST_F(JZYRequestTest, GatewayAddressAndSigningConstantFromSettings) {
  struct Case {
    const char* server;
    bool plainLoopback;
    const char* url;
  };
  // The first row shows that a trailing slash does not double the one in kPath. The others show
  // that the switch needs both a loopback host and the "http" scheme: it lets neither a remote
  // plain address nor an "ftp" one through.
  const Case cases[] = {
      {"https://jzy.quillon.test:9888/", false, "https://jzy.quillon.test:9888/kesb_req"},
      {"http://127.0.0.1:9888", true, "http://127.0.0.1:9888/kesb_req"},
      {"http://127.0.0.1:9888", false, ""},
      {"http://jzy.quillon.test:9888", true, ""},
      {"ftp://127.0.0.1:9888", true, ""},
      {"", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    server.set(c.server);
    plain.set(c.plainLoopback);
    EXPECT_EQ(J::gatewayUrl(), c.url);
    // With the gateway off a builder still answers a complete request whose address is "". Callers
    // get no error from the builder; the failure comes from the sender.
    EXPECT_EQ(J::makeRequestStockPosition().stringFor("requesturl"), c.url);
  }
  // The last row left the gateway off. A usable address has to be back first, or isAvailable()
  // would be false below whatever the constant is.
  server.set("https://jzy.quillon.test:9888");
  EXPECT_TRUE(J::isAvailable());
  // In turn no constant, 32 digits in upper case, and 8 digits in lower case. An upper-case
  // constant is refused, not converted, so signKey() answers "" for it.
  for (const char* bad : {"", "5F0C2A9E71D43B68A0E9C4D27B16F835", "5f0c2a9e"}) {
    key.set(bad);
    EXPECT_EQ(J::signKey(), "") << bad;
    EXPECT_FALSE(J::isAvailable()) << bad;
  }
}

// Needs no fixture, as neither call depends on the settings or on a login.
TEST(JZYRequest, TheAbstractBuilderThrows) {
  EXPECT_THROW(J::makeJZYDataRequestWithParams(fnd::Value::dictionary(), 1), std::logic_error);
  const fnd::Value request = J::makeAutherionHeaderWithRequest(fnd::Value::dictionary({{"a", 1}}));
  EXPECT_TRUE(request["headerfeild"].isDictionary());
}

// ---- the replies ----

TEST(JZYReply, SuccessAndErrorByTable) {
  struct Case {
    const char* body;
    bool error;
    const char* msgCode;
    const char* msgText;
  };
  // The code is accepted as a text or as a number, so "0" and 0 both mean success and -1 reads as
  // "-1". A reply without a code is an error but keeps its text. A boolean is no code, and where
  // no text is found either the parser supplies its own message, as it does for an empty list, a
  // wrong structure, or a body that is not JSON.
  const Case cases[] = {
      {R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"0","MSG_TEXT":"ok"},"ANS_COMM_DATA":[]}]})", false, "0", "ok"},
      {R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":0,"MSG_TEXT":"ok"},"ANS_COMM_DATA":[]}]})", false, "0", "ok"},
      {R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"-2","MSG_TEXT":"SESSION"}}]})", true, "-2", "SESSION"},
      {R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":-1,"MSG_TEXT":"忙"}}]})", true, "-1", "忙"},
      {R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"E01","MSG_TEXT":"x"}}]})", true, "E01", "x"},
      {R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_TEXT":"维护"}}]})", true, "", "维护"},
      {R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":true}}]})", true, "", "数据解析失败"},
      {R"({"ANSWERS":[]})", true, "", "数据解析失败"},
      {R"({"ANSWERS":["x"]})", true, "", "数据解析失败"},
      {R"([1,2])", true, "", "数据解析失败"},
      {"<html>busy</html>", true, "", "数据解析失败"},
      {"", true, "", "数据解析失败"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // A fresh parser for each row, so no code or text of the row before can stand in for one that
    // was not read.
    YRKJZYNormalInfoDataParse parse;
    parse.parseFromData(bytes(c.body), fnd::Value());
    EXPECT_EQ(parse.isResponseDataErrorFromData(bytes(c.body)), c.error);
    EXPECT_EQ(parse.msgCode(), c.msgCode);
    EXPECT_EQ(parse.msgText(), c.msgText);
  }
}

TEST(JZYReply, TypedRecordsOnlyFromSuccess) {
  // Two codes lie in one reply: the header's "0" says the gateway answered, the record's "-51"
  // says the transfer was refused. The checks keep them apart, msgCode() for the header and
  // resultCode() for the record, so a caller has to look at both before it reports a transfer as
  // done.
  const std::string bank =
      R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"0","MSG_TEXT":"成功"},"ANS_COMM_DATA":[)"
      R"({"MSG_CODE":"-51","MSG_TEXT":"银行密码错误","SERIAL_NO":"700001"}]}]})";
  YRKJZYBankDataParse transfer;
  transfer.parseFromData(bytes(bank), fnd::Value());
  EXPECT_FALSE(transfer.isResponseDataErrorFromData(bytes(bank)));
  EXPECT_EQ(transfer.msgCode(), "0");
  EXPECT_EQ(transfer.msgText(), "成功");
  EXPECT_EQ(transfer.resultCode(), fnd::Value("-51"));
  EXPECT_EQ(transfer.resultMessage(), fnd::Value("银行密码错误"));
  EXPECT_EQ(transfer.resultID(), fnd::Value("700001"));

  // MKT_VAL is a JSON number among texts and the header's code is a number too. The typed
  // properties keep the kind of value they were sent, so a page must be ready for either.
  const std::string capital =
      R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":0},"ANS_COMM_DATA":[)"
      R"({"ASSERT_VAL":"510000.00","AVAILABLE":"500000.00","MKT_VAL":10000,"OUTSTANDING":"-12.50"}]}]})";
  YRKJZYCapitalQueryDataParse funds;
  funds.parseFromData(bytes(capital), fnd::Value());
  EXPECT_EQ(funds.totalVal(), fnd::Value("510000.00"));
  EXPECT_EQ(funds.availableBalence(), fnd::Value("500000.00"));
  EXPECT_EQ(funds.totalBalence(), fnd::Value(10000));  // numbers stay numbers
  EXPECT_EQ(funds.totalPorfit(), fnd::Value("-12.50"));

  // An error, or a success without records, leaves the typed properties absent.
  for (const char* body : {R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"-1"},"ANS_COMM_DATA":[{"ASSERT_VAL":"1"}]}]})",
                           R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"0"},"ANS_COMM_DATA":{"ASSERT_VAL":"1"}}]})",
                           R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"0"},"ANS_COMM_DATA":[]}]})"}) {
    YRKJZYCapitalQueryDataParse p;
    p.parseFromData(bytes(body), fnd::Value());
    EXPECT_TRUE(p.totalVal().isAbsent()) << body;
  }
  YRKJZYProtocolInfoDataParse info;
  info.parseFromData(bytes(R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"0"},"ANS_COMM_DATA":[{"USER_ID":"u"}]}]})"),
                     fnd::Value());
  EXPECT_EQ(info.userId(), fnd::Value("u"));
  // The record has no company. Unlike the properties above, companyId() is a plain integer, so a
  // missing value shows as 0 and not as absent.
  EXPECT_EQ(info.companyId(), 0);
}

TEST(JZYReply, OnlyASuccessfulLoginReplacesTheSessionAndCompany) {
  GatewayState state;
  state.logIn("jzy8001", "9001", "OLD");
  // The login's company, "9002", differs from the stored "9001" on purpose. The replies below
  // bring a session but no company, so the new company can come solely from this envelope.
  const fnd::Value envelope = J::makeRequestUserLoginWithAccount(std::string("jzy8001"), std::string("p"),
                                                                 std::string("9002"))["params"];
  const auto login = [&](const std::string& body) {
    YRKJZYLoginDataParse parse;
    // The parser needs the request's envelope before it parses, since it stores the company
    // together with the session while reading a successful reply.
    parse.setRequestParams(envelope);
    parse.parseFromData(bytes(body), fnd::Value());
    return parse.session();
  };
  EXPECT_EQ(login(R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"-21","MSG_TEXT":"账号或密码错误"}}]})"), "");
  EXPECT_EQ(state.session(), "OLD");
  login("not json");
  EXPECT_EQ(state.session(), "OLD");
  // Checked after both failures, the refusal and the unreadable body: session and company must
  // stay a pair from the same login.
  EXPECT_EQ(state.company(), "9001");
  EXPECT_EQ(login(R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":0,"SESSION":"NEW"}}]})"), "NEW");
  EXPECT_EQ(state.session(), "NEW");
  EXPECT_EQ(state.company(), "9002");
}

// ---- the road through the sender to the loopback gateway ----

class JZYGatewayRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // One security the book trades: 600100 at 10.00 (limits 9.00 and 11.00).
    gateway.setPriceSource([](const std::string& code) -> std::optional<quillon::tradegateway::BookQuote> {
      // An unknown code gets no quote at all, so 600100 is the one security these tests can trade.
      if (code != "600100") return std::nullopt;
      quillon::tradegateway::BookQuote q;
      q.name = "回环测试";
      // Prices are whole cents: 1000 is 10.00, and the limits 1100 and 900 are 11.00 and 9.00. The
      // orders below at "10.00" lie inside them.
      q.last = q.prevClose = 1000;
      q.limitUp = 1100;
      q.limitDown = 900;
      return q;
    });
    // The gateway has to run before its address is stored. If it does not start, the ASSERT ends
    // the set-up and the test body is not run.
    ASSERT_TRUE(gateway.start());
    server.set(gateway.base());
    // Begins logged out. Tests that use account services set the account themselves and then log
    // in.
    state.logIn("", "", "");
  }
  void TearDown() override {
    // The sender goes first and the queues are drained next, so that no work of a request is still
    // running when the gateway stops and the members holding the settings are destroyed.
    sender.reset();
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    gateway.stop();
  }

  // reply is null when the sender hands over something other than a parser, for example a text. A
  // test that cannot rule this out has to check reply before it reads a message from it.
  struct Outcome {
    std::string kind;
    std::shared_ptr<YRKJZYHTTPDataBaseParse> reply;
    std::string text;  // a failure that is no reply
  };
  // Turns the sender's callbacks into a plain return value. If none arrives in time, the EXPECT
  // fails and the kind stays "", which matches neither "success" nor "failure" in the caller's
  // check.
  Outcome send(const fnd::Value& request) {
    // Outcome and flag are shared with the callbacks. One that comes after the wait has given up
    // then still writes to live memory and not to the frame of a function that has returned.
    auto done = std::make_shared<Outcome>();
    auto finished = std::make_shared<bool>(false);
    // Builds one callback for each kind. The pointer kept in it stays valid because both kinds are
    // string literals.
    auto take = [done, finished](const char* kind) {
      return [done, finished, kind](const fnd::Value& v) {
        done->kind = kind;
        done->reply = v.objectAs<YRKJZYHTTPDataBaseParse>();
        done->text = v.isString() ? v.str() : "";
        *finished = true;
      };
    };
    sender->sendTradeRequest(request, nullptr, take("success"), take("failure"));
    EXPECT_TRUE(test::waitUntil([finished] { return *finished; }));
    return *done;
  }
  // Sends a real login to the gateway, unlike state.logIn, which changes just the local state. The
  // password is a parameter so that a test can send a wrong one.
  Outcome logIn(const char* password = JzyGateway::kPassword) {
    return send(J::makeRequestUserLoginWithAccount(std::string(JzyGateway::kAccount), std::string(password),
                                                   std::string(JzyGateway::kCompanyId)));
  }

  GatewayState state;
  JzyGateway gateway;
  // Starts without an address, as the gateway's is taken after its start in SetUp. The member
  // exists from the beginning so that the earlier setting is saved and restored.
  ScopedDefault server{J::kServerSetting, fnd::Value()};
  ScopedDefault key{J::kSignKeySetting, JzyGateway::kSignKey};
  ScopedDefault plain{J::kPlainLoopbackSetting, true};
  std::shared_ptr<YRKTradeHttpRequest> sender = YRKTradeDataRequest::create<YRKTradeHttpRequest>();
};

TEST_F(JZYGatewayRoad, LoginThenAccountServicesWithTheGatewaysSession) {
  // Capturing starts before the login, so the request that carries the password is covered by the
  // check at the end.
  test::LogCapture log;
  // The program logs the account in before it asks the gateway (the account services read it).
  state.logIn(JzyGateway::kAccount, "", "");
  Outcome login = logIn();
  ASSERT_EQ(login.kind, "success");
  const std::string session = gateway.sessionOf(JzyGateway::kAccount);
  ASSERT_FALSE(session.empty());
  // The parser stored the session the gateway issued, and the builders below read it from there.
  // No step of the test copies it over.
  EXPECT_EQ(state.session(), session);
  EXPECT_EQ(state.company(), JzyGateway::kCompanyId);

  Outcome capital = send(J::makeRequestCapitalWithCionType(std::string("0")));
  ASSERT_EQ(capital.kind, "success") << (capital.reply ? capital.reply->msgText() : capital.text);
  auto funds = std::dynamic_pointer_cast<YRKJZYCapitalQueryDataParse>(capital.reply);
  ASSERT_TRUE(funds);
  EXPECT_EQ(funds->availableBalence(), fnd::Value("500000.00"));  // the book's opening money
  EXPECT_TRUE(funds->totalPorfit().isString());

  Outcome positions = send(J::makeRequestStockPosition());
  ASSERT_EQ(positions.kind, "success");
  ASSERT_EQ(positions.reply->ansData().count(), 1u);
  EXPECT_EQ(positions.reply->ansData().at(0).stringFor("SECU_CODE"), "600100");
  EXPECT_EQ(positions.reply->ansData().at(0).stringFor("SHARE_QTY"), "1000");
  // Counted over the login and both queries: the gateway works out each signature by itself, so
  // zero means both sides agree on the order and on the values left out.
  EXPECT_EQ(gateway.signatureFailures(), 0u);

  // Another login elsewhere makes this session stale: the pages get "SESSION".
  state.logIn(JzyGateway::kAccount, JzyGateway::kCompanyId, "stale");
  Outcome stale = send(J::makeRequestStockPosition());
  EXPECT_EQ(stale.kind, "failure");
  EXPECT_EQ(stale.reply->msgText(), "SESSION");

  // Passwords, sessions and reply bodies stay out of the log.
  const std::string logged = log.text();
  // The amount stands for the reply bodies: it was in the capital reply above, so it would appear
  // if a body were logged.
  for (const std::string& secret : {std::string(JzyGateway::kPassword), session, std::string("500000.00")})
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

TEST_F(JZYGatewayRoad, RefusedLoginKeepsTheStoredSession) {
  state.logIn(JzyGateway::kAccount, JzyGateway::kCompanyId, "EARLIER");
  Outcome refused = logIn("000000");
  EXPECT_EQ(refused.kind, "failure");
  EXPECT_EQ(refused.reply->msgText(), "账号或密码错误");
  EXPECT_EQ(state.session(), "EARLIER");
}

TEST_F(JZYGatewayRoad, BankTransfersMoveTheAskedCurrency) {
  state.logIn(JzyGateway::kAccount, "", "");
  ASSERT_EQ(logIn().kind, "success");
  // Balances are read in cents for currency "1", the one the transfers name, so "250.50" must show
  // as a change of 25050. A transfer booked under another currency would leave both figures as
  // they are.
  const int64_t cash = gateway.cashCents(JzyGateway::kAccount, "1");
  const int64_t bank = gateway.bankCents(JzyGateway::kAccount, "1");
  auto bankIn = [&](const std::string& password, const std::string& serial) {
    return send(J::makeRequestBankInWithCurrency(std::string("1"), std::string("250.50"),
                                                 std::string(JzyGateway::kBankId), password, serial));
  };
  // The password only as the kit's level-6 text: the plain one is a wrong one.
  Outcome plainText = bankIn(JzyGateway::kBankPassword, "20251231100000");
  ASSERT_EQ(plainText.kind, "success");
  EXPECT_EQ(std::dynamic_pointer_cast<YRKJZYBankDataParse>(plainText.reply)->resultMessage(), fnd::Value("银行密码错误"));
  EXPECT_EQ(gateway.cashCents(JzyGateway::kAccount, "1"), cash);

  // Uses the serial number of the refused attempt again and goes through, so a refusal does not
  // use the number up.
  Outcome in = bankIn(JzyGateway::encodedPassword(JzyGateway::kBankPassword), "20251231100000");
  ASSERT_EQ(in.kind, "success");
  auto transfer = std::dynamic_pointer_cast<YRKJZYBankDataParse>(in.reply);
  ASSERT_TRUE(transfer);
  EXPECT_EQ(transfer->resultCode(), fnd::Value("0"));
  EXPECT_FALSE(transfer->resultID().stringValue().empty());
  EXPECT_EQ(gateway.cashCents(JzyGateway::kAccount, "1"), cash + 25050);
  EXPECT_EQ(gateway.bankCents(JzyGateway::kAccount, "1"), bank - 25050);
  // The same serial number again is the same transfer: its number, and the money moved once.
  Outcome again = bankIn(JzyGateway::encodedPassword(JzyGateway::kBankPassword), "20251231100000");
  ASSERT_EQ(again.kind, "success");
  EXPECT_EQ(std::dynamic_pointer_cast<YRKJZYBankDataParse>(again.reply)->resultID(), transfer->resultID());
  EXPECT_EQ(gateway.cashCents(JzyGateway::kAccount, "1"), cash + 25050);
  // The records name the transfer's kind and state by the gateway's codes.
  Outcome listed = send(J::makeRequestBankSearchWithCionType(std::string("1"), std::string(JzyGateway::kBankId),
                                                             std::string("")));
  ASSERT_EQ(listed.kind, "success");
  // One record after three attempts: neither the refused transfer nor the repeated one is listed.
  ASSERT_EQ(listed.reply->ansData().count(), 1u);
  EXPECT_EQ(listed.reply->ansData().at(0).stringFor("BIZ_CODE"), "1000");
  EXPECT_EQ(listed.reply->ansData().at(0).stringFor("STATUS"), "2");
  EXPECT_EQ(listed.reply->ansData().at(0).stringFor("CPTL_AMT"), "250.50");

  // A refused transfer comes with its own code in a successful answer, and moves nothing.
  gateway.setNumericCodes(true);
  Outcome wrong = send(J::makeRequestBankInWithCurrency(std::string("1"), std::string("1"),
                                                        std::string(JzyGateway::kBankId),
                                                        JzyGateway::encodedPassword("999999"), std::string("")));
  ASSERT_EQ(wrong.kind, "success");
  transfer = std::dynamic_pointer_cast<YRKJZYBankDataParse>(wrong.reply);
  EXPECT_EQ(transfer->msgCodeValue(), fnd::Value(0));
  EXPECT_EQ(transfer->resultCode(), fnd::Value(-51));
  EXPECT_EQ(transfer->resultMessage(), fnd::Value("银行密码错误"));
  EXPECT_EQ(gateway.cashCents(JzyGateway::kAccount, "1"), cash + 25050);

  Outcome balance = send(J::makeRequestBankBalancesWithBankID(std::string(JzyGateway::kBankId), std::string("1")));
  auto balances = std::dynamic_pointer_cast<YRKJZYBankBalancesDataParse>(balance.reply);
  ASSERT_TRUE(balances);
  // The one completed transfer took 250.50 from the bank side, so 4749.50 means it opened at
  // 5000.00.
  EXPECT_EQ(balances->bankBalances(), fnd::Value("4749.50"));
  EXPECT_EQ(balances->cionType(), fnd::Value("1"));
}

TEST_F(JZYGatewayRoad, OrdersWithinOneSecondAreAllTaken) {
  state.logIn(JzyGateway::kAccount, "", "");
  ASSERT_EQ(logIn().kind, "success");
  fnd::ScopedVirtualClock clock;  // time stands still: every order is built in the same second
  std::set<std::string> orders;
  for (int i = 0; i < 2; ++i) {
    // Selling needs no money, and the two orders of 100 fit into the 1000 shares the account opens
    // with.
    Outcome sold = send(J::makeRequestStockBuyOrSell(std::string("0S"), std::string("1"), std::string("600100"),
                                                     std::string("10.00"), std::string("100")));
    ASSERT_EQ(sold.kind, "success") << sold.reply->msgText();
    orders.insert(sold.reply->ansData().at(0).stringFor("ORDER_ID"));
  }
  // Two different order numbers show that the gateway took the second order as a new one and not
  // as a repeat of the first, which equal serial numbers could make of it.
  EXPECT_EQ(orders.size(), 2u);
  Outcome today = send(J::makeRequestTodayEntrustList());
  ASSERT_EQ(today.kind, "success");
  ASSERT_EQ(today.reply->ansData().count(), 2u);
  // The records in the gateway's keys: the side "0S", the market "1" (Shanghai), the price and
  // quantity as the pages read them.
  const fnd::Value first = today.reply->ansData().at(0);
  EXPECT_EQ(first.stringFor("TRD_ID"), "0S");
  EXPECT_EQ(first.stringFor("MARKET"), "1");
  EXPECT_EQ(first.stringFor("QTY"), "100");
  EXPECT_EQ(first.stringFor("PRICE"), "10.00");
  const std::string flag = first.stringFor("DCL_FLAG");
  EXPECT_TRUE(flag == "1" || flag == "3") << flag;  // sent, or filled
  // A side or market the gateway does not know, or a market that is not the code's exchange,
  // is refused.
  for (auto [side, market] : {std::pair{"1", "1"}, std::pair{"0S", "3x"}, std::pair{"0B", "0"}}) {
    Outcome refused = send(J::makeRequestStockBuyOrSell(std::string(side), std::string(market), std::string("600100"),
                                                        std::string("10.00"), std::string("100")));
    EXPECT_EQ(refused.kind, "failure") << side << " " << market;
  }
}

TEST_F(JZYGatewayRoad, UnreadableAnswersAreFailures) {
  struct Case {
    JzyGateway::Fault fault;
    const char* text;
  };
  // Error and NoCode bring a text of the gateway, which must reach the caller unchanged. NotJson
  // and EmptyAnswers bring none, so the parser's own message appears.
  const Case cases[] = {
      {JzyGateway::Fault::Error, "系统繁忙,请稍后再试"},
      {JzyGateway::Fault::NotJson, "数据解析失败"},
      {JzyGateway::Fault::EmptyAnswers, "数据解析失败"},
      {JzyGateway::Fault::NoCode, "网关维护中"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gateway.setFault(c.fault);
    // Sent without a login: the common entries whose values are unknown are left out, and the
    // fault decides the answer.
    Outcome outcome = send(J::makeJZYRequestBankInfo());
    EXPECT_EQ(outcome.kind, "failure");
    // Even an unreadable body arrives as a parser object and not as a bare text, so pages can read
    // the message in the same way for all four faults.
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->msgText(), c.text);
  }
}

TEST_F(JZYGatewayRoad, AWrongSigningConstantIsRefusedByTheGateway) {
  key.set("00000000000000000000000000000000");
  Outcome outcome = logIn();
  EXPECT_EQ(outcome.kind, "failure");
  EXPECT_EQ(outcome.reply->msgText(), "签名校验失败");
  // The count is kept by the gateway, so it shows that the request did leave the program and was
  // refused on the other side. The next test covers the case where nothing is sent.
  EXPECT_EQ(gateway.signatureFailures(), 1u);
}

TEST_F(JZYGatewayRoad, NothingLeavesWhileTheGatewayIsOff) {
  key.set("");  // no signing constant: the gateway is off
  EXPECT_EQ(logIn().kind, "failure");
  // Restored before the switch is turned off, so that the second attempt fails for the address
  // alone and each half tests one cause.
  key.set(JzyGateway::kSignKey);
  plain.set(false);  // a plain address without the loopback switch
  EXPECT_EQ(logIn().kind, "failure");
  // Looks at what the gateway received over both attempts. The failures alone would not tell a
  // request held back from one that was sent and refused.
  EXPECT_TRUE(gateway.requests().empty());
}

}  // namespace YRKJZYHTTPDataInterface_test
}  // namespace yrk
