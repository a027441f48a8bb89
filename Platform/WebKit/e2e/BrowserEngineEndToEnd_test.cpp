// A loopback page in the real browser engine: it calls the bridge from its top document, the
// application answers through an evaluate call, a picture of the application's own scheme is
// served by its interception handler, a refused navigation never reaches the server, file: never
// loads, website data stays in the data folder (and goes when it is removed), and a page that
// never answers is cut by its time-out. Needs a display (CTest runs it under Xvfb).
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

#include "Graphics/Context.h"
#include "HttpServer.h"
#include "LoopbackTls.h"
#include "UIKit/WebEngine.h"
#include "WebKit/BrowserWebEngine.h"

namespace ui {
namespace BrowserEngineEndToEnd_test {

using quillon::peers::HttpRequest;
using quillon::peers::HttpResponse;
using quillon::peers::HttpServer;

// Runs the engine and the main queue until `done` holds.
bool waitFor(const std::function<bool()>& done, double seconds = 90) {
  return BrowserWebEngine::runUntil(done, seconds);
}

struct Client : WebEngineClient {
  std::vector<URLRequest> offered;
  std::vector<std::string> events;
  std::vector<WebError> errors;
  std::function<bool(const URLRequest&)> decide = [](const URLRequest&) { return true; };
  int finished = 0;
  bool engineShouldStartLoad(const URLRequest& request, WebNavigationType) override {
    offered.push_back(request);
    return decide(request);
  }
  std::function<void()> onStart, onCommit;
  void engineDidStartLoad() override {
    events.push_back("start");
    if (onStart) onStart();
  }
  void engineDidCommitLoad() override {
    events.push_back("commit");
    if (onCommit) onCommit();
  }
  void engineDidFinishLoad() override {
    events.push_back("finish");
    ++finished;
  }
  void engineDidFailLoad(const WebError& e) override {
    events.push_back("fail:" + std::to_string(e.code));
    errors.push_back(e);
  }
  void engineDidChangeProgress(double) override {}
};

// The application's picture handler for "yrk://" addresses.
struct AppSchemeHandler : URLProtocolHandler {
  std::vector<std::string> asked;
  bool canHandleRequest(const URLRequest& r) override { return r.url.rfind("yrk://", 0) == 0; }
  URLResponse startLoading(const URLRequest& r, std::optional<WebError>*) override {
    asked.push_back(r.url);
    gfx::Context ctx({3, 2}, 1, true);
    ctx.setFillColor(gfx::Color::fromRGBHex(0x2d6cdf));
    ctx.fillRect({0, 0, 3, 2});
    auto png = ctx.makeImage().pngData();
    URLResponse response;
    response.mimeType = "image/png";
    response.body.assign(png.begin(), png.end());
    return response;
  }
};

const char* kPage = R"HTML(<!DOCTYPE html><html><head><title>bridge</title></head><body>
<div id="out">waiting</div>
<img id="pic" src="yrk://pictures/blue.png">
<script>
document.cookie = "visit=1; max-age=3600";
window.bridgeAnswer = function (value) {
  document.getElementById("out").textContent = value;
  document.title = "answered " + value;
};
var taken = !document.dispatchEvent(new CustomEvent("quillon-app-address",
    {detail: "yrkapp-js:getUserInfo?callback=bridgeAnswer", cancelable: true}));
document.getElementById("out").setAttribute("data-taken", String(taken));
</script></body></html>)HTML";

class BrowserEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BrowserWebEngine::isAvailable()) << "the browser engine needs a display (run under Xvfb)";
    server = std::make_unique<HttpServer>([this](const HttpRequest& request) {
      HttpResponse response;
      {
        std::lock_guard<std::mutex> lock(mutex);
        targets.push_back(request.target);
      }
      if (request.target == "/hang" || request.target == "/slow.png") {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [this] { return release; });
        response.closeWithoutAnswer = true;
        return response;
      }
      std::string body = request.target == "/page" ? kPage : "<html><body>other</body></html>";
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (auto it = pages.find(request.target); it != pages.end()) body = it->second;
      }
      response.headers.push_back({"Content-Type", "text/html; charset=utf-8"});
      response.body.assign(body.begin(), body.end());
      return response;
    });
    ASSERT_TRUE(server->start(0));
    base = "http://" + server->address();
    dataFolder = std::filesystem::path(std::getenv("QUILLON_HOME")) / "browser-data";
    handler = std::make_shared<AppSchemeHandler>();
    WebEngine::registerProtocolHandler(handler);
    BrowserWebEngine::Options options;
    options.dataFolder = dataFolder.string();
    engine = std::make_unique<BrowserWebEngine>(options);
    engine->setClient(&client);
  }
  void TearDown() override {
    {
      std::lock_guard<std::mutex> lock(mutex);
      release = true;
    }
    released.notify_all();
    if (engine) engine->setClient(nullptr);
    engine.reset();
    WebEngine::unregisterProtocolHandler(handler);
    if (server) server->stop();
  }
  bool served(const std::string& target) {
    std::lock_guard<std::mutex> lock(mutex);
    return std::find(targets.begin(), targets.end(), target) != targets.end();
  }

  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  std::vector<std::string> targets;
  std::map<std::string, std::string> pages;  // target -> body, besides the fixed ones
  std::unique_ptr<HttpServer> server;
  std::string base;
  std::filesystem::path dataFolder;
  std::shared_ptr<AppSchemeHandler> handler;
  Client client;
  std::unique_ptr<BrowserWebEngine> engine;
};

