// The common web view and its bridge in the real browser engine, against HTTPS pages on loopback
// (127.0.0.1 is the allow-listed host; the same server named "localhost" is another origin): a
// frame of another origin in an allow-listed page gets nothing from the bridge and its function
// links are judged by its own origin; a bridge answer for a page that another page has replaced
// is not run in the new one, even while a picture still holds the new page's load, nor when the
// engine runs it after committing the new page before the application has heard of it. Needs a
// display (CTest runs it under Xvfb).
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "DLTestSupport.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "HttpServer.h"
#include "LoopbackTls.h"
#include "SubInterfacePeerJson.h"
#include "WebKit/BrowserWebEngine.h"
#include "YRKCommonWebView.h"
#include "YRKJSInvokeManager.h"
#include "YRKSubInterTestSupport.h"
#include "testing/WebPagesTestSupport.h"

namespace yrk {
namespace WebPagesInBrowserEngine_test {

using quillon::peers::HttpRequest;
using quillon::peers::HttpResponse;
using quillon::peers::HttpServer;
using quillon::peers::SubInterfacePeerJson;

// Runs the engine and the main queue until `done` holds.
bool waitFor(const std::function<bool()>& done, double seconds = 90) {
  return ui::BrowserWebEngine::runUntil(done, seconds);
}

// The recording services with the loopback host allow-listed.
class LoopbackServices : public webpages_test::RecordingWebServices {
 public:
  std::vector<std::string> tokenHosts() const override { return {"127.0.0.1"}; }
};

// The browser engine as the application sees it while the engine's news lag behind: while
// lagging, the page it says is committed stays the one it was when the lag began, whatever the
// engine has committed since (the application has not heard of it yet).
class LaggingEngine : public ui::WebEngine {
 public:
  explicit LaggingEngine(std::unique_ptr<ui::WebEngine> inner) : inner_(std::move(inner)) {}
  void lag(bool on) { frozen_ = on ? std::optional<ui::URLRequest>(inner_->committedRequest()) : std::nullopt; }
  // Whether a script holding `text` was handed to the engine to run later.
  bool wasAskedToRun(const std::string& text) const {
    return std::any_of(later_.begin(), later_.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; });
  }

  void setClient(ui::WebEngineClient* client) override {
    WebEngine::setClient(client);
    inner_->setClient(client);
  }
  void loadRequest(const ui::URLRequest& request) override { inner_->loadRequest(request); }
  void loadHTMLString(const std::string& html, const std::string& baseURL) override { inner_->loadHTMLString(html, baseURL); }
  void reload() override { inner_->reload(); }
  void stopLoading() override { inner_->stopLoading(); }
  bool isLoading() const override { return inner_->isLoading(); }
  bool canGoBack() const override { return inner_->canGoBack(); }
  bool canGoForward() const override { return inner_->canGoForward(); }
  void goBack() override { inner_->goBack(); }
  void goForward() override { inner_->goForward(); }
  ui::URLRequest currentRequest() const override { return inner_->currentRequest(); }
  ui::URLRequest committedRequest() const override { return frozen_ ? *frozen_ : inner_->committedRequest(); }
  double estimatedProgress() const override { return inner_->estimatedProgress(); }
  double contentHeight() const override { return inner_->contentHeight(); }
  double contentWidth() const override { return inner_->contentWidth(); }
  void setPageZoom(double zoom) override { inner_->setPageZoom(zoom); }
  double pageZoom() const override { return inner_->pageZoom(); }
  std::string evaluateJavaScript(const std::string& script) override { return inner_->evaluateJavaScript(script); }
  void evaluateJavaScriptAsync(const std::string& script, EvaluateCompletion completion) override {
    later_.push_back(script);
    inner_->evaluateJavaScriptAsync(script, std::move(completion));
  }
  void setViewportSize(gfx::Size size) override { inner_->setViewportSize(size); }
  void setPageColors(gfx::Color background, gfx::Color text) override { inner_->setPageColors(background, text); }
  void drawPage(gfx::Context& ctx, const gfx::Rect& visible) override { inner_->drawPage(ctx, visible); }
  bool tapAt(gfx::Point point) override { return inner_->tapAt(point); }

