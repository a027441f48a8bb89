// The shared HTTP helper: keep-alive, "Expect: 100-continue", bad requests and closing.
#include "HttpServer.h"

#include <gtest/gtest.h>

#include <string>

namespace HttpServer_test {

using fnd::Bytes;
using namespace quillon::peers;

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

class HttpServerTest : public ::testing::Test {
 protected:
  // The echo puts the target after the body, so an answer shows both where the server cut the body
  // and which request it belongs to: "xy" sent to /a comes back as "xy/a", 4 bytes.
  HttpServer server{[](const HttpRequest& r) {
    HttpResponse response;
    response.body = r.body;
    response.body.insert(response.body.end(), r.target.begin(), r.target.end());
    if (r.target == "/cut") response.closeWithoutAnswer = true;
    return response;
  }};
  void SetUp() override { ASSERT_TRUE(server.start()); }
};

TEST_F(HttpServerTest, KeepAliveServesSeveralRequestsOnOneConnection) {
  LoopbackClient client;
  ASSERT_TRUE(client.connect(server.port()));
  // Both requests leave in one send, so bytes read past the first body must be kept for the second
  // request; the lower-case header name must work as well.
  ASSERT_TRUE(
      client.send("POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\nxyPOST /b HTTP/1.1\r\ncontent-length: 1\r\n\r\nz"));
  const std::string expected =
      "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: keep-alive\r\n\r\nxy/a"
      "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: keep-alive\r\n\r\nz/b";
  // Asks for the exact size, since the connection stays open and a larger count would wait out the
  // 5 seconds.
  EXPECT_EQ(text(client.receive(expected.size(), 5)), expected);
  EXPECT_EQ(server.requestCount(), 2u);

  server.setKeepAlive(false);
  LoopbackClient once;
  ASSERT_TRUE(once.connect(server.port()));
  ASSERT_TRUE(once.send("GET /c HTTP/1.1\r\n\r\n"));
  // Asks for more than the answer holds, so the read runs on to the end of the stream, which
  // ended() needs.
  EXPECT_NE(text(once.receive(1000, 5)).find("Connection: close\r\n\r\n/c"), std::string::npos);
  EXPECT_TRUE(once.ended());
}

TEST_F(HttpServerTest, ContinueIsAnsweredBeforeTheBody) {
  LoopbackClient client;
  ASSERT_TRUE(client.connect(server.port()));
  ASSERT_TRUE(client.send("POST /e HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n"));
  // The interim answer is 25 bytes long and must come while the body is still unsent.
  EXPECT_EQ(text(client.receive(25, 5)), "HTTP/1.1 100 Continue\r\n\r\n");
  ASSERT_TRUE(client.send("abc"));
  const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: keep-alive\r\n\r\nabc/e";
  EXPECT_EQ(text(client.receive(answer.size(), 5)), answer);
}

TEST_F(HttpServerTest, BadRequestsAreRefusedAndTheConnectionClosed) {
  struct Case {
    const char* request;
    const char* status;
  };
  for (const Case& c : {Case{"NONSENSE\r\n\r\n", "400"}, Case{"POST / HTTP/1.1\r\nContent-Length: x\r\n\r\n", "400"},
                        Case{"POST / HTTP/1.1\r\nContent-Length: 999999999999\r\n\r\n", "413"},
                        Case{"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "411"}}) {
    SCOPED_TRACE(c.request);
    LoopbackClient client;
    ASSERT_TRUE(client.connect(server.port()));
    ASSERT_TRUE(client.send(c.request));
    // Twelve bytes reach just past the status code: in "HTTP/1.1 400" it starts at offset 9.
    EXPECT_EQ(text(client.receive(12, 5)).substr(9, 3), c.status);
    // Drains the rest of the answer so that the end of the stream is seen.
    client.receive(10000, 5);
    EXPECT_TRUE(client.ended());
  }
  // Refused requests never count as served.
  EXPECT_EQ(server.requestCount(), 0u);

  LoopbackClient cut;
  ASSERT_TRUE(cut.connect(server.port()));
  ASSERT_TRUE(cut.send("GET /cut HTTP/1.1\r\n\r\n"));
  // An empty read could also be a time-out; ended() tells the two apart.
  EXPECT_TRUE(cut.receive(1, 5).empty());
  EXPECT_TRUE(cut.ended());
}

}  // namespace HttpServer_test
