// A token page over HTTPS, loaded as the program loads pages (the web view's requests through
// the URL session): the signed-in user's token reaches a loopback token host whose certificate
// the trusted authority signed, and the page names the user; with no trust in that authority, or
// trust in another run's, the handshake fails and nothing is sent.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CMURLProtocol.h"
#include "DLTestSupport.h"
#include "HttpServer.h"
#include "LoopbackTls.h"
#include "TlsTrust.h"
#include "YRKCommonWebView.h"
#include "testing/WebPagesTestSupport.h"

namespace yrk {
namespace YRKCommonWebViewHttps_test {

// The launcher's token host: the loopback address.
class LoopbackTokenHost : public webpages_test::RecordingWebServices {
 public:
  std::vector<std::string> tokenHosts() const override { return {"127.0.0.1"}; }
};

class LoadRecorder : public ui::WebViewDelegate {
 public:
  void webViewDidFinishLoad(ui::WebView&) override { ++finished; }
  void webViewDidFailLoadWithError(ui::WebView&, const ui::WebError&) override { ++failed; }
  int finished = 0;
  int failed = 0;
};

class TokenPageTest : public webpages_test::WebPagesFixture {
 protected:
  void SetUp() override {
    WebPagesFixture::SetUp();
    host = std::make_shared<LoopbackTokenHost>();
    host->loggedIn = true;
    host->token = "tk-7";
    YRKWebPageServices::setShared(host);
    server.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
    ASSERT_TRUE(server.start());
  }
  void TearDown() override {
    TlsTrust::trustAuthorities("");
    server.stop();
    WebPagesFixture::TearDown();
  }
  // Opens the user's page with the token marker and waits for the load to end.
  std::string open(LoadRecorder& recorder) {
    auto view = YRKCommonWebView::create({0, 0, 375, 600});
    auto delegate = std::shared_ptr<LoadRecorder>(&recorder, [](LoadRecorder*) {});
    view->setDelegate(delegate);
    // The address as the program opens a page with the marker: the record adds the token.
    view->loadRequest(YRKWebReq(server.baseUrl() + "/me?YRKSPECIAL=32").rUrl());
    EXPECT_TRUE(test::waitUntil([&] { return recorder.finished + recorder.failed > 0; }, 20));
    return recorder.finished > 0 ? view->headlessEngine()->html() : std::string();
  }
  std::vector<std::string> tokensSeen() {
    std::lock_guard lock(mutex);
    return tokens;
  }

  quillon::peers::LoopbackCertificates certificates = quillon::peers::LoopbackCertificates::make();
  std::shared_ptr<LoopbackTokenHost> host;
  CMURLProtocol::Registration loading;
  std::mutex mutex;
  std::vector<std::string> tokens;
  quillon::peers::HttpServer server{[this](const quillon::peers::HttpRequest& r) {
    const size_t query = r.target.find('?');
    const std::string token =
        quillon::peers::queryValue(query == std::string::npos ? "" : r.target.substr(query + 1), "token").value_or("");
    {
      std::lock_guard lock(mutex);
      tokens.push_back(token);
    }
    quillon::peers::HttpResponse response;
    response.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    const std::string user = token == "tk-7" ? "demo user" : "nobody";
    const std::string body = "<html><body><p id=\"user\">" + user + "</p></body></html>";
    response.body.assign(body.begin(), body.end());
    return response;
  }};
};

TEST_F(TokenPageTest, TheTrustedAuthoritysPageGetsTheTokenAndNamesTheUser) {
  ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
  LoadRecorder recorder;
  const std::string html = open(recorder);
  EXPECT_EQ(recorder.failed, 0);
  EXPECT_NE(html.find("demo user"), std::string::npos) << html;
  EXPECT_EQ(tokensSeen(), std::vector<std::string>{"tk-7"});
}

TEST_F(TokenPageTest, AnUntrustedCertificateGetsNothing) {
  const auto otherRun = quillon::peers::LoopbackCertificates::make();
  for (const std::string& authority : {std::string(), otherRun.authorityPem}) {
    SCOPED_TRACE(authority.empty() ? "system authorities only" : "another run's authority");
    ASSERT_TRUE(TlsTrust::trustAuthorities(authority));
    LoadRecorder recorder;
    EXPECT_EQ(open(recorder), "");
    EXPECT_EQ(recorder.failed, 1);
  }
  EXPECT_EQ(tokensSeen(), std::vector<std::string>{});
  EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace YRKCommonWebViewHttps_test
}  // namespace yrk
