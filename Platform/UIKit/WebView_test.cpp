/*
 * Drives a WebView with its headless engine and checks what the delegate hears, what scripts
 * return, how history moves and how PDFs are laid out, drawn and zoomed. The fixture cans pages
 * inside the engine, so no network is needed, and a recorder turns delegate calls into strings
 * whose order can be compared whole. A load is offered and started inside the call that asks for
 * it, while commit and finish wait for the main run loop, so tests look once before settle() and
 * again after it. Timeouts run on a virtual clock, and manual completion holds a load open while
 * its pending state is checked.
 */
#include "UIKit/WebView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "NewsWebServer.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace ui {
namespace WebView_test {

// Records delegate events by name; refuses URLs with a given prefix.
struct WebRecorder : WebViewDelegate {
  std::vector<std::string> events;
  std::vector<std::string> offered;
  std::vector<WebError> errors;
  std::vector<double> progress;
  // A control byte that the ordinary test URLs do not begin with, so they are allowed until a test
  // sets another prefix. One test fires a URL starting with this byte to get a refusal.
  std::string refusePrefix = "\x01";
  // Runs inside the navigation call, after the offer is recorded and before the answer is
  // returned, so a test can act while the engine is still waiting.
  std::function<void(const URLRequest&)> onOffer;

  bool webViewShouldStartLoadWithRequest(WebView&, const URLRequest& r, WebNavigationType) override {
    offered.push_back(r.url);
    events.push_back("should:" + r.url);
    if (onOffer) onOffer(r);
    // rfind with start position 0 can match only at the front, which makes this a "starts with"
    // check; the result is false, a refusal, when the prefix matches.
    return r.url.rfind(refusePrefix, 0) != 0;
  }
  void webViewDidStartLoad(WebView&) override { events.push_back("start"); }
  // Commit records the committed page but finish records the current request, so a test would see
  // it if the two disagreed once a load is done.
  void webViewDidCommitLoad(WebView& w) override { events.push_back("commit:" + w.committedRequest().url); }
  void webViewDidFinishLoad(WebView& w) override { events.push_back("finish:" + w.request().url); }
  void webViewDidFailLoadWithError(WebView&, const WebError& e) override {
    events.push_back("fail:" + std::to_string(e.code));
    errors.push_back(e);
  }
  // Kept apart from events, so that the number of progress steps does not affect the exact event
  // lists.
  void webViewDidChangeProgress(WebView&, double p) override { progress.push_back(p); }
};

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    web = std::make_shared<WebView>(gfx::Rect{{0, 0}, {320, 480}});
    // The view keeps only a weak reference to its delegate; this shared pointer is what keeps the
    // recorder alive and listening.
    rec = std::make_shared<WebRecorder>();
    web->setDelegate(rec);
    engine = web->headlessEngine();
    ASSERT_NE(engine, nullptr);
    engine->setPage("http://a.test/1", "<html><head><title> Page &amp; One </title></head></html>");
    engine->setPage("http://a.test/2", "<html><title>Two</title></html>");
    // The upper-case tag is deliberate input: a later test expects document.title to be "Three",
    // so tag names must match in either case.
    engine->setPage("http://a.test/3", "<html><TITLE>Three</TITLE></html>");
  }
  // Drains the main run loop, which is where automatic completions and asynchronous script answers
  // are delivered.
  void settle() { fnd::RunLoop::main().runUntilIdle(); }
  void load(const std::string& url) {
    web->loadRequest(url);
    settle();
  }

  // Declared first, so it is built before the view and destroyed after it; the engine never
  // outlives the virtual clock.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<WebView> web;
  std::shared_ptr<WebRecorder> rec;
  // Borrowed from the view, which owns the engine; it dangles as soon as web is reset.
  HeadlessWebEngine* engine = nullptr;
};