 private:
  std::unique_ptr<ui::WebEngine> inner_;
  std::optional<ui::URLRequest> frozen_;
  std::vector<std::string> later_;
};

// What the browser redirection was asked to judge: the address and who asked for it.
struct Judged {
  std::string url;
  bool fromDocument;
  std::string sourceUrl;
};

class WebPagesInBrowserEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ui::BrowserWebEngine::isAvailable()) << "the browser engine needs a display (run under Xvfb)";
    services = std::make_shared<LoopbackServices>();
    YRKWebPageServices::setShared(services);
    YRKWebPageServices::setRedirectHandler([this](const std::string& url, YRKCommonWebView* view) {
      const ui::URLRequest* asking = view ? view->decidingRequest() : nullptr;
      if (asking) judged.push_back({url, asking->fromDocument, asking->sourceUrl});
      return false;
    });
    certificates = quillon::peers::LoopbackCertificates::make();
    server = std::make_unique<HttpServer>([this](const HttpRequest& request) {
      HttpResponse response;
      std::unique_lock<std::mutex> lock(mutex);
      if (request.target == "/slow.png") {
        released.wait(lock, [this] { return release; });
        response.closeWithoutAnswer = true;
        return response;
      }
      auto it = pages.find(request.target);
      const std::string body = it != pages.end() ? it->second : "<html><body>other</body></html>";
      response.headers.push_back({"Content-Type", "text/html; charset=utf-8"});
      response.body.assign(body.begin(), body.end());
      return response;
    });
    server->useTls(quillon::peers::LoopbackTlsContext::create(certificates));
    ASSERT_TRUE(server->start(0));
    page = "https://127.0.0.1:" + std::to_string(server->port());
    foreign = "https://localhost:" + std::to_string(server->port());
    ui::BrowserWebEngine::Options options;
    options.dataFolder = (std::filesystem::path(std::getenv("QUILLON_HOME")) / "browser-data").string();
    options.acceptedCertificates = {{certificates.certificatePem, "127.0.0.1"},
                                    {certificates.certificatePem, "localhost"}};
    auto engine = std::make_unique<LaggingEngine>(std::make_unique<ui::BrowserWebEngine>(options));
    lagging = engine.get();
    view = YRKCommonWebView::create({0, 0, 375, 600}, std::move(engine));
    closeObserver = fnd::NotificationCenter::defaultCenter().addObserverForName(
        kYRKJSCloseWebViewNotification, nullptr, [this](const fnd::Notification&) { ++closes; });
  }
  void TearDown() override {
    releaseHeld();
    fnd::NotificationCenter::defaultCenter().removeObserver(closeObserver);
    if (view) view->cleanForDealloc();
    view.reset();
    if (server) server->stop();
    YRKWebPageServices::setRedirectHandler(nullptr);
    YRKWebPageServices::setShared(nullptr);
  }
  void serve(const std::string& target, const std::string& body) {
    std::lock_guard<std::mutex> lock(mutex);
    pages[target] = body;
  }
  void releaseHeld() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      release = true;
    }
    released.notify_all();
  }
  // Loads `url` as the application does and waits for it to finish.
  bool open(const std::string& url) {
    view->ui::WebView::loadRequest(url);
    return waitFor([&] { return view->committedRequest().url == url && !view->isLoading(); });
  }
  // The page gets the bridge the manager defines.
  void giveBridge() {
    view->evaluateJavaScript(YRKJSInvokeManager::bridgeScript());
    view->evaluateJavaScript(view->jsinvokerManager()->injectCalls());
  }
  std::string title() { return view->evaluateJavaScript("document.title"); }

  std::shared_ptr<LoopbackServices> services;
  std::vector<Judged> judged;
  quillon::peers::LoopbackCertificates certificates;
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  std::map<std::string, std::string> pages;
  std::unique_ptr<HttpServer> server;
  std::string page, foreign;
  YRKCommonWebViewPtr view;
  LaggingEngine* lagging = nullptr;  // the view's engine
  std::shared_ptr<fnd::Object> closeObserver;
  int closes = 0;
};