TEST_F(BrowserEngineTest, BridgeCallIsAnsweredInterceptedPictureLoadsRefusedNavigationNeverLoads) {
  const std::string page = base + "/page";
  std::vector<URLRequest> bridgeCalls;
  client.decide = [&](const URLRequest& r) {
    if (r.url.rfind("yrkapp-js:", 0) == 0) {
      bridgeCalls.push_back(r);
      // The application answers the page through an evaluate call.
      engine->evaluateJavaScriptAsync("bridgeAnswer('42')", nullptr);
      return false;
    }
    return r.url.find("/forbidden") == std::string::npos;
  };
  URLRequest request;
  request.url = page;
  engine->loadRequest(request);
  ASSERT_TRUE(waitFor([&] { return client.finished >= 1 || !client.errors.empty(); }));
  ASSERT_TRUE(client.errors.empty()) << client.errors[0].description;
  EXPECT_EQ(engine->committedRequest().url, page);

  // The bridge call came from the page, as an embedded frame's navigation, and was answered.
  ASSERT_TRUE(waitFor([&] { return engine->evaluateJavaScript("document.title") == "answered 42"; }));
  EXPECT_EQ(engine->evaluateJavaScript("document.getElementById('out').getAttribute('data-taken')"), "true");
  ASSERT_EQ(bridgeCalls.size(), 1u);
  EXPECT_EQ(bridgeCalls[0].url, "yrkapp-js:getUserInfo?callback=bridgeAnswer");
  EXPECT_TRUE(bridgeCalls[0].fromDocument);
  EXPECT_FALSE(bridgeCalls[0].isMainFrame);
  EXPECT_EQ(bridgeCalls[0].sourceUrl, page);
  EXPECT_EQ(engine->evaluateJavaScript("document.getElementById('out').textContent"), "42");

  // The picture of the application's scheme was served by its handler.
  ASSERT_TRUE(waitFor([&] { return engine->evaluateJavaScript("document.getElementById('pic').naturalWidth") == "3"; }));
  EXPECT_EQ(handler->asked, std::vector<std::string>{"yrk://pictures/blue.png"});
  EXPECT_GT(engine->contentHeight(), 0);

  // A navigation the application refuses never reaches the server; file: is refused without
  // being offered; the page stays.
  const size_t offeredBefore = client.offered.size();
  engine->evaluateJavaScriptAsync("location.href = '" + base + "/forbidden'", nullptr);
  ASSERT_TRUE(waitFor([&] {
    for (size_t i = offeredBefore; i < client.offered.size(); ++i) {
      if (client.offered[i].url.find("/forbidden") != std::string::npos) return true;
    }
    return false;
  }));
  engine->evaluateJavaScriptAsync("location.href = 'file:///etc/hostname'", nullptr);
  // A later allowed navigation shows both were decided before it.
  engine->evaluateJavaScriptAsync("setTimeout(function(){ location.href = '" + base + "/next'; }, 50)", nullptr);
  ASSERT_TRUE(waitFor([&] { return engine->committedRequest().url == base + "/next"; }));
  EXPECT_FALSE(served("/forbidden"));
  for (const auto& r : client.offered) EXPECT_NE(r.url.rfind("file:", 0), 0u) << "file: is never offered";
  EXPECT_FALSE(engine->isLoadableURL("file:///etc/hostname"));
  EXPECT_FALSE(engine->isLoadableURL("data:text/html,x"));
  EXPECT_TRUE(engine->isLoadableURL("about:blank"));

  // Website data lives in the data folder.
  EXPECT_TRUE(waitFor([&] { return std::filesystem::exists(dataFolder / "WebKit" / "data" / "cookies.sqlite"); }, 30));

  // The page is drawn offscreen into the view tree: its white background, its text.
  engine->setViewportSize({375, 667});
  gfx::Context ctx({375, 667}, 1, true);
  ASSERT_TRUE(waitFor([&] {
    engine->drawPage(ctx, {0, 0, 375, 667});
    return ctx.makeImage().colorAt(300, 600) == gfx::Color::white();
  }));
  if (const char* out = std::getenv("BROWSER_E2E_PICTURE")) ctx.makeImage().writePng(out);
}