TEST_F(WebViewTest, LoadEventsInOrderWithProgressAndTitle) {
  web->loadRequest("http://a.test/1", {{"X-Token", "t"}}, URLRequestCachePolicy::ReloadIgnoringLocalCacheData, 30);
  EXPECT_TRUE(web->isLoading());
  // Checked before settle(): the offer and the start are reported from within loadRequest itself,
  // the rest only from the run loop.
  EXPECT_EQ(rec->events, (std::vector<std::string>{"should:http://a.test/1", "start"}));
  settle();
  EXPECT_FALSE(web->isLoading());
  EXPECT_EQ(rec->events, (std::vector<std::string>{"should:http://a.test/1", "start", "commit:http://a.test/1",
                                                    "finish:http://a.test/1"}));
  ASSERT_FALSE(rec->progress.empty());
  // Only the ends are pinned down: the first report is below 1 and the last is exactly 1. The
  // number of steps between is left open.
  EXPECT_LT(rec->progress.front(), 1.0);
  EXPECT_DOUBLE_EQ(rec->progress.back(), 1.0);

  ASSERT_EQ(engine->loads().size(), 1u);
  const URLRequest r = engine->loads()[0];
  EXPECT_EQ(r.headers.at("X-Token"), "t");
  EXPECT_EQ(r.cachePolicy, URLRequestCachePolicy::ReloadIgnoringLocalCacheData);
  EXPECT_DOUBLE_EQ(r.timeoutInterval, 30);

  // The source title is " Page &amp; One ", so this covers both trimming the outer spaces and
  // decoding the entity.
  EXPECT_EQ(web->evaluateJavaScript("document.title"), "Page & One");
  EXPECT_EQ(web->evaluateJavaScript(" location.href; "), "http://a.test/1");
}

TEST_F(WebViewTest, RefusedNavigationStopsTheLoad) {
  rec->refusePrefix = "http://a.test/2";
  load("http://a.test/1");
  rec->events.clear();
  web->loadRequest("http://a.test/2");
  // No settle() first, because a refusal is decided inside the call and leaves nothing pending.
  EXPECT_FALSE(web->isLoading());
  settle();
  EXPECT_EQ(rec->events, (std::vector<std::string>{"should:http://a.test/2"}));
  EXPECT_EQ(web->request().url, "http://a.test/1");
  // Still 1, from the first page: a refused request is offered but does not count among the
  // engine's loads.
  EXPECT_EQ(engine->loads().size(), 1u);
  // A refused link click leaves the page too.
  EXPECT_FALSE(engine->fireNavigation("http://a.test/2/doc.pdf"));
  settle();
  EXPECT_EQ(web->evaluateJavaScript("document.title"), "Page & One");
}

TEST_F(WebViewTest, BridgeNavigationsAreDecidedSynchronously) {
  rec->refusePrefix = "yrkapp-js:";
  load("http://a.test/1");
  rec->events.clear();
  // The page script goes on only after the decision: here the bridge answers by evaluating a
  // callback script while the page is still in its navigation call.
  std::vector<std::string> seenDuringOffer;
  rec->onOffer = [&](const URLRequest& r) {
    EXPECT_FALSE(r.isMainFrame);
    // Re-enters the engine from inside its own navigation call. The answer must be the page's
    // address, not the URL being offered.
    seenDuringOffer.push_back(web->evaluateJavaScript("location.href"));
  };
  // The last argument marks the navigation as not main-frame, and the return value is the
  // delegate's decision, available as soon as the call ends.
  EXPECT_FALSE(engine->fireNavigation("yrkapp-js:share?id=1", WebNavigationType::Other, false));
  EXPECT_EQ(rec->offered.back(), "yrkapp-js:share?id=1");
  EXPECT_EQ(seenDuringOffer, (std::vector<std::string>{"http://a.test/1"}));
  settle();
  EXPECT_EQ(rec->events, (std::vector<std::string>{"should:yrkapp-js:share?id=1"}));
  // An allowed iframe navigation does not replace the page either.
  rec->onOffer = nullptr;
  EXPECT_TRUE(engine->fireNavigation("http://a.test/2", WebNavigationType::Other, false));
  settle();
  EXPECT_EQ(web->request().url, "http://a.test/1");
  // An allowed iframe navigation adds no history entry; with only the first page loaded there is
  // nothing to go back to.
  EXPECT_FALSE(web->canGoBack());
}

