// The widget's quote service: answers by position in request order, from the exchange's quotes.
#include "WidgetQuoteServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Foundation/Json.h"
#include "SimExchange.h"

namespace WidgetQuoteServer_test {

using namespace quillon::peers;

// A status of 0 means that no complete status line arrived.
struct Answer {
  int status = 0;
  fnd::Value json;
};

// One GET of `target` on a new connection.
Answer get(uint16_t port, const std::string& target) {
  LoopbackClient client;
  // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and this
  // function returns an Answer.
  EXPECT_TRUE(client.connect(port));
  client.send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  std::string text;
  // The request asks for the connection to be closed, so reading until nothing more comes collects
  // the whole response without looking at its length.
  for (;;) {
    const fnd::Bytes some = client.receiveSome(20);
    if (some.empty()) break;
    text.append(some.begin(), some.end());
  }
  Answer answer;
  // The status code sits at offset 9, right after "HTTP/1.1 ".
  if (text.size() > 12) answer.status = std::atoi(text.substr(9, 3).c_str());
  const size_t body = text.find("\r\n\r\n");
  if (body != std::string::npos) answer.json = fnd::json::parse(text.substr(body + 4));
  return answer;
}

// A Tuesday at 10:30 in Beijing, while the markets trade.
const int64_t kAt = SimExchange::beijingTime(2024, 3, 5, 10, 30);

// The server starts on port 0, so tests ask server.port() for the real one. Its clock is fixed at
// kAt, which lets a test query the same exchange for the same instant and compare figures exactly.
// The exchange is declared first because the server's initializer uses it.
class WidgetQuoteServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.start(0)); }
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  WidgetQuoteServer server{exchange, [] { return kAt; }};
};

TEST_F(WidgetQuoteServerTest, AnswersEveryCodeInRequestOrderWithTheExchangesFigures) {
  const Answer answer = get(server.port(), "/index.php?stockcode=SH000001,SZ399001,SZ399006,SH600100,SZ399001,XX1");
  ASSERT_EQ(answer.status, 200);
  const fnd::Value data = answer.json["data"];
  // Fatal on a mismatch, because the checks below index all six entries.
  ASSERT_EQ(data.count(), 6u);
  const char* codes[] = {"SH000001", "SZ399001", "SZ399006", "SH600100", "SZ399001", "XX1"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(data[i].stringFor("code"), codes[i]) << i;
  // Asked twice, answered twice alike.
  EXPECT_EQ(data[1], data[4]);
  // Stops before XX1, which has no security to compare with.
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(codes[i]);
    const SimSecurity* sec = exchange->security(codes[i]);
    ASSERT_NE(sec, nullptr);
    const auto quote = exchange->quote(codes[i], kAt);
    ASSERT_TRUE(quote);
    EXPECT_EQ(data[i].stringFor("name"), sec->name);
    double scale = 1;
    for (int d = 0; d < sec->decimal; ++d) scale *= 10;
    EXPECT_DOUBLE_EQ(std::stod(data[i].stringFor("new")), quote->last / scale);
    EXPECT_DOUBLE_EQ(std::stod(data[i].stringFor("updn")), (quote->last - quote->prevClose) / scale);
    const double ratio = 100.0 * (quote->last - quote->prevClose) / quote->prevClose;
    // Rounding to two decimals shifts the ratio by at most 0.005; the rest of the tolerance is for
    // floating-point error.
    EXPECT_NEAR(std::stod(data[i].stringFor("updnratio")), ratio, 0.0051);
    // Two decimals for the ratio, the security's own for the prices.
    const std::string ratioText = data[i].stringFor("updnratio");
    // Counts the point and what follows it: "-0.13" has 5 characters with the point at index 2,
    // leaving 3.
    EXPECT_EQ(ratioText.size() - ratioText.find('.'), 3u) << ratioText;
  }
  // An unknown code keeps its place, with no figures.
  EXPECT_EQ(data[5], fnd::Value::dictionary(
                         {{"name", ""}, {"code", "XX1"}, {"new", "--"}, {"updn", "--"}, {"updnratio", "--"}}));
}

// The 404 case also expects zero entries, as its body is an empty object without "data". The
// percent-encoded case holds because %30 is the digit 0.
TEST_F(WidgetQuoteServerTest, OtherRequestsAndTheTestSwitches) {
  struct Case {
    std::string target;
    int status;
    size_t entries;
  } cases[] = {{"/index.php", 200, 0},
               {"/index.php?stockcode=", 200, 0},
               {"/index.php?other=1&stockcode=SH000001", 200, 1},
               {"/index.php?stockcode=SH%30%30%30001", 200, 1},
               {"/quote.php?stockcode=SH000001", 404, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const Answer answer = get(server.port(), c.target);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.json["data"].count(), c.entries);
  }
  // The entry count above would be 1 for an undecoded code too, so the code itself is checked
  // here.
  EXPECT_EQ(get(server.port(), "/index.php?stockcode=SH%30%30%30001").json["data"][0].stringFor("code"), "SH000001");
  server.setReplyOverride(R"({"data":[]})");
  EXPECT_EQ(get(server.port(), "/index.php?stockcode=SH000001").json, fnd::json::parse(R"({"data":[]})"));
  server.setReplyOverride(std::nullopt);
  EXPECT_EQ(get(server.port(), "/index.php?stockcode=SH000001").json["data"].count(), 1u);
  // Five cases plus the three single requests after the loop make eight; the one answered 404 is
  // among them.
  EXPECT_EQ(server.requestTargets().size(), std::size(cases) + 3);
}

}  // namespace WidgetQuoteServer_test