// A frame of another origin (the same loopback server named "localhost") in a page of
// 127.0.0.1: its own load and its link are an embedded frame's, asked for by their own documents;
// its bridge calls reach the application with no source, or not at all. The page's own link is
// the main frame's, asked for by the page.
TEST_F(BrowserEngineTest, AFrameOfAnotherOriginIsNeverTakenForThePage) {
  const std::string foreign = "http://localhost:" + std::to_string(server->port());
  {
    std::lock_guard<std::mutex> lock(mutex);
    pages["/top"] = "<html><body><a id='next' href='/next'>next</a><iframe src='" + foreign + "/ad'></iframe></body></html>";
    pages["/ad"] = R"HTML(<html><body><a id="fn" href="BASE/fn?funcno=29">call us</a><script>
var ask = function (doc, address) {
  doc.dispatchEvent(new CustomEvent("quillon-app-address", {detail: address, cancelable: true}));
};
ask(document, "yrkapp-js:YrkAppJs:closeWebView");
try { ask(parent.document, "yrkapp-js:YrkAppJs:callAppThemeChange"); } catch (e) {}
var frame = document.createElement("iframe");
frame.src = "yrkapp-js:YrkAppJs:fromFrame";
document.body.appendChild(frame);
document.getElementById("fn").click();
</script></body></html>)HTML";
    pages["/ad"].replace(pages["/ad"].find("BASE"), 4, base);
  }
  const std::string page = base + "/top";
  URLRequest request;
  request.url = page;
  engine->loadRequest(request);
  auto offered = [&](const std::string& url) -> const URLRequest* {
    for (const auto& r : client.offered)
      if (r.url == url) return &r;
    return nullptr;
  };
  ASSERT_TRUE(waitFor([&] { return offered(base + "/fn?funcno=29") && offered("yrkapp-js:YrkAppJs:fromFrame"); }));
  engine->evaluateJavaScriptAsync("document.getElementById('next').click()", nullptr);
  ASSERT_TRUE(waitFor([&] { return engine->committedRequest().url == base + "/next"; }));
  engine->evaluateJavaScriptAsync("location.href = '/scripted'", nullptr);
  ASSERT_TRUE(waitFor([&] { return engine->committedRequest().url == base + "/scripted"; }));
  EXPECT_TRUE(engine->committedRequest().fromDocument);

  struct Case {
    std::string url;
    bool mainFrame;
    std::string source;
  };
  const Case cases[] = {
      // The page's iframe loads, asked for by the page (its origin: the frame is of another).
      {foreign + "/ad", false, base + "/"},
      // The frame's link: asked for by the frame, whatever address it names.
      {base + "/fn?funcno=29", false, foreign + "/"},
      // A bridge address from the frame's own iframe: no source.
      {"yrkapp-js:YrkAppJs:fromFrame", false, ""},
      {base + "/next", true, page},
      // A script's navigation of the page: not placed in a frame, asked for by the page.
      {base + "/scripted", false, base + "/next"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const URLRequest* r = offered(c.url);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->isMainFrame, c.mainFrame);
    EXPECT_TRUE(r->fromDocument);
    EXPECT_EQ(r->sourceUrl, c.source);
  }
  // The application's own load was offered once, as the application's.
  EXPECT_EQ(std::count_if(client.offered.begin(), client.offered.end(),
                          [&](const URLRequest& r) { return r.url == page; }),
            1);
  EXPECT_FALSE(offered(page)->fromDocument);
  // The frame's bridge events were heard by nobody.
  EXPECT_EQ(offered("yrkapp-js:YrkAppJs:closeWebView"), nullptr);
  EXPECT_EQ(offered("yrkapp-js:YrkAppJs:callAppThemeChange"), nullptr);
}