// Every navigation says who asked for it; the committed page is the one loaded, not the one
// under way; redirects are navigations of their own, asked for by the address that redirected.
TEST_F(WebViewTest, NavigationsNameTheirSourceAndRedirectsAreOfferedToTheClient) {
  // Holds copies, since the reference passed to onOffer is only known to be good during the call.
  std::vector<URLRequest> seen;
  rec->onOffer = [&](const URLRequest& r) { seen.push_back(r); };
  load("http://a.test/1");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].fromDocument);  // the application's own load
  EXPECT_EQ(web->committedRequest().url, "http://a.test/1");

  // A link of the page, then an embedded frame's script.
  engine->setAutoComplete(false);
  EXPECT_TRUE(engine->fireNavigation("http://a.test/2"));
  EXPECT_TRUE(seen.back().fromDocument);
  EXPECT_EQ(seen.back().sourceUrl, "http://a.test/1");
  // Under way: the request is the pending one, the committed page is still the first.
  EXPECT_EQ(web->request().url, "http://a.test/2");
  EXPECT_EQ(web->committedRequest().url, "http://a.test/1");
  // The literal is split because a hex escape takes in all hex digits that follow: joined, the "f"
  // of "frame" would become part of the escape. The leading byte matches the recorder's default
  // prefix, so the call is refused, yet it is still seen because onOffer runs before the decision.
  EXPECT_FALSE(engine->fireNavigation("\x01" "frame-call", WebNavigationType::Other, false, "https://ads.test/f"));
  EXPECT_EQ(seen.back().sourceUrl, "https://ads.test/f");
  EXPECT_FALSE(seen.back().isMainFrame);
  engine->completePendingLoad();
  // The refused frame call in between did not disturb the pending main-frame load, which still
  // commits.
  EXPECT_EQ(web->committedRequest().url, "http://a.test/2");
  engine->setAutoComplete(true);

  // A redirect (relative "Location") is offered with the redirecting address as its source; the
  // committed page is where it ended.
  URLResponse moved;
  moved.statusCode = 302;
  moved.headers["Location"] = "/3";
  engine->setPageResponse("http://a.test/moved", moved);
  seen.clear();
  load("http://a.test/moved");
  // One offer for the address asked for and one for where it redirects; "/3" is resolved against
  // the redirecting address.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].url, "http://a.test/3");
  EXPECT_TRUE(seen[1].fromDocument);
  EXPECT_EQ(seen[1].sourceUrl, "http://a.test/moved");
  EXPECT_EQ(web->committedRequest().url, "http://a.test/3");
  EXPECT_EQ(web->evaluateJavaScript("document.title"), "Three");

  // A refused redirect ends the load; the page stays.
  rec->refusePrefix = "http://a.test/3";
  rec->errors.clear();
  load("http://a.test/moved");
  ASSERT_EQ(rec->errors.size(), 1u);
  EXPECT_EQ(rec->errors[0].code, kWebErrorCancelled);
  // This is the page committed by the previous load. It happens to have the same address as the
  // redirect just refused, so the error above is what shows that the second load did not go
  // through.
  EXPECT_EQ(web->committedRequest().url, "http://a.test/3");
  rec->refusePrefix = "\x01";

  // A redirect loop fails after the limit.
  URLResponse loop;
  loop.statusCode = 301;
  // Lower case here and "Location" above: the header must be found whatever its case.
  loop.headers["location"] = "http://a.test/loop";
  engine->setPageResponse("http://a.test/loop", loop);
  rec->errors.clear();
  load("http://a.test/loop");
  // However many hops are followed, the client hears of a single failure.
  ASSERT_EQ(rec->errors.size(), 1u);
  EXPECT_EQ(rec->errors[0].code, kWebErrorHTTPTooManyRedirects);
}

