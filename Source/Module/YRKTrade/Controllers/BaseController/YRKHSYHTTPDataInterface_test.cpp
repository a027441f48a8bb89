// The open trading platform's records (groups, addresses, credentials and form fields), the
// HTTPS rule of its two bases, and how its replies are judged and kept.
#include <gtest/gtest.h>

#include <set>

#include "Base64.h"
#include "DLDataManagement.h"
#include "Foundation/UserDefaults.h"
#include "YRKAccountLinks.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk::YRKHSYHTTPDataInterface_test {

using I = YRKHSYHTTPDataInterface;

// User defaults for the test's life.
class ScopedDefaults {
 public:
  // Each key is remembered as it is set, so the destructor removes just the keys this object wrote
  // and leaves other defaults alone.
  explicit ScopedDefaults(std::vector<std::pair<std::string, fnd::Value>> values) {
    for (auto& [key, value] : values) {
      fnd::UserDefaults::standard().setObject(value, key);
      keys_.push_back(key);
    }
  }
  // Keys are removed, not put back to an earlier value. An inner object that overrides a key of
  // the fixture, as the full-length credential test does, therefore leaves that key unset once it
  // goes out of scope.
  ~ScopedDefaults() {
    for (const auto& key : keys_) fnd::UserDefaults::standard().removeObjectForKey(key);
  }

 private:
  std::vector<std::string> keys_;
};

// Collects only the names of the form fields, as a set, so the order in which a record lists them
// does not matter. Values need checks of their own.
std::set<std::string> fieldNames(const fnd::Value& record) {
  std::set<std::string> names;
  for (const auto& [key, value] : record["params"].entries()) names.insert(key.stringValue());
  return names;
}

// The state these tests rely on lives outside the test object, in the shared trade data manager
// and in the standard user defaults. The settings member is built before SetUp and destroyed after
// TearDown, so the addresses and the credential are in place for the whole test body.
class HSYRecordsTest : public ::testing::Test {
 protected:
  // The two tokens differ on purpose: a record that took the wrong one would show it in its
  // Authorization header.
  void SetUp() override {
    trade().setHsyLoginInfo(fnd::Value::dictionary({{"access_token", "BIND-TOKEN"}}));
    trade().setHsyLoginPublicKey("QUOTE-TOKEN");
    trade().setHsyTargetcompid("HSY01");
  }
  // The data manager outlives the test, and some tests here change its token or company id, so all
  // three values are cleared for the next one.
  void TearDown() override {
    trade().setHsyLoginInfo(fnd::Value());
    trade().setHsyLoginPublicKey("");
    trade().setHsyTargetcompid("");
  }
  static YRKTradeDataManagement& trade() { return test::quietSharedDataManagement().yrkTradeDataManagement(); }

  // One base ends in a slash and the other does not; the expected addresses have a single slash
  // after the host in both cases.
  ScopedDefaults settings{{{"HSYTradeServer", fnd::Value("https://trade.example.test")},
                           {"HSYQuoteServer", fnd::Value("https://quote.example.test/")},
                           {"HSYClientCredential", fnd::Value("AAA:BBB")},
                           {"HSYSenderCompId", fnd::Value("05882")}}};
};

