#include "CMURLProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/RunLoop.h"
#include "ImageHttpServer.h"
#include "UIKit/WebView.h"

namespace yrk {
namespace CMURLProtocol_test {

using quillon::peers::ImageHttpServer;

fnd::Bytes bytesOf(size_t n, uint8_t seed) {
  fnd::Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = uint8_t(seed + i * 7);
  return b;
}

// What the web view reports.
struct Recorder : ui::WebViewDelegate {
  std::vector<std::string> events;
  void webViewDidFinishLoad(ui::WebView& w) override { events.push_back("finish:" + w.request().url); }
  void webViewDidFailLoadWithError(ui::WebView&, const ui::WebError& e) override {
    events.push_back("fail:" + std::to_string(e.code));
  }
};

class URLProtocolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    web = std::make_shared<ui::WebView>(gfx::Rect{0, 0, 320, 480});
    engine = web->headlessEngine();
    rec = std::make_shared<Recorder>();
    web->setDelegate(rec);
  }
  void TearDown() override {
    web.reset();
    fnd::RunLoop::main().runUntilIdle(5);
    server.stop();
  }
  // Loads the page and waits for its end.
  std::string load(const std::string& path) {
    const size_t before = rec->events.size();
    web->loadRequest(server.urlFor(path));
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return rec->events.size() > before; }, 20));
    return rec->events.empty() ? "" : rec->events.back();
  }
  // Fetches a resource of the page and waits for its answer: the body or "error <code>".
  std::string resource(const std::string& path) {
    std::optional<std::string> got;
    engine->loadResource(server.urlFor(path), [&](std::optional<ui::URLResponse> r, std::optional<ui::WebError> e) {
      got = r ? r->body : "error " + std::to_string(e->code);
    });
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return got.has_value(); }, 20));
    return got.value_or("");
  }

  ImageHttpServer server;
  std::shared_ptr<YRKURLSession> session = YRKURLSession::create();
  std::shared_ptr<ui::WebView> web;
  ui::HeadlessWebEngine* engine = nullptr;
  std::shared_ptr<Recorder> rec;
};