TEST_F(WebViewTest, BackForwardHistory) {
  load("http://a.test/1");
  EXPECT_FALSE(web->canGoBack());
  // A link followed by the page adds a history entry just as the application's own loads do,
  // giving 1, 2, 3 after the next load.
  engine->fireNavigation("http://a.test/2");
  settle();
  load("http://a.test/3");
  EXPECT_TRUE(web->canGoBack());
  EXPECT_FALSE(web->canGoForward());

  web->goBack();
  settle();
  EXPECT_EQ(web->evaluateJavaScript("document.title"), "Two");
  EXPECT_EQ(engine->navigations().back().type, WebNavigationType::BackForward);
  web->goBack();
  settle();
  EXPECT_EQ(web->request().url, "http://a.test/1");
  EXPECT_FALSE(web->canGoBack());
  EXPECT_TRUE(web->canGoForward());
  web->goForward();
  settle();
  EXPECT_EQ(web->request().url, "http://a.test/2");

  // A new navigation drops the forward entries.
  load("http://a.test/1");
  // The list was 1, 2, 3 with 2 current. Loading page 1 cuts off 3 and appends, giving 1, 2, 1, so
  // going back lands on 2.
  EXPECT_FALSE(web->canGoForward());
  web->goBack();
  settle();
  EXPECT_EQ(web->request().url, "http://a.test/2");

  // Reload stays on the same entry.
  web->reload();
  settle();
  EXPECT_EQ(engine->navigations().back().type, WebNavigationType::Reload);
  // The last 1 is still ahead of the reloaded 2; a reload that pushed an entry would have dropped
  // it.
  EXPECT_TRUE(web->canGoForward());
}

TEST_F(WebViewTest, FailuresAreReported) {
  struct Case {
    std::string url;
    int code;
  };
  WebError down;
  down.code = -1004;
  engine->setPageError("http://a.test/down", down);
  for (const Case& c : {Case{"http://unknown.test/", kWebErrorCannotFindHost}, Case{"http://a.test/down", -1004}}) {
    rec->events.clear();
    load(c.url);
    // No commit appears in the list: a load that fails to get its page does not reach that stage.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"should:" + c.url, "start", "fail:" + std::to_string(c.code)}))
        << c.url;
    // The canned error carries only a code, so the failing address has to be filled in by the
    // engine.
    EXPECT_EQ(rec->errors.back().failingURL, c.url);
    EXPECT_FALSE(web->isLoading());
  }
  // Neither failed load left a history entry.
  EXPECT_FALSE(web->canGoBack());
}

TEST_F(WebViewTest, StopNewerLoadAndTimeoutCancelThePendingLoad) {
  web->loadRequest("http://a.test/1");
  web->stopLoading();
  settle();
  EXPECT_EQ(rec->events.back(), "fail:" + std::to_string(kWebErrorCancelled));
  EXPECT_EQ(std::count(rec->events.begin(), rec->events.end(), "finish:http://a.test/1"), 0);

  rec->events.clear();
  web->loadRequest("http://a.test/1");
  web->loadRequest("http://a.test/2");
  settle();
  // The newer load is offered before the older one is cancelled, and it starts only after that
  // cancellation has been reported.
  EXPECT_EQ(rec->events,
            (std::vector<std::string>{"should:http://a.test/1", "start", "should:http://a.test/2",
                                      "fail:" + std::to_string(kWebErrorCancelled), "start", "commit:http://a.test/2",
                                      "finish:http://a.test/2"}));

  // A load nobody answers times out after the request's interval of clock time.
  rec->events.clear();
  engine->setAutoComplete(false);
  web->loadRequest("http://a.test/3", {}, URLRequestCachePolicy::UseProtocolCachePolicy, 10);
  // The interval is 10: at 9 the load must still be waiting, and the further 2 bring it to 11,
  // past the limit.
  clock.clock().advance(9);
  settle();
  EXPECT_TRUE(web->isLoading());
  clock.clock().advance(2);
  settle();
  EXPECT_FALSE(web->isLoading());
  EXPECT_EQ(rec->events.back(), "fail:" + std::to_string(kWebErrorTimedOut));
  // Manual completion and failure.
  web->loadRequest("http://a.test/3");
  engine->completePendingLoad();
  // No settle() here, because completePendingLoad reports commit and finish before it returns.
  EXPECT_EQ(rec->events.back(), "finish:http://a.test/3");
  web->loadRequest("http://a.test/1");
  WebError e;
  e.code = -1009;
  engine->failPendingLoad(e);
  EXPECT_EQ(rec->errors.back().failingURL, "http://a.test/1");
}

struct SchemeHandler : URLProtocolHandler {
  // Counts loads started, not canHandleRequest questions, so it shows which URLs really reached
  // the handler.
  int calls = 0;
  bool canHandleRequest(const URLRequest& r) override { return r.url.rfind("app-res:", 0) == 0; }
  URLResponse startLoading(const URLRequest& r, std::optional<WebError>* error) override {
    ++calls;
    if (r.url == "app-res:missing") {
      *error = WebError{};
      (*error)->code = -1100;
      return {};
    }
    URLResponse resp;
    resp.body = "<title>Local</title>";
    return resp;
  }
};