// Three kinds of credential are told apart: the token and binding calls send the client credential
// as Basic, the account and order calls send the binding token as Bearer, and the quote calls send
// the quote token as Bearer.
TEST_F(HSYRecordsTest, EachGroupHasItsAddressCredentialAndFields) {
  // Seven bytes make two full groups of three and one byte left over: "AAA" is QUFB, ":BB" is OkJC
  // and "B" is Qg==.
  const std::string basic = "Basic QUFBOkJCQg==";  // Base64 of "AAA:BBB"
  struct Case {
    const char* what;
    fnd::Value record;
    const char* url;
    const char* replyClass;
    std::string authorization;
    std::set<std::string> fields;
  };
  const Case cases[] = {
      {"client token", I::makeRequestHSYPublicKey("client_credentials", "", "https://back", "", "", "UUID"),
       "https://quote.example.test/oauth2/oauth2/token", "YRKHSYHTTPCommon", basic,
       {"grant_type", "code", "username", "password", "open_id"}},
      {"binding",
       I::makeRequestHSTradeUserLogin("a", "s", "o", "p", "t", "1000", "i", "", "k", "", "u", "d", "os", "app"),
       "https://trade.example.test/oauth2/oauth2/oauthacct_trade_bind", "YRKHSYHTTPDataParse", basic,
       {"account_content", "sendercomp_id", "op_station", "password", "targetcomp_id", "targetbusinsys_no",
        "input_content", "hs_signature", "secret_key_info", "imei_code", "mobile_uuid", "terminal_device",
        "terminal_os", "terminal_platform"}},
      {"positions", I::makeRequestHSYHoldList(), "https://trade.example.test/secu/v1/stockposition_qry",
       "YRKHSYHTTPCommon", "Bearer BIND-TOKEN",
       {"exchange_type", "stock_account", "stock_code", "position_str", "request_num", "sendercomp_id",
        "targetcomp_id"}},
      {"bank accounts", I::makeRequestHSYBankaccout(), "https://trade.example.test/secu/v1/bankaccout_qry",
       "YRKHSYHTTPCommon", "Bearer BIND-TOKEN", {"sendercomp_id", "targetcomp_id"}},
      {"order", I::makeRequestHSYEntrust("1", "0", "10.50", "1", "A1", "600100", "100"),
       "https://trade.example.test/secu/v1/entrust_enter", "YRKHSYHTTPCommon", "Bearer BIND-TOKEN",
       {"entrust_bs", "entrust_prop", "entrust_price", "exchange_type", "stock_account", "stock_code",
        "entrust_amount", "sendercomp_id", "targetcomp_id"}},
      {"cancellation", I::makeRequestHSYwithdraw("77", "1", "A1", "20250305"),
       "https://trade.example.test/secu/v1/withdraw_enter", "YRKHSYHTTPCommon", "Bearer BIND-TOKEN",
       {"entrust_no", "exchange_type", "stock_account", "entrust_date", "sendercomp_id", "targetcomp_id"}},
      {"password", I::makeRequestHSYPassword("old", "2", "new"), "https://trade.example.test/secu/v1/password_mod",
       "YRKHSYHTTPCommon", "Bearer BIND-TOKEN",
       {"password", "password_type", "secret_key_info", "new_password", "sendercomp_id", "targetcomp_id"}},
      {"code wizard", I::makeRequestHSYwizardEnfinancemic("600100", "SS,SZ"),
       "https://quote.example.test/quote/v1/wizard", "YRKHSYHTTPCommon", "Bearer QUOTE-TOKEN",
       {"prod_code", "en_finance_mic"}},
      {"real quote", I::makeRequestHSYwizardFields("600100.SS", "prod_name"), "https://quote.example.test/quote/v1/real",
       "YRKHSYHTTPCommon", "Bearer QUOTE-TOKEN", {"en_prod_code", "fields"}},
  };
  // The field sets are compared whole, so a field added to a request fails its row just as a
  // missing one does.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record.stringFor("requestmethod"), "1");
    EXPECT_EQ(c.record.stringFor("timeout"), "15");
    // The id changes with each record, so only its length can be compared with a constant.
    EXPECT_EQ(c.record.stringFor("functionid").size(), 36u);
    EXPECT_EQ(c.record.stringFor("requesturl"), c.url);
    EXPECT_EQ(c.record.stringFor("responseclass"), c.replyClass);
    EXPECT_EQ(c.record["headerfeild"].stringFor("Authorization"), c.authorization);
    EXPECT_EQ(c.record["headerfeild"].stringFor("Content-Type"), "application/x-www-form-urlencoded");
    // The content type belongs in the header dictionary alone; a key of its own on the record
    // would be a second source for it.
    EXPECT_FALSE(c.record.hasKey(fnd::Value("contenttype")));
    EXPECT_EQ(fieldNames(c.record), c.fields);
  }
  // The table compares field names only, so one order is checked for values too. The price has to
  // stay the text it was given: "10.50" must not turn into "10.5".
  const fnd::Value order = I::makeRequestHSYEntrust("1", "0", "10.50", "1", "A1", "600100", "100");
  EXPECT_EQ(order["params"].stringFor("sendercomp_id"), "05882");
  EXPECT_EQ(order["params"].stringFor("targetcomp_id"), "HSY01");
  EXPECT_EQ(order["params"].stringFor("entrust_price"), "10.50");
  // A new function id per record.
  EXPECT_NE(order.stringFor("functionid"), I::makeRequestHSYHoldList().stringFor("functionid"));
}