TEST_F(WebPagesInBrowserEngineTest, AFrameOfAnotherOriginGetsNeitherTheBridgeNorThePagesFunctionLinks) {
  serve("/top", "<html><head><title>top</title></head><body><a id='call' href='/29?from=top'>call</a>"
                "<iframe src='" + foreign + "/ad'></iframe></body></html>");
  // Everything a frame might try: the page's bridge event on its own document and on the page's,
  // the page's bridge object, a hidden frame with a bridge address, and a function link.
  serve("/ad", R"HTML(<html><body><a id="fn" href="PAGE/29?from=ad">call us</a><script>
var ask = function (doc, address) {
  doc.dispatchEvent(new CustomEvent("quillon-app-address", {detail: address, cancelable: true}));
};
window.addEventListener("message", function () {
  ask(document, "yrkapp-js:YrkAppJs:closeWebView");
  try { ask(parent.document, "yrkapp-js:YrkAppJs:closeWebView"); } catch (e) {}
  try { parent.YrkAppJs.closeWebView(); } catch (e) {}
  var frame = document.createElement("iframe");
  frame.src = "yrkapp-js:YrkAppJs:closeWebView";
  document.body.appendChild(frame);
  document.getElementById("fn").click();
});
</script></body></html>)HTML");
  {
    std::lock_guard<std::mutex> lock(mutex);
    pages["/ad"].replace(pages["/ad"].find("PAGE"), 4, page);
  }
  ASSERT_TRUE(open(page + "/top"));
  ASSERT_TRUE(waitFor([&] { return view->evaluateJavaScript("window.frames.length") == "1"; }));
  giveBridge();
  // The frame tries once the page has the bridge.
  view->evaluateJavaScript("window.frames[0].postMessage('go', '*')");
  ASSERT_TRUE(waitFor([&] {
    for (const auto& j : judged)
      if (j.url == page + "/29?from=ad") return true;
    return false;
  }));
  // The page's own call and link, after the frame's tries.
  view->evaluateJavaScript("YrkAppJs.closeWebView()");
  ASSERT_TRUE(waitFor([&] { return closes > 0; }));
  EXPECT_EQ(closes, 1) << "only the page's own call closes";
  view->evaluateJavaScript("document.getElementById('call').click()");
  ASSERT_TRUE(waitFor([&] {
    for (const auto& j : judged)
      if (j.url == page + "/29?from=top") return true;
    return false;
  }));
  for (const auto& j : judged) {
    SCOPED_TRACE(j.url);
    if (j.url == page + "/29?from=ad") {
      EXPECT_TRUE(j.fromDocument);
      EXPECT_EQ(j.sourceUrl, foreign + "/");
      EXPECT_FALSE(services->isTrustedUrl(j.sourceUrl));
    } else if (j.url == page + "/29?from=top") {
      EXPECT_TRUE(j.fromDocument);
      EXPECT_EQ(j.sourceUrl, page + "/top");
    }
  }
}