TEST_F(WebViewTest, RegisteredHandlerAnswersItsUrls) {
  auto handler = std::make_shared<SchemeHandler>();
  // Registration is made on the WebEngine class, not on this engine, so it has to be undone at the
  // end or it would reach into later tests.
  WebEngine::registerProtocolHandler(handler);
  load("app-res:index");
  EXPECT_EQ(rec->events.back(), "finish:app-res:index");
  EXPECT_EQ(web->evaluateJavaScript("document.title"), "Local");
  load("app-res:missing");
  EXPECT_EQ(rec->events.back(), "fail:-1100");
  load("http://a.test/2");  // not the handler's
  // The index and the missing resource; the page on the ordinary host was not passed to the
  // handler.
  EXPECT_EQ(handler->calls, 2);
  WebEngine::unregisterProtocolHandler(handler);
  load("app-res:index");
  EXPECT_EQ(rec->events.back(), "fail:" + std::to_string(kWebErrorCannotFindHost));
  EXPECT_EQ(handler->calls, 2);
}

// Answers later, when the test says so; records stops.
struct LaterHandler : URLProtocolHandler {
  // Stopping only raises a flag and leaves the completion callable, which lets the test deliver an
  // answer after the load was given up.
  struct Load : URLProtocolLoad {
    Completion completion;
    bool stopped = false;
    void stopLoading() override { stopped = true; }
  };
  std::vector<std::shared_ptr<Load>> loads;
  bool canHandleRequest(const URLRequest& r) override { return r.url.rfind("later:", 0) == 0; }
  std::shared_ptr<URLProtocolLoad> startLoadingAsync(const URLRequest&, Completion completion) override {
    auto load = std::make_shared<Load>();
    load->completion = std::move(completion);
    loads.push_back(load);
    return load;
  }
  // Calls the stored completion directly, so the engine reacts within this call; at() throws if no
  // such load was started.
  void answer(size_t i, const std::string& body) {
    URLResponse r;
    r.body = body;
    loads.at(i)->completion(r, std::nullopt);
  }
};

TEST_F(WebViewTest, HandlerAnsweringLaterIsWaitedForAndStoppedWhenGivenUp) {
  auto handler = std::make_shared<LaterHandler>();
  WebEngine::registerProtocolHandler(handler);
  load("later:a");
  ASSERT_EQ(handler->loads.size(), 1u);
  // The run loop is already idle, but the handler still holds the completion, so the load stays
  // open.
  EXPECT_TRUE(web->isLoading());
  handler->answer(0, "<title>Late</title>");
  EXPECT_EQ(rec->events.back(), "finish:later:a");
  EXPECT_EQ(web->evaluateJavaScript("document.title"), "Late");
  // stopLoading is for loads given up; one that was answered must not be stopped afterwards.
  EXPECT_FALSE(handler->loads[0]->stopped);

  // Given up by a newer load and by stopLoading: each handler load is stopped, and a late
  // answer changes nothing.
  load("later:b");
  load("http://a.test/1");
  EXPECT_TRUE(handler->loads[1]->stopped);
  load("later:c");
  web->stopLoading();
  EXPECT_TRUE(handler->loads[2]->stopped);
  handler->answer(1, "<title>Stale</title>");
  handler->answer(2, "<title>Stale</title>");
  settle();
  EXPECT_EQ(web->evaluateJavaScript("document.title"), "Page & One");

  // Resources of the page go through the handler too, without navigation events.
  const size_t events = rec->events.size();
  std::vector<std::string> got;
  auto record = [&got](std::optional<URLResponse> r, std::optional<WebError> e) {
    // The error is read only when there is no response, so this relies on one of the two being
    // set.
    got.push_back(r ? r->body : "error " + std::to_string(e->code));
  };
  engine->loadResource("later:img.png", record);
  engine->loadResource("http://a.test/2", record);
  engine->loadResource("http://elsewhere.test/x.png", record);
  settle();
  // The loads are a, b, c and then the image, which puts the image at index 3.
  ASSERT_EQ(handler->loads.size(), 4u);
  handler->answer(3, "PNG");
  // The list is in order of answering, not asking: the image was requested first but comes last
  // because the test answers it by hand.
  EXPECT_EQ(got, (std::vector<std::string>{"<html><title>Two</title></html>",
                                           "error " + std::to_string(kWebErrorCannotFindHost), "PNG"}));
  EXPECT_EQ(rec->events.size(), events);
  WebEngine::unregisterProtocolHandler(handler);
}