// The new page is the committed one from the moment its scripts run, while a picture still holds
// its load.
TEST_F(BrowserEngineTest, APageIsCommittedWhileAPictureStillHoldsItsLoad) {
  {
    std::lock_guard<std::mutex> lock(mutex);
    pages["/held"] = "<html><head><title>held</title></head><body><img src='/slow.png'></body></html>";
  }
  URLRequest request;
  request.url = base + "/first";
  engine->loadRequest(request);
  ASSERT_TRUE(waitFor([&] { return client.finished == 1; }));
  EXPECT_EQ(engine->committedRequest().url, base + "/first");
  request.url = base + "/held";
  engine->loadRequest(request);
  ASSERT_TRUE(waitFor([&] { return engine->committedRequest().url == base + "/held"; }));
  EXPECT_TRUE(engine->isLoading());
  EXPECT_EQ(client.finished, 1);
  EXPECT_EQ(engine->evaluateJavaScript("document.title"), "held");
  {
    std::lock_guard<std::mutex> lock(mutex);
    release = true;
  }
  released.notify_all();
  ASSERT_TRUE(waitFor([&] { return client.finished == 2; }));
  EXPECT_EQ(engine->committedRequest().url, base + "/held");
}

// What the application puts into a page (the bridge) goes in at commit: a script evaluated when the
// load starts still runs in the page being left, and is gone with it.
TEST_F(BrowserEngineTest, AScriptEvaluatedAtCommitRunsInTheNewPageOneAtStartDoesNot) {
  URLRequest request;
  request.url = base + "/first";
  engine->loadRequest(request);
  ASSERT_TRUE(waitFor([&] { return client.finished == 1; }));
  client.events.clear();
  client.onStart = [&] { engine->evaluateJavaScriptAsync("window.atStart = 'yes'", nullptr); };
  client.onCommit = [&] { engine->evaluateJavaScriptAsync("window.atCommit = 'yes'", nullptr); };
  request.url = base + "/second";
  engine->loadRequest(request);
  ASSERT_TRUE(waitFor([&] { return client.finished == 2; }));
  client.onStart = client.onCommit = nullptr;
  EXPECT_EQ(client.events, (std::vector<std::string>{"start", "commit", "finish"}));
  EXPECT_EQ(engine->evaluateJavaScript("String(window.atCommit)"), "yes");
  EXPECT_EQ(engine->evaluateJavaScript("String(window.atStart)"), "undefined");
}

TEST_F(BrowserEngineTest, APageThatNeverAnswersIsCutByItsTimeOut) {
  URLRequest request;
  request.url = base + "/hang";
  request.timeoutInterval = 1;
  engine->loadRequest(request);
  ASSERT_TRUE(waitFor([&] { return !client.errors.empty(); }));
  EXPECT_EQ(client.errors[0].code, kWebErrorTimedOut);
  EXPECT_FALSE(engine->isLoading());
  EXPECT_EQ(client.finished, 0);
}

