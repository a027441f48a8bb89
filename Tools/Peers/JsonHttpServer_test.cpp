/*
 * Checks the JSON server over real loopback connections, first with hand-written requests and then
 * with the application's own download function. exchange() sends one raw request and returns the
 * status of the answer, so each expectation reads as request against status.
 */
#include "JsonHttpServer.h"

#include <gtest/gtest.h>

#include <string>

#include "JSONFormatFunc/JSONFormatFunc.h"

namespace quillon::peers {
namespace JsonHttpServer_test {

// One raw exchange, so that method and headers are fully ours.
int exchange(JsonHttpServer& server, const std::string& request, std::string* body = nullptr) {
  LoopbackClient client;
  // 0 stands for no usable answer, a value no HTTP status has.
  if (!client.connect(server.port()) || !client.send(request)) return 0;
  std::string answer;
  while (true) {
    fnd::Bytes part = client.receiveSome(5.0);
    if (part.empty()) break;
    answer.append(part.begin(), part.end());
  }
  // "HTTP/1.1 200" is 12 characters long, and the status is the three from position 9; anything
  // shorter holds no status to read.
  if (answer.size() < 12) return 0;
  if (body) {
    const size_t end = answer.find("\r\n\r\n");
    *body = end == std::string::npos ? std::string() : answer.substr(end + 4);
  }
  return std::stoi(answer.substr(9, 3));
}

TEST(JsonHttpServer, ServesRegisteredJsonToGetsWithTheRequiredHeaderAndRecordsEverything) {
  JsonHttpServer server;
  ASSERT_TRUE(server.start());
  server.setJson("/a", fnd::Value::dictionary({{"k", "v"}}));
  server.requireHeader("httpyrk", "yrktv-ios-1.0");

  std::string body;
  EXPECT_EQ(exchange(server, "GET /a?x=1 HTTP/1.1\r\nHost: l\r\nhttpyrk: yrktv-ios-1.0\r\nConnection: close\r\n\r\n",
                     &body),
            200);
  EXPECT_EQ(body, R"({"k":"v"})");
  EXPECT_EQ(exchange(server, "GET /a HTTP/1.1\r\nHost: l\r\nConnection: close\r\n\r\n"), 403);
  // The header is right here, so the request passes that check and fails on the path.
  EXPECT_EQ(exchange(server, "GET /b HTTP/1.1\r\nhttpyrk: yrktv-ios-1.0\r\nConnection: close\r\n\r\n"), 404);
  EXPECT_EQ(exchange(server, "POST /a HTTP/1.1\r\nhttpyrk: yrktv-ios-1.0\r\nContent-Length: 2\r\n"
                             "Connection: close\r\n\r\n{}"),
            405);

  const auto seen = server.requests();
  // The refused, unknown and wrong-method requests are recorded as well, in the order sent.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].request.target, "/a?x=1");
  EXPECT_FALSE(seen[0].refused);
  EXPECT_TRUE(seen[1].refused);
  EXPECT_EQ(seen[3].request.method, "POST");
  // "/a?x=1", "/a" and the POST count, as the query is cut off and the method ignored; "/b" does
  // not.
  EXPECT_EQ(server.requestCount("/a"), 3u);
}

TEST(JsonHttpServer, TheApplicationsDownloadIsRecognised) {
  JsonHttpServer server;
  ASSERT_TRUE(server.start());
  server.setBody("/raw", "[1,2]");
  server.requireHeader("httpyrk", yrk::JSONFormatFunc::clientIdentification());
  const auto body = yrk::JSONFormatFunc::synGetDataFromUrl(server.urlFor("/raw"));
  ASSERT_TRUE(body);
  EXPECT_EQ(std::string(body->begin(), body->end()), "[1,2]");
  // The required value comes from the application itself, so this fails if its download stops
  // sending that value.
  EXPECT_FALSE(server.requests().at(0).refused);
}

}  // namespace JsonHttpServer_test
}  // namespace quillon::peers