TEST_F(WebViewTest, HtmlStringsScriptsAndContentHeight) {
  web->loadHTMLString("<title>Inline</title>");
  settle();
  EXPECT_EQ(rec->events.front(), "should:about:blank");
  EXPECT_EQ(web->evaluateJavaScript("document.title"), "Inline");

  engine->setBodyOffsetHeight(1234);
  EXPECT_EQ(web->evaluateJavaScript("document.body.offsetHeight"), "1234");
  engine->setScriptResult("ResizeImages();", "done");
  // The result was registered with a trailing semicolon and is found without it.
  EXPECT_EQ(web->evaluateJavaScript("ResizeImages()"), "done");
  EXPECT_EQ(web->evaluateJavaScript("unknownCall()"), "");

  std::vector<std::pair<std::string, bool>> answers;
  web->evaluateJavaScript("document.title", [&](const std::string& v, const std::optional<WebError>& e) {
    answers.emplace_back(v, e.has_value());
  });
  web->evaluateJavaScript("unknownCall()", [&](const std::string& v, const std::optional<WebError>& e) {
    answers.emplace_back(v, e.has_value());
  });
  EXPECT_TRUE(answers.empty());  // answered later, on the main queue
  settle();
  // The synchronous form gives "" for an unknown script; only this form tells that apart from an
  // empty result, by its error.
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"Inline", false}, {"", true}}));

  web->reload();
  settle();
  EXPECT_EQ(rec->events.back(), "finish:about:blank");
  // The finished reload runs updateContentSize, which takes the larger of view and page: max(480,
  // 1234) is 1234.
  EXPECT_DOUBLE_EQ(web->scrollView()->contentSize().height, 1234);
  EXPECT_EQ(web->scrollView()->superview().get(), web.get());
}

TEST_F(WebViewTest, FetchHookSuppliesPagesAndViewCanGoAway) {
  engine->setFetchHook([](const URLRequest& r, std::optional<WebError>*) -> std::optional<URLResponse> {
    URLResponse resp;
    resp.body = "<title>" + r.url + "</title>";
    return resp;
  });
  load("http://127.0.0.1:1/x");
  EXPECT_EQ(web->evaluateJavaScript("document.title"), "http://127.0.0.1:1/x");
  // A view destroyed with a load under way reports nothing afterwards.
  web->loadRequest("http://a.test/1");
  // Drops the offer and start already reported by loadRequest, so anything found later must come
  // from after the view's end.
  rec->events.clear();
  // The view's destructor clears the engine's client and then the engine goes with it, so the
  // fixture's engine pointer must not be used from here on.
  web.reset();
  settle();
  EXPECT_TRUE(rec->events.empty());
}

TEST(WebViewClass, RegisteredByNameWithItsOwnScrollView) {
  // A registry of its own keeps the test off the shared one, which registerUIKitWebClasses would
  // use by default.
  fnd::ClassRegistry registry;
  registry.add<View, fnd::Object>();
  registerUIKitWebClasses(registry);
  EXPECT_TRUE(registry.isSubclassOf("WebView", "View"));
  auto web = registry.createAs<WebView>("WebView");
  ASSERT_NE(web, nullptr);
  ASSERT_NE(web->headlessEngine(), nullptr);
  web->setFrame(gfx::Rect{{0, 0}, {200, 300}});
  // Called directly so that the scroll view takes the new bounds now, without waiting for a layout
  // pass.
  web->layoutSubviews();
  EXPECT_DOUBLE_EQ(web->scrollView()->frame().size.width, 200);
}


// --- PDF documents

namespace pdf {

URLResponse pdfAnswer(const std::string& body) {
  URLResponse r;
  r.mimeType = "application/pdf";
  r.body = body;
  return r;
}

bool near(gfx::Color a, gfx::Color b) {
  // Compares colour only, not alpha; 0.06 on a 0..1 channel leaves room for rounding while keeping
  // the page's colours apart.
  return std::abs(a.r - b.r) < 0.06 && std::abs(a.g - b.g) < 0.06 && std::abs(a.b - b.b) < 0.06;
}

}  // namespace pdf