// Removing the website data of a folder (a logout does) takes the cookies and the local storage
// pages kept: from an engine alive on the folder, and from the disk for the next engine.
TEST_F(BrowserEngineTest, RemovedWebsiteDataIsGoneForTheEngineAliveAndTheNext) {
  // The page shows what it finds, then keeps a cookie and a stored value where it found none.
  // A page that finds both writes nothing: the engine sends cookie writes on to its network
  // side without waiting, so a write still on its way could land after a removal and the
  // check after it would see the write, not the removal.
  HttpServer site([](const HttpRequest&) {
    HttpResponse response;
    const std::string body = R"HTML(<html><body><script>
document.title = "cookie=" + document.cookie + " stored=" + localStorage.getItem("k");
if (!document.cookie) document.cookie = "visit=1; max-age=3600";
if (localStorage.getItem("k") === null) localStorage.setItem("k", "v");
</script></body></html>)HTML";
    response.headers.push_back({"Content-Type", "text/html; charset=utf-8"});
    response.body.assign(body.begin(), body.end());
    return response;
  });
  ASSERT_TRUE(site.start(0));
  BrowserWebEngine::Options options;
  options.dataFolder = (dataFolder / "removal").string();
  const std::string nothingKept = "cookie= stored=null";
  const std::string bothKept = "cookie=visit=1 stored=v";
  // Each visit a fresh document (the query), so nothing comes from the page cache.
  int visits = 0;
  auto visit = [&](BrowserWebEngine& browser) {
    Client visitor;
    browser.setClient(&visitor);
    URLRequest request;
    request.url = site.baseUrl() + "/store?" + std::to_string(++visits);
    browser.loadRequest(request);
    const bool loaded = waitFor([&] { return visitor.finished >= 1 || !visitor.errors.empty(); });
    const std::string title = loaded && visitor.errors.empty() ? browser.evaluateJavaScript("document.title") : "";
    browser.setClient(nullptr);
    return title;
  };
  auto remove = [&] {
    std::optional<bool> removed;
    BrowserWebEngine::removeWebsiteData(options.dataFolder, [&](bool ok) { removed = ok; });
    return waitFor([&] { return removed.has_value(); }) && *removed;
  };

  auto alive = std::make_unique<BrowserWebEngine>(options);
  EXPECT_EQ(visit(*alive), nothingKept);
  ASSERT_EQ(visit(*alive), bothKept);
  ASSERT_TRUE(remove());
  EXPECT_EQ(visit(*alive), nothingKept) << "the engine alive on the folder keeps nothing";
  ASSERT_EQ(visit(*alive), bothKept);
  alive.reset();

  ASSERT_TRUE(remove());
  BrowserWebEngine next(options);
  EXPECT_EQ(visit(next), nothingKept) << "nothing is left on disk";
  site.stop();
}

// HTTPS: the launcher's certificate is accepted on its host when the options give it; without
// it, or with another run's, the load fails and the page is never asked for.
TEST_F(BrowserEngineTest, AnHttpsPageLoadsOnlyWithTheAcceptedCertificate) {
  const auto certificates = quillon::peers::LoopbackCertificates::make();
  const auto otherRun = quillon::peers::LoopbackCertificates::make();
  HttpServer secure([](const HttpRequest&) {
    HttpResponse response;
    const std::string body = "<html><head><title>secure</title></head><body>secure</body></html>";
    response.headers.push_back({"Content-Type", "text/html; charset=utf-8"});
    response.body.assign(body.begin(), body.end());
    return response;
  });
  secure.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
  ASSERT_TRUE(secure.start(0));
  struct Case {
    const char* name;
    std::string accepted;
    bool loads;
  };
  const Case cases[] = {{"nothing accepted", "", false},
                        {"another run's certificate", otherRun.certificatePem, false},
                        {"the run's certificate", certificates.certificatePem, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BrowserWebEngine::Options options;
    options.dataFolder = (dataFolder / c.name).string();
    if (!c.accepted.empty()) options.acceptedCertificates.push_back({c.accepted, "127.0.0.1"});
    Client secureClient;
    auto secureEngine = std::make_unique<BrowserWebEngine>(options);
    secureEngine->setClient(&secureClient);
    URLRequest request;
    request.url = secure.baseUrl() + "/secure";
    const size_t before = secure.requestCount();
    secureEngine->loadRequest(request);
    ASSERT_TRUE(waitFor([&] { return secureClient.finished >= 1 || !secureClient.errors.empty(); }));
    if (c.loads) {
      EXPECT_TRUE(secureClient.errors.empty());
      EXPECT_EQ(secureEngine->evaluateJavaScript("document.title"), "secure");
      EXPECT_EQ(secure.requestCount(), before + 1);
    } else {
      EXPECT_EQ(secureClient.finished, 0);
      EXPECT_EQ(secure.requestCount(), before);
    }
    secureEngine->setClient(nullptr);
  }
  secure.stop();
}

}  // namespace BrowserEngineEndToEnd_test
}  // namespace ui