TEST_F(WebPagesInBrowserEngineTest, ALateAnswerForTheOldPageIsNotRunInTheNewOneBeforeItFinishes) {
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json(net.peer);
  ASSERT_TRUE(net.start());
  std::mutex replyMutex;
  std::condition_variable replyReleased;
  bool replyRelease = false;
  json.setItemHandler(3005, 199, 1, [&](const fnd::Value&, const fnd::Value& data) {
    std::unique_lock<std::mutex> lock(replyMutex);
    replyReleased.wait(lock, [&] { return replyRelease; });
    return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(199, 1, fnd::Value::dictionary({{"error", "0"}})),
                                           fnd::Value::dictionary({{"echo", data.stringFor("q")}}));
  });
  const std::string answered = "window.onData = function (text) { document.title = 'answered'; };";
  serve("/old", "<html><head><title>old</title><script>" + answered + "</script></head><body>old</body></html>");
  serve("/new", "<html><head><title>new</title><script>" + answered +
                    "</script></head><body><img src='/slow.png'></body></html>");
  ASSERT_TRUE(open(page + "/old"));
  giveBridge();
  view->evaluateJavaScript(
      R"(YrkAppJs.callAppWithChannelAndJsonAndCallbackFunc("3005", '[{"header":{"service":199,"type":1},"data":{"q":"late"}}]', "onData"))");
  ASSERT_TRUE(waitFor([&] { return json.requestTexts(3005).size() == 1; }));

  // The next page commits and runs its scripts; its picture holds the load.
  view->ui::WebView::loadRequest(page + "/new");
  ASSERT_TRUE(waitFor([&] { return title() == "new"; }));
  ASSERT_TRUE(view->isLoading());
  EXPECT_EQ(view->committedRequest().url, page + "/new");

  {
    std::lock_guard<std::mutex> lock(replyMutex);
    replyRelease = true;
  }
  replyReleased.notify_all();
  ASSERT_TRUE(waitFor([&] { return view->jsinvokerManager()->dataRequest()->pendingCount() == 0; }));
  fnd::RunLoop::main().runUntilIdle();
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(title(), "new") << "the old page's answer ran in the new page";

  // An answer for the page shown is run in it (the road itself works).
  giveBridge();
  view->evaluateJavaScript(
      R"(YrkAppJs.callAppWithChannelAndJsonAndCallbackFunc("3005", '[{"header":{"service":199,"type":1},"data":{"q":"now"}}]', "onData"))");
  EXPECT_TRUE(waitFor([&] { return title() == "answered"; }));
}

// The application checks the page shown before it hands the engine an answer, but the engine may
// have committed another page by then, of which the application has not heard yet: the answer
// checks its page again where it runs.
TEST_F(WebPagesInBrowserEngineTest, AnAnswerTheEngineRunsInAPageCommittedSinceIsNotRunThere) {
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json(net.peer);
  ASSERT_TRUE(net.start());
  std::mutex replyMutex;
  std::condition_variable replyReleased;
  bool replyRelease = false;
  json.setItemHandler(3005, 199, 1, [&](const fnd::Value&, const fnd::Value& data) {
    std::unique_lock<std::mutex> lock(replyMutex);
    replyReleased.wait(lock, [&] { return replyRelease; });
    return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(199, 1, fnd::Value::dictionary({{"error", "0"}})),
                                           fnd::Value::dictionary({{"echo", data.stringFor("q")}}));
  });
  const std::string answered = "window.onData = function (text) { document.title = 'answered'; };";
  serve("/old", "<html><head><title>old</title><script>" + answered + "</script></head><body>old</body></html>");
  serve("/new", "<html><head><title>new</title><script>" + answered + "</script></head><body>new</body></html>");
  ASSERT_TRUE(open(page + "/old"));
  giveBridge();
  view->evaluateJavaScript(
      R"(YrkAppJs.callAppWithChannelAndJsonAndCallbackFunc("3005", '[{"header":{"service":199,"type":1},"data":{"q":"late"}}]', "onData"))");
  ASSERT_TRUE(waitFor([&] { return json.requestTexts(3005).size() == 1; }));

  lagging->lag(true);
  view->ui::WebView::loadRequest(page + "/new");
  ASSERT_TRUE(waitFor([&] { return title() == "new" && !view->isLoading(); }));
  ASSERT_EQ(view->committedRequest().url, page + "/old") << "the application has not heard of the new page";
  {
    std::lock_guard<std::mutex> lock(replyMutex);
    replyRelease = true;
  }
  replyReleased.notify_all();
  ASSERT_TRUE(waitFor([&] { return lagging->wasAskedToRun("onData("); }));
  // Scripts run in the order given: this one runs after the answer.
  EXPECT_EQ(title(), "new") << "the old page's answer ran in the new page";
  lagging->lag(false);
}

}  // namespace WebPagesInBrowserEngine_test
}  // namespace yrk