TEST_F(WebViewTest, APdfShowsItsPagesOneUnderTheOtherFittedToTheWidth) {
  const std::string doc = quillon::peers::NewsWebServer::pdfDocument(quillon::peers::NewsWebServer::kPdfSize);
  engine->setPageResponse("file:///d/report.pdf", pdf::pdfAnswer(doc));
  load("file:///d/report.pdf");
  EXPECT_EQ(rec->events.back(), "finish:file:///d/report.pdf");
  ASSERT_NE(engine->pdfDocument(), nullptr);
  EXPECT_EQ(engine->document(), nullptr);

  // Three A5 pages (420 x 595) on a 320-point view: 304 wide, 8 points around and between.
  const auto frames = engine->pdfPageFrames();
  ASSERT_EQ(frames.size(), size_t(quillon::peers::NewsWebServer::kPdfPages));
  // The page keeps its proportions: 595 * 304 / 420 is about 430.67, so the pages start at y 8,
  // about 446.67 and about 885.33.
  const double h = 595.0 * 304 / 420;
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i], (gfx::Rect{8, 8 + i * (h + 8), 304, h})) << i;
  }
  // Top margin, three pages, two gaps and bottom margin: 8 + 1292 + 16 + 8 = 1324.
  EXPECT_DOUBLE_EQ(web->scrollView()->contentSize().height, 8 + 3 * h + 2 * 8 + 8);
  EXPECT_DOUBLE_EQ(engine->contentHeight(), web->scrollView()->contentSize().height);

  // Drawn: the first page's paper and its bar chart in the page's blue, the theme behind.
  web->setBackgroundColor({0.2, 0.2, 0.2, 1});
  web->layoutIfNeeded();
  // At scale 1 a pixel is a point, so the samples below can use view coordinates directly.
  const gfx::Image shown = renderToImage(*web, 1);
  EXPECT_TRUE(pdf::near(shown.colorAt(20, 20), gfx::Color::white()));
  // x 2 lies in the 8-point margin left of the page, where the view's background shows.
  EXPECT_TRUE(pdf::near(shown.colorAt(2, 200), {0.2, 0.2, 0.2, 1}));
  // The first bar: x 60..104, y 120..240 of the page (from its foot), scaled by 304/420.
  const double s = 304.0 / 420;
  // PDF heights count from the foot, so y 150 is 595 - 150 = 445 from the top. Scaled and moved by
  // the margin, the sample is pixel (65, 330), well inside the bar.
  EXPECT_TRUE(pdf::near(shown.colorAt(int(8 + 80 * s), int(8 + (595 - 150) * s)), {0.13, 0.47, 0.85, 1}));

  // Scrolled down to the second page: its bars are red.
  web->scrollView()->setContentOffset({0, frames[1].origin.y});
  // Changing the offset has already moved the page view through updatePageView. The second page's
  // top now sits at y 0, so the sample below adds the margin to x only.
  const gfx::Image second = renderToImage(*web, 1);
  EXPECT_TRUE(pdf::near(second.colorAt(int(8 + 80 * s), int((595 - 150) * s)), {0.90, 0.30, 0.24, 1}));
}