// A credential of the platform's shape (two UUIDs, 73 characters) is 100 Base64 characters: they
// stay on one header line.
TEST_F(HSYRecordsTest, AFullLengthCredentialIsOneHeaderLine) {
  // 36 + 1 + 36 characters make 73 bytes, which is 24 groups of three and one byte over: 25 groups
  // of four, or 100 characters. Encoders that wrap lines commonly do so at 64 or 76 columns, which
  // the fixture's 12-character value would never reach.
  const std::string credential = "0F8D2C1A-5B7E-4C3D-9A1F-2E6B8C4D0A17:7A3E9B5C-1D2F-4E8A-B6C0-9F1E3D5A7B24";
  ASSERT_EQ(credential.size(), 73u);
  ScopedDefaults real{{{"HSYClientCredential", fnd::Value(credential)}}};
  for (const fnd::Value& record : {I::makeRequestHSYPublicKey("client_credentials", "", "", "", "", "UUID"),
                                   I::makeRequestHSTradeUserLogin("a", "s", "o", "p", "t", "1000", "i", "", "k", "",
                                                                  "u", "d", "os", "app")}) {
    const std::string authorization = record["headerfeild"].stringFor("Authorization");
    // Must be an ASSERT: the next line cuts off the six characters of "Basic ", and substr throws
    // when the string is shorter than that.
    ASSERT_EQ(authorization.rfind("Basic ", 0), 0u);
    const std::string encoded = authorization.substr(6);
    EXPECT_EQ(encoded.size(), 100u);
    EXPECT_EQ(encoded.find_first_of("\r\n "), std::string::npos);
    // Decoding back shows that the right length was not reached with the wrong content.
    const fnd::Bytes decoded = Base64::dataFromBase64String(encoded);
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), credential);
  }
}

// A caller's own sendercomp_id and targetcomp_id lose to the configured ones, while unrelated
// fields such as "a" pass through unchanged.
TEST_F(HSYRecordsTest, TheCommonFieldsComeLastAndReplaceTheirNamesakes) {
  const fnd::Value fields =
      I::makeCommonParanData(fnd::Value::dictionary({{"sendercomp_id", "x"}, {"targetcomp_id", "y"}, {"a", "1"}}));
  EXPECT_EQ(fields.stringFor("sendercomp_id"), "05882");
  EXPECT_EQ(fields.stringFor("targetcomp_id"), "HSY01");
  EXPECT_EQ(fields.stringFor("a"), "1");
  trade().setHsyTargetcompid("");
  const fnd::Value unset = I::makeRequestHSYCapital("0");
  // The key is checked first because an empty text alone might also come from a field that is
  // absent. An unset company id is still sent, as an empty value.
  ASSERT_TRUE(unset["params"].hasKey(fnd::Value("targetcomp_id")));
  EXPECT_EQ(unset["params"].stringFor("targetcomp_id"), "");
}

