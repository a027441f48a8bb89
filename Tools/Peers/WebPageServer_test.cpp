// The loopback web page server: pages behind the web view's client header, JSON behind
// "httpyrk", the JPEG upload endpoint and the multipart form endpoint.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Json.h"
#include "WebPageServer.h"

namespace quillon::peers {
namespace WebPageServer_test {

struct Reply {
  int status = 0;
  std::string body;
};

Reply request(uint16_t port, const std::string& method, const std::string& target,
              const std::vector<std::pair<std::string, std::string>>& headers = {}, const std::string& body = "") {
  std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  for (const auto& [n, v] : headers) text += n + ": " + v + "\r\n";
  text += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  LoopbackClient client;
  if (!client.connect(port) || !client.send(text)) return {};
  std::string reply;
  while (!client.ended()) {
    fnd::Bytes some = client.receiveSome(5);
    if (some.empty()) break;
    reply.append(some.begin(), some.end());
  }
  const size_t head = reply.find("\r\n\r\n");
  if (head == std::string::npos) return {};
  return {std::stoi(reply.substr(9, 3)), reply.substr(head + 4)};
}

TEST(WebPageServer, PagesAndJsonCheckTheClientHeaders) {
  WebPageServer server;
  ASSERT_TRUE(server.start());
  server.requirePageHeader("headerfeild", "yrktv-ios-");
  server.requireJsonHeader("httpyrk", "yrk-client");
  server.setJson("/menu.json", fnd::Value::array({fnd::Value::dictionary({{"menuname", "消息"}})}));

  EXPECT_EQ(request(server.port(), "GET", "/title.html").status, 403);
  EXPECT_EQ(request(server.port(), "GET", "/title.html", {{"headerfeild", "other"}}).status, 403);
  const Reply page = request(server.port(), "GET", "/bridge.html?x=1", {{"headerfeild", "yrktv-ios-9.1.0"}});
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("YrkAppJs.callAppWithChannelAndJsonAndCallbackFunc(\"3005\""), std::string::npos);
  EXPECT_NE(request(server.port(), "GET", "/links.html", {{"headerfeild", "yrktv-ios-1"}}).body.find("yrk_browser_url"),
            std::string::npos);

  EXPECT_EQ(request(server.port(), "GET", "/menu.json").status, 403);
  const Reply json = request(server.port(), "GET", "/menu.json", {{"httpyrk", "yrk-client"}});
  EXPECT_EQ(json.status, 200);
  EXPECT_EQ(fnd::json::parse(json.body)[0].stringFor("menuname"), "消息");
  EXPECT_EQ(request(server.port(), "GET", "/none").status, 404);

  const auto refused = server.requestsFor("/title.html");
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_TRUE(refused[0].refused && refused[1].refused);
}

TEST(WebPageServer, UploadTakesOnlyJpegOctetStreams) {
  WebPageServer server;
  ASSERT_TRUE(server.start());
  server.setUploadRedirect("https://pages.quillon.test/done");
  const std::string jpeg = "\xFF\xD8 picture \xFF\xD9";
  const Reply ok = request(server.port(), "POST", "/upload", {{"Content-Type", "application/octet-stream"}}, jpeg);
  EXPECT_EQ(fnd::json::parse(ok.body).intFor("rs"), 1);
  EXPECT_EQ(fnd::json::parse(ok.body).stringFor("redirect"), "https://pages.quillon.test/done");
  EXPECT_EQ(fnd::json::parse(request(server.port(), "POST", "/upload", {{"Content-Type", "text/plain"}}, jpeg).body)
                .intFor("rs"),
            0);
  EXPECT_EQ(fnd::json::parse(
                request(server.port(), "POST", "/upload", {{"Content-Type", "application/octet-stream"}}, "text").body)
                .intFor("rs"),
            0);
  const auto uploads = server.uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(std::string(uploads[0].begin(), uploads[0].end()), jpeg);
}

TEST(WebPageServer, MultipartFormsAreSplitIntoTheirParts) {
  WebPageServer server;
  ASSERT_TRUE(server.start());
  const std::string form =
      "--B1\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n"
      "--B1\r\nContent-Disposition: form-data; name=\"pic\"; filename=\"upLoadImage_pic.png\"\r\n"
      "Content-Type:image/png\r\n\r\nBYTES\r\n--B1--";
  const Reply reply = request(server.port(), "POST", "/form", {{"Content-Type", "multipart/form-data; boundary=B1"}}, form);
  EXPECT_EQ(reply.status, 200);
  EXPECT_NE(reply.body.find("<title>表单已收到</title>"), std::string::npos);
  ASSERT_EQ(server.forms().size(), 1u);
  const auto parts = server.forms()[0];
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].name, "a");
  EXPECT_EQ(std::string(parts[0].data.begin(), parts[0].data.end()), "1");
  EXPECT_EQ(parts[1].fileName, "upLoadImage_pic.png");
  EXPECT_EQ(parts[1].contentType, "image/png");
  EXPECT_EQ(std::string(parts[1].data.begin(), parts[1].data.end()), "BYTES");

  for (const std::string bad : {"no form", "--B1\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nunterminated"}) {
    EXPECT_EQ(request(server.port(), "POST", "/form", {{"Content-Type", "multipart/form-data; boundary=B1"}}, bad).status,
              400);
  }
  EXPECT_EQ(request(server.port(), "POST", "/form", {{"Content-Type", "text/plain"}}, form).status, 400);
  EXPECT_EQ(server.forms().size(), 1u);
}

}  // namespace WebPageServer_test
}  // namespace quillon::peers