TEST_F(WebViewTest, APinchZoomsAPdfAboutTheFingersAndItScrollsSideways) {
  web->setScalesPageToFit(true);
  engine->setPageResponse("file:///d/report.pdf", pdf::pdfAnswer(quillon::peers::NewsWebServer::pdfDocument(0)));
  load("file:///d/report.pdf");
  const double unzoomed = web->scrollView()->contentSize().height;
  EXPECT_DOUBLE_EQ(web->scrollView()->contentSize().width, 320);

  web->setPageZoom(2, {160, 240});
  EXPECT_DOUBLE_EQ(web->pageZoom(), 2);
  // Pages double in width but the two 8-point margins do not: 608 + 16 = 624.
  EXPECT_DOUBLE_EQ(web->scrollView()->contentSize().width, 304 * 2 + 16);
  // Doubling the old height also doubles the four 8-point spaces around three pages, so 32 is
  // taken off again: 2 * 1324 - 32 = 2616.
  EXPECT_NEAR(web->scrollView()->contentSize().height, 2 * unzoomed - 8 * 4, 1e-6);
  // The page point that was under (160, 240) is under it again.
  EXPECT_EQ(web->scrollView()->contentOffset(), (gfx::Point{160, 240}));
  EXPECT_EQ(engine->pdfPageFrames()[0].size.width, 608);

  // Held to 1 .. the largest zoom; the offset stays inside the content.
  web->setPageZoom(100, {0, 0});
  EXPECT_DOUBLE_EQ(web->pageZoom(), HeadlessWebEngine::kMaxPdfZoom);
  web->setPageZoom(0.1, {320, 480});
  EXPECT_DOUBLE_EQ(web->pageZoom(), 1);
  // At zoom 1 the content is as wide as the view, so the largest x offset is 0 and the target is
  // clamped to it.
  EXPECT_EQ(web->scrollView()->contentOffset().x, 0);

  // A pinch does the same, only on a web view that scales its pages to fit.
  ui::test::Driver driver;
  auto window = std::make_shared<Window>(gfx::Rect{0, 0, 320, 480});
  window->addSubview(web);
  window->makeKeyAndVisible();
  driver.pinch(*web, 1.5);
  // The pinch multiplies the zoom held when it began, here 1. The tolerance allows for a driven
  // gesture not ending on exactly the scale asked for.
  EXPECT_NEAR(web->pageZoom(), 1.5, 0.05);
  web->setScalesPageToFit(false);
  driver.pinch(*web, 2);
  // The recognizer still fires, but its callback returns early when scaling to fit is off;
  // otherwise this pinch would have moved the zoom well away from 1.5.
  EXPECT_NEAR(web->pageZoom(), 1.5, 0.05);

  // Another document starts unzoomed.
  engine->setPageResponse("file:///d/other.pdf", pdf::pdfAnswer(quillon::peers::NewsWebServer::pdfDocument(0)));
  load("file:///d/other.pdf");
  EXPECT_DOUBLE_EQ(web->pageZoom(), 1);
  EXPECT_DOUBLE_EQ(web->scrollView()->contentSize().width, 320);
  // The zoomed page was scrolled sideways; engineDidFinishLoad pulls the offset back once the
  // narrower content size is set.
  EXPECT_EQ(web->scrollView()->contentOffset().x, 0);
}

TEST_F(WebViewTest, AnUnreadablePdfFailsItsLoadAndShowsWhy) {
  load("http://a.test/1");
  const std::string whole = quillon::peers::NewsWebServer::pdfDocument(0);
  // Nothing at all, a header with no document behind it, and a real document cut off after 60
  // bytes.
  const std::string cases[] = {"", "%PDF-1.4\nnot a document\n%%EOF\n", whole.substr(0, 60)};
  for (const auto& body : cases) {
    engine->setPageResponse("file:///d/bad.pdf", pdf::pdfAnswer(body));
    rec->events.clear();
    load("file:///d/bad.pdf");
    ASSERT_FALSE(rec->events.empty());
    EXPECT_EQ(rec->events.back(), "fail:" + std::to_string(kWebErrorCannotDecodeContent)) << body.size();
    EXPECT_EQ(rec->errors.back().failingURL, "file:///d/bad.pdf");
    EXPECT_EQ(engine->pdfDocument(), nullptr);
    // The error page in place of the page before; the page before stays the committed one.
    EXPECT_NE(engine->html().find(HeadlessWebEngine::kPdfErrorText), std::string::npos);
    ASSERT_NE(engine->document(), nullptr);
    // What is shown and what is committed differ here: the error page replaces the content without
    // becoming the committed page.
    EXPECT_EQ(web->committedRequest().url, "http://a.test/1");
  }
  // The error page is drawn, and keeps to the view's new colours.
  web->setBackgroundColor({0.1, 0.1, 0.1, 1});
  // Drawing passes the new colours to the engine through applyThemeColors, and the check after it
  // makes sure that this did not lose the error text.
  EXPECT_FALSE(renderToImage(*web, 1).isNull());
  EXPECT_NE(engine->html().find(HeadlessWebEngine::kPdfErrorText), std::string::npos);
}

}  // namespace WebView_test
}  // namespace ui