// Uses no fixture, so no server address or credential is set beyond what the test sets itself.
TEST(HSYBaseTest, PasswordsGoOverHttpsOnlyOrToALoopbackHostBySetting) {
  struct Case {
    const char* base;
    bool plainAllowed;
    const char* secure;
  };
  const Case cases[] = {
      {"https://trade.example.test/", false, "https://trade.example.test"},
      {"http://127.0.0.1:18644", true, "http://127.0.0.1:18644"},
      {"http://localhost:1", true, "http://localhost:1"},
      {"http://127.0.0.1:18644", false, ""},
      {"http://trade.example.test", true, ""},
      {"ftp://127.0.0.1", true, ""},
      {"", true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(YRKAccountLinks::secureBase(c.base, c.plainAllowed), c.secure) << c.base << " " << c.plainAllowed;
  ScopedDefaults plain{{{"HSYTradeServer", fnd::Value("http://trade.example.test")},
                        {"HSYQuoteServer", fnd::Value("")}}};
  // No usable base: the record carries only the path, which the sender fails at once.
  EXPECT_EQ(I::makeRequestHSYHoldList().stringFor("requesturl"), "/secu/v1/stockposition_qry");
}

fnd::Bytes bytes(const std::string& text) { return fnd::Bytes(text.begin(), text.end()); }

// Both reply classes have to give the same verdict on the same body, so each row is run through
// the two of them.
TEST_F(HSYRecordsTest, RepliesAreRefusedWhenTheyAreNoObjectOrSayErrorInfo) {
  struct Case {
    const char* body;
    bool refused;
  };
  // Being valid JSON is not enough: the list and the number 42 both parse, yet count as refusals
  // because neither is an object.
  const Case cases[] = {{R"({"access_token":"T2"})", false},
                        {R"({"error_no":"-1","error_info":"密码错误"})", true},
                        {R"([{"access_token":"T3"}])", true},
                        {"42", true},
                        {"not json", true}};
  for (const Case& c : cases) {
    // A fresh reply object for each body keeps the verdict from resting on something parsed
    // earlier.
    EXPECT_EQ(YRKHSYHTTPDataParse().isResponseDataErrorFromData(bytes(c.body)), c.refused) << c.body;
    EXPECT_EQ(YRKHSYHTTPCommon().isResponseDataErrorFromData(bytes(c.body)), c.refused) << c.body;
  }
}

// Order matters here: the two bad replies come first and must leave the fixture's token in place,
// then a good one replaces it.
TEST_F(HSYRecordsTest, ARefusedBindingKeepsTheLastGoodToken) {
  YRKHSYHTTPDataParse refused;
  refused.parseFromData(bytes(R"({"error_no":"-1","error_info":"密码错误"})"), fnd::Value());
  // The refused reply still holds its own body, so the message can be read from it although the
  // shared login info was not touched.
  EXPECT_EQ(refused.responseData().stringFor("error_info"), "密码错误");
  EXPECT_EQ(trade().hsyLoginInfo().stringFor("access_token"), "BIND-TOKEN");
  YRKHSYHTTPDataParse list;
  list.parseFromData(bytes(R"([{"access_token":"T3"}])"), fnd::Value());
  EXPECT_EQ(trade().hsyLoginInfo().stringFor("access_token"), "BIND-TOKEN");

  YRKHSYHTTPDataParse good;
  good.parseFromData(bytes(R"({"access_token":"T2"})"), fnd::Value());
  EXPECT_EQ(trade().hsyLoginInfo().stringFor("access_token"), "T2");
  // Records read the token when they are made, so the next request already carries the new one.
  EXPECT_EQ(I::makeRequestHSYHoldList()["headerfeild"].stringFor("Authorization"), "Bearer T2");

  // Other calls keep their reply as it came and never touch the binding.
  YRKHSYHTTPCommon common;
  // The body has an access_token on purpose: only the binding's reply class may store one in the
  // shared login info.
  common.parseFromData(bytes(R"({"access_token":"OTHER","data":[]})"), fnd::Value());
  EXPECT_EQ(common.responseData().stringFor("access_token"), "OTHER");
  EXPECT_EQ(trade().hsyLoginInfo().stringFor("access_token"), "T2");
}

}  // namespace yrk::YRKHSYHTTPDataInterface_test
