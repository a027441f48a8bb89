// The broker HTTP gateway's passwords: a login's and a transfer's wrong tries are counted per
// account, and after five in a row the password takes no more tries, the right one included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Json.h"
#include "HttpServer.h"
#include "JzyGateway.h"
#include "PeerCrypto.h"

namespace quillon::peers {
namespace JzyGatewayTest_detail {

// A signed call as the client sends it (the signing rule of the gateway's header).
fnd::Bytes call(const std::string& service, const fnd::Value& data) {
  // The text to sign is built from the data's non-empty values, sorted by key so that it doesn't
  // depend on the dictionary's own order. For example COMPANY_ID "7", USER_PWD "x" and an empty
  // CURRENCY give "COMPANY_ID=7&USER_PWD=x&key=" followed by the sign key.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [key, value] : data.entries())
    if (!value.str().empty()) pairs.emplace_back(key.stringValue(), value.str());
  std::sort(pairs.begin(), pairs.end());
  std::string text;
  for (const auto& [key, value] : pairs) text += (text.empty() ? "" : "&") + key + "=" + value;
  text += std::string("&key=") + JzyGateway::kSignKey;
  std::string sign = crypto::hex(crypto::md5(crypto::bytesOf(text)));
  // The signature goes out in upper-case hex. The cast keeps the argument within the range toupper
  // is defined for, also where char is signed.
  for (char& c : sign) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const fnd::Value head =
      fnd::Value::dictionary({{"SERVICE_ID", service}, {"TIME_STAMP", "20270102093000"}, {"SIGN", sign}});
  const fnd::Value body = fnd::Value::dictionary(
      {{"REQUESTS", fnd::Value::array({fnd::Value::dictionary({{"REQ_MSG_HDR", head}, {"REQ_COMM_DATA", data}})})}});
  return crypto::bytesOf(fnd::json::write(body));
}

}  // namespace JzyGatewayTest_detail

namespace JGT = JzyGatewayTest_detail;

// gtest builds a new fixture for each test, so no test works on the gateway object of another.
class JzyGatewayPasswords : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gateway.start()); }
  void TearDown() override { gateway.stop(); }
  // The first answer's header and record of a call.
  std::pair<fnd::Value, fnd::Value> ask(const std::string& service, fnd::Value data) {
    // Both fields must be set before call() runs, because the signature covers the data as it
    // stands then.
    data.set("COMPANY_ID", JzyGateway::kCompanyId);
    data.set("USER_ID", JzyGateway::kAccount);
    const HttpClientResult r = httpPost(gateway.port(), JGT::call(service, data), 10, JzyGateway::kPath);
    // An EXPECT, since gtest's ASSERT macros return without a value and can't stand in a function
    // that returns one.
    EXPECT_EQ(r.status, 200);
    const fnd::Value answer = fnd::json::parse(r.body)["ANSWERS"][int64_t{0}];
    return {answer["ANS_MSG_HDR"], answer["ANS_COMM_DATA"][int64_t{0}]};
  }
  // "" for a login taken, else the refusal's text.
  std::string logIn(const std::string& password) {
    const fnd::Value head = ask("600010", fnd::Value::dictionary({{"USER_PWD", password}})).first;
    return head["MSG_CODE"].str() == "0" ? "" : head["MSG_TEXT"].str();
  }
  JzyGateway gateway;
};

TEST_F(JzyGatewayPasswords, FiveWrongLoginsLockTheTradePasswordAndARightOneBeforeStartsAgain) {
  // Four wrong tries stay below the limit, and the right one sets the count back to zero. If it
  // stayed at 4, the second of the next five wrong tries would already get the lock's text.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(logIn("000000"), "账号或密码错误");
  EXPECT_EQ(logIn(JzyGateway::kPassword), "") << "the fifth try is right";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(logIn("000000"), "账号或密码错误") << i;
  // The fifth wrong try still gets the ordinary refusal, and the lock shows from the sixth on. The
  // right and the wrong password now get the same text, so the answer no longer tells them apart.
  EXPECT_EQ(logIn(JzyGateway::kPassword), "密码错误次数过多，请稍后再试");
  EXPECT_EQ(logIn("000000"), "密码错误次数过多，请稍后再试");
}