TEST(URLProtocolRules, WhichRequestsAndWhichPictures) {
  struct Case {
    const char* url;
    bool intercepted;
    bool picture;
  };
  const Case cases[] = {
      {"http://127.0.0.1/a.png", true, true},
      {"HTTPS://127.0.0.1/B.JPG", true, true},
      {"http://127.0.0.1/c.gif", true, true},
      {"http://127.0.0.1/d.png?x=1", true, false},
      {"http://127.0.0.1/e.jpeg", true, false},
      {"http://127.0.0.1/page.html", true, false},
      {"yrkapp-js:call/a.png", false, true},
      {"about:blank", false, false},
      {"file:///tmp/f.png", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    ui::URLRequest r;
    r.url = c.url;
    EXPECT_EQ(CMURLProtocol::canInitWithRequest(r), c.intercepted);
    EXPECT_EQ(CMURLProtocol::isImageURL(c.url), c.picture);
    r.properties[std::string(CMURLProtocol::kHandledKey)] = "1";
    EXPECT_FALSE(CMURLProtocol::canInitWithRequest(r));
  }
  // The archive key is one file name, never a path.
  EXPECT_EQ(CMURLProtocol::archiveKeyForURL("http://h:1/a b/c.png?x=1&y"),
            "http%3A%2F%2Fh%3A1%2Fa%20b%2Fc.png%3Fx%3D1%26y");
}

TEST_F(URLProtocolTest, PassesLoadsThroughAndKeepsPicturesOfAtLeast1024Bytes) {
  const fnd::Bytes big = bytesOf(5000, 1), exact = bytesOf(1024, 2), under = bytesOf(1023, 3);
  server.setImage("/page.html", fnd::Bytes{'<', 't', 'i', 't', 'l', 'e', '>', 'N', '<', '/', 't', 'i', 't', 'l', 'e', '>'},
                  "text/html");
  server.setImage("/big.png", big, "image/png");
  server.setImage("/exact.PNG", exact, "image/png");
  server.setImage("/under.gif", under, "image/gif");
  server.setImage("/q.png", big, "image/png");

  // Off until registered: the engine answers on its own (it knows no such host).
  EXPECT_EQ(load("/page.html"), "fail:" + std::to_string(ui::kWebErrorCannotFindHost));
  {
    CMURLProtocol::Registration registration(session);
    EXPECT_EQ(load("/page.html"), "finish:" + server.urlFor("/page.html"));
    EXPECT_EQ(web->evaluateJavaScript("document.title"), "N");
    EXPECT_EQ(server.requestCount("/page.html"), 1u);  // the marked copy is not intercepted again

    // The page's pictures: handed on whole, and kept from 1,024 bytes on.
    EXPECT_EQ(resource("/big.png"), std::string(big.begin(), big.end()));
    EXPECT_EQ(resource("/exact.PNG"), std::string(exact.begin(), exact.end()));
    EXPECT_EQ(resource("/under.gif"), std::string(under.begin(), under.end()));
    EXPECT_EQ(resource("/q.png?x=1").size(), big.size());
    EXPECT_EQ(CMURLProtocol::imageDataForURL(server.urlFor("/big.png")), big);
    EXPECT_EQ(CMURLProtocol::imageDataForURL(server.urlFor("/exact.PNG")), exact);
    EXPECT_FALSE(CMURLProtocol::imageDataForURL(server.urlFor("/under.gif")));
    EXPECT_FALSE(CMURLProtocol::imageDataForURL(server.urlFor("/q.png?x=1")));
    EXPECT_FALSE(CMURLProtocol::imageDataForURL(server.urlFor("/page.html")));

    // A picture loaded again replaces its copy.
    const fnd::Bytes changed = bytesOf(3000, 9);
    server.setImage("/big.png", changed, "image/png");
    resource("/big.png");
    EXPECT_EQ(CMURLProtocol::imageDataForURL(server.urlFor("/big.png")), changed);
  }
  // Unregistered with the registration's end.
  const size_t asked = server.requestCount("/big.png");
  EXPECT_EQ(resource("/big.png"), "error " + std::to_string(ui::kWebErrorCannotFindHost));
  EXPECT_EQ(server.requestCount("/big.png"), asked);
}

TEST_F(URLProtocolTest, FailuresAreHandedOnAndAStoppedLoadKeepsNothing) {
  CMURLProtocol::Registration registration(session);
  server.setImage("/cut.png", bytesOf(4000, 4), "image/png");
  server.setFailure("/cut.png", -1);
  EXPECT_EQ(resource("/cut.png"), "error " + std::to_string(YRKURLError::kNetworkConnectionLost));
  EXPECT_FALSE(CMURLProtocol::imageDataForURL(server.urlFor("/cut.png")));
  // An HTTP error is an answer like any other.
  EXPECT_EQ(load("/nowhere.html"), "finish:" + server.urlFor("/nowhere.html"));

  // The page is left while its picture is still coming: the connection is cancelled, the view
  // hears of the cancel only, and the picture is not kept.
  server.setImage("/slow.png", bytesOf(4000, 5), "image/png");
  server.setHeld("/slow.png", true);
  web->loadRequest(server.urlFor("/slow.png"));
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return server.heldCount("/slow.png") == 1; }, 20));
  web->stopLoading();
  EXPECT_EQ(rec->events.back(), "fail:" + std::to_string(ui::kWebErrorCancelled));
  server.release("/slow.png");
  server.setHeld("/slow.png", false);
  // Answered after the cancel: nothing of it reaches the view or the archive.
  server.setImage("/next.html", fnd::Bytes{'o', 'k'}, "text/html");
  EXPECT_EQ(load("/next.html"), "finish:" + server.urlFor("/next.html"));
  fnd::RunLoop::main().runUntilIdle(5);
  EXPECT_FALSE(CMURLProtocol::imageDataForURL(server.urlFor("/slow.png")));
  EXPECT_EQ(rec->events.size(), 3u);
}

}  // namespace CMURLProtocol_test
}  // namespace yrk