TEST_F(JzyGatewayPasswords, ABanksPasswordTakesFiveWrongTriesAndThenNoTransferAtAll) {
  ASSERT_EQ(logIn(JzyGateway::kPassword), "");
  const std::string session = gateway.sessionOf(JzyGateway::kAccount);
  ASSERT_FALSE(session.empty());
  // Read before the first transfer, so that a 1.00 that went through in spite of a refusal would
  // show as a changed balance.
  const int64_t cash = gateway.cashCents(JzyGateway::kAccount, "0");
  int serial = 0;
  // Each call raises the serial number, so the five wrong tries go out as T1 to T5 and the right
  // one as T6, never as a repeat of an earlier transfer.
  auto transfer = [&](const std::string& password) {
    return ask("600210", fnd::Value::dictionary({{"SESSION", session},
                                                 {"CURRENCY", "0"},
                                                 {"EXT_INST", JzyGateway::kBankId},
                                                 {"EXT_ACC_PWD", JzyGateway::encodedPassword(password)},
                                                 {"CPTL_AMT", "1.00"},
                                                 {"EXT_SERIAL_NO", "T" + std::to_string(++serial)}}))
        .second["MSG_TEXT"]
        .str();
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(transfer("000000"), "银行密码错误") << i;
  EXPECT_EQ(transfer(JzyGateway::kBankPassword), "密码错误次数过多，请稍后再试");
  EXPECT_EQ(gateway.cashCents(JzyGateway::kAccount, "0"), cash) << "nothing moved";
  EXPECT_EQ(logIn(JzyGateway::kPassword), "") << "the trade password keeps its own count";
}

}  // namespace quillon::peers

namespace quillon::peers {

// The allotment numbers (600330) and the winnings (600340) of a date range, in the gateway's own
// names for them.
TEST_F(JzyGatewayPasswords, AllotmentsAndWinningsOfARangeCarryTheGatewaysNames) {
  ASSERT_EQ(logIn(JzyGateway::kPassword), "");
  const std::string session = gateway.sessionOf(JzyGateway::kAccount);
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  // Posts by itself instead of through ask(), which returns just the first record, while the whole
  // list is needed here. The company and user must therefore be filled in by hand.
  auto records = [&](const char* service) {
    const fnd::Value data = fnd::Value::dictionary(
        {{"SESSION", session}, {"COMPANY_ID", JzyGateway::kCompanyId}, {"USER_ID", JzyGateway::kAccount},
         {"BEGIN_DATE", tradegateway::TradeGatewayBook::dateOf(now - 60 * 86400)},
         {"END_DATE", tradegateway::TradeGatewayBook::dateOf(now)}});
    const HttpClientResult r = httpPost(gateway.port(), JGT::call(service, data), 10, JzyGateway::kPath);
    const fnd::Value answer = fnd::json::parse(r.body)["ANSWERS"][int64_t{0}];
    EXPECT_EQ(answer["ANS_MSG_HDR"]["MSG_CODE"].str(), "0");
    return answer["ANS_COMM_DATA"];
  };
  struct Case {
    const char* service;
    std::vector<const char*> keys;
  };
  for (const Case& c : {Case{"600330", {"ASSIGN_DATE", "SECU_NAME", "SECU_CODE", "ASSIGN_SN", "ASSIGN_COUNT"}},
                        Case{"600340", {"ASSIGN_DATE", "SECU_NAME", "SECU_CODE", "MATCHED_QTY"}}}) {
    SCOPED_TRACE(c.service);
    const fnd::Value list = records(c.service);
    // An empty list would let the loops below pass without checking a single key.
    ASSERT_GE(list.count(), 1u);
    for (const fnd::Value& r : list.items())
      for (const char* key : c.keys) EXPECT_FALSE(r[key].str().empty()) << key << " " << fnd::json::write(r);
  }
}

}  // namespace quillon::peers
