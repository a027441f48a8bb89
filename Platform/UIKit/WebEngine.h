#pragma once
// ui::WebEngine: the page engine behind a WebView, and ui::HeadlessWebEngine, the default
// scriptable engine used on headless runs and in tests.
//
// The engine owns navigation: it asks its client (the WebView) whether a navigation may start,
// and reports start, progress, finish and failure. Every navigation, including iframe ones to
// bridge URLs such as "yrkapp-js:...", is offered to the client synchronously, before the page
// (or the test standing in for it) continues; a refusal stops the navigation and nothing else
// is reported for it.
//
// The headless engine fetches nothing from the network. A URL is answered, in this order, by a
// registered URL protocol handler (the interception hook), by the engine's page table, or by
// its fetch hook (which a test may point at a loopback peer); anything else fails with
// kWebErrorCannotFindHost. Loads complete on the main queue, so `stopLoading` or a newer load
// can still cancel them (a handler's load under way is stopped then); with auto-completion off
// a test finishes or fails the pending load itself. Resources a page embeds (its pictures) are
// fetched the same way through loadResource.
//
// Who asked: every navigation says whether the application started it (a load it asked for, a
// reload, a move in the history) or a document did (a link, a script, a form, an embedded
// frame), and then which document: its committed address. A redirect answer (301, 302, 303,
// 307, 308 with a "Location") is a navigation of its own, asked for by the address that
// redirected, and offered to the client like any other: a refusal ends the load (cancelled), and
// more than kMaxRedirects in a row fail it. The committed request is the main frame's page whose
// scripts run (the final address after redirects), from the moment it commits: the headless
// engine commits a page when it has loaded, an engine that runs a page while its pictures still
// load commits it before; never a load that has not committed.
//
// Documents: an answer of type "application/pdf" is shown as its pages, one under the other,
// each fitted to the viewport's width less a margin (kPdfMargin around, kPdfGap between pages)
// and zoomed by the page zoom (1 to kMaxPdfZoom). A PDF that cannot be read fails the load with
// kWebErrorCannotDecodeContent, and the engine draws an error page saying so in place of the
// page shown before.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"

namespace gfx {
class Context;
class HtmlDocument;
class PdfDocument;
}  // namespace gfx

namespace ui {

enum class WebNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, FormResubmitted, Other };

enum class URLRequestCachePolicy {
  UseProtocolCachePolicy,
  ReloadIgnoringLocalCacheData,
  ReturnCacheDataElseLoad,
  ReturnCacheDataDontLoad,
};

struct URLRequest {
  std::string url;
  std::map<std::string, std::string> headers;
  URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::UseProtocolCachePolicy;
  double timeoutInterval = 60.0;
  // False for a navigation of an embedded frame (iframe); the page itself stays.
  bool isMainFrame = true;
  // True when a document asked for this navigation, or a server redirected to it; `sourceUrl`
  // is then the committed address of that document (of the frame whose script or link it was),
  // or the address that redirected. Also true for a load the application makes for a page (a
  // scanned address, a menu link a page installed), whose `sourceUrl` is that page; false for
  // the application's own loads. An engine that cannot tell the document leaves `sourceUrl`
  // empty, which no allow-list accepts.
  bool fromDocument = false;
  std::string sourceUrl;
  // Marks that interception handlers put on a request (never sent).
  std::map<std::string, std::string> properties;
};

// An engine that runs the page's scripts takes an address of the application's schemes (a bridge
// call) from the top document only: the document dispatches a cancelable DOM event of this name
// on itself, the address as its detail, and the engine, having taken it, cancels the event. The
// address is offered as a navigation of an embedded frame asked for by the top document.
constexpr char kWebAppAddressEvent[] = "quillon-app-address";

// Error codes of the URL loading domain the pages look at.
constexpr int kWebErrorCancelled = -999;
constexpr int kWebErrorTimedOut = -1001;
constexpr int kWebErrorCannotFindHost = -1003;
constexpr int kWebErrorBadURL = -1000;
constexpr int kWebErrorHTTPTooManyRedirects = -1007;
// The answer's content could not be read (a damaged PDF document).
constexpr int kWebErrorCannotDecodeContent = -1016;
// Script evaluation failed (asynchronous form).
constexpr int kWebErrorJavaScript = 4;

struct WebError {
  std::string domain = "URLErrorDomain";
  int code = 0;
  std::string description;
  std::string failingURL;
};

// A page answer: HTML body (other MIME types are kept as they are), or an error.
struct URLResponse {
  int statusCode = 200;
  std::string mimeType = "text/html";
  std::string body;
  std::map<std::string, std::string> headers;
};

// One intercepted load under way (see URLProtocolHandler::startLoadingAsync).
class URLProtocolLoad {
 public:
  virtual ~URLProtocolLoad() = default;
  // The engine gave the load up (stopLoading, a newer load, a time-out): its answer is no
  // longer wanted and may never come.
  virtual void stopLoading() = 0;
};

// Request interception: a handler that answers some URLs itself (a custom scheme, a cached
// resource), or passes them on and watches them. Register it with
// WebEngine::registerProtocolHandler; later registrations are asked first.
class URLProtocolHandler {
 public:
  using Completion = std::function<void(std::optional<URLResponse> response, std::optional<WebError> error)>;

  virtual ~URLProtocolHandler() = default;
  virtual bool canHandleRequest(const URLRequest& request) = 0;
  // The answer for a request this handler accepted; an error fails the load. The default
  // fails with kWebErrorBadURL (for handlers that only answer asynchronously).
  virtual URLResponse startLoading(const URLRequest& request, std::optional<WebError>* error);
  // The same answer given later: `completion` runs once, on the main thread (the response, or
  // the error), unless the load was stopped first. The default answers at once with
  // startLoading and returns null; a handler that answers later returns its load.
  virtual std::shared_ptr<URLProtocolLoad> startLoadingAsync(const URLRequest& request, Completion completion);
};

// The engine's listener (the WebView).
class WebEngineClient {
 public:
  virtual ~WebEngineClient() = default;
  virtual bool engineShouldStartLoad(const URLRequest& request, WebNavigationType type) = 0;
  virtual void engineDidStartLoad() = 0;
  // The new document has replaced the old one: scripts evaluated from now on run in it (a
  // script evaluated at the start of a load still runs in the page being left).
  virtual void engineDidCommitLoad() {}
  virtual void engineDidFinishLoad() = 0;
  virtual void engineDidFailLoad(const WebError& error) = 0;
  virtual void engineDidChangeProgress(double progress) = 0;
  // What the page shows changed after its load finished (a picture arrived, the height moved).
  virtual void engineDidChangeContent() {}
};

class WebEngine {
 public:
  using EvaluateCompletion = std::function<void(const std::string& result, const std::optional<WebError>& error)>;

  virtual ~WebEngine() = default;

  // The client is not owned; null detaches it.
  virtual void setClient(WebEngineClient* client) { client_ = client; }
  WebEngineClient* client() const { return client_; }

  virtual void loadRequest(const URLRequest& request) = 0;
  // An empty base URL shows the page as "about:blank".
  virtual void loadHTMLString(const std::string& html, const std::string& baseURL) = 0;
  virtual void reload() = 0;
  virtual void stopLoading() = 0;
  virtual bool isLoading() const = 0;
  virtual bool canGoBack() const = 0;
  virtual bool canGoForward() const = 0;
  virtual void goBack() = 0;
  virtual void goForward() = 0;
  // The request of the page shown (or being loaded).
  virtual URLRequest currentRequest() const = 0;
  // The request of the main frame's page whose scripts run (after its redirects): empty before
  // the first commit, and unchanged while another load is under way until that load commits.
  virtual URLRequest committedRequest() const = 0;
  // 0..1 for the load under way; 1 when idle after a load.
  virtual double estimatedProgress() const = 0;
  // Height of the page's content in points (0 when unknown).
  virtual double contentHeight() const = 0;
  // Width of the page's content in points when it is wider than the viewport (a zoomed
  // document); 0 when it fits the viewport's width.
  virtual double contentWidth() const { return 0; }
  // The zoom of a document drawn to fit the viewport's width (a PDF): 1 fits, 2 is twice as
  // wide. Engines and pages that do not zoom keep 1.
  virtual void setPageZoom(double zoom) {}
  virtual double pageZoom() const { return 1; }

  // Runs a script and returns its result as text ("" when it has none or fails).
  virtual std::string evaluateJavaScript(const std::string& script) = 0;
  // The same, answering on the main queue; a failing script reports an error.
  virtual void evaluateJavaScriptAsync(const std::string& script, EvaluateCompletion completion) = 0;

  // --- Drawing (engines that draw their page into the view tree)
  // The size of the page's viewport in points; a page is laid out for its width.
  virtual void setViewportSize(gfx::Size size) {}
  // The theme's page background and text colours (a page's own CSS wins over them).
  virtual void setPageColors(gfx::Color background, gfx::Color text) {}
  // Draws the part `visible` of the page (page coordinates) with the page's origin at the
  // context's origin. Engines that draw nothing leave the context alone.
  virtual void drawPage(gfx::Context& ctx, const gfx::Rect& visible) {}
  // A tap at `point` (page coordinates): a link there is followed as a navigation the document
  // asked for. True when a link was hit.
  virtual bool tapAt(gfx::Point point) { return false; }

  // --- Which engine a web view gets (process-wide, main thread)
  // The engine for pages that run scripts (the in-app browser and the bridge pages): the
  // installed factory's (the window installs the browser engine's), else the headless engine.
  // Pages without scripts (documents) always get the headless engine, which draws HTML and CSS.
  static std::unique_ptr<WebEngine> makeScriptingEngine();
  // Installs the factory (null: back to the headless engine).
  static void setScriptingEngineFactory(std::function<std::unique_ptr<WebEngine>()> factory);

  // --- Website data (process-wide, main thread)
  // Removes what pages have kept (cookies, local storage, caches) through the installed remover
  // (the window installs the browser engine's, beside its factory); the headless engine keeps
  // none, so without a remover nothing happens. A logout asks for it.
  static void removeWebsiteData();
  static void setWebsiteDataRemover(std::function<void()> remover);

  // --- Request interception (process-wide, main thread)
  static void registerProtocolHandler(const std::shared_ptr<URLProtocolHandler>& handler);
  static void unregisterProtocolHandler(const std::shared_ptr<URLProtocolHandler>& handler);
  // The handler that accepts `request`, most recently registered first; null when none.
  static std::shared_ptr<URLProtocolHandler> protocolHandlerFor(const URLRequest& request);

 protected:
  WebEngineClient* client_ = nullptr;
};

class HeadlessWebEngine : public WebEngine {
 public:
  static constexpr int kMaxRedirects = 20;
  static constexpr double kPdfMargin = 8;
  static constexpr double kPdfGap = 8;
  static constexpr double kMaxPdfZoom = 4;
  // Shown when a PDF cannot be read (its reason in smaller type under it).
  static constexpr const char* kPdfErrorText = "无法打开此PDF文档";
  // One navigation offered to the client, with its decision.
  struct Navigation {
    URLRequest request;
    WebNavigationType type = WebNavigationType::Other;
    bool allowed = false;
  };
  using FetchHook = std::function<std::optional<URLResponse>(const URLRequest&, std::optional<WebError>*)>;
  using ScriptHandler = std::function<std::optional<std::string>(const std::string& script)>;

  HeadlessWebEngine();
  ~HeadlessWebEngine() override;

  // --- Page sources (test side)
  void setPage(const std::string& url, const std::string& html);
  void setPageResponse(const std::string& url, const URLResponse& response);
  void setPageError(const std::string& url, const WebError& error);
  void setFetchHook(FetchHook hook) { fetchHook_ = std::move(hook); }

  // --- Resources of the page (test side: the page embeds a picture)
  // Fetches `url` as pages are fetched (handler, page table, fetch hook), without navigation
  // and without telling the client; `done` gets the answer or the error on the main queue.
  void loadResource(const std::string& url, URLProtocolHandler::Completion done);

  // --- Scripts (test side)
  // Exact script text (surrounding blanks and a final ';' ignored) -> result.
  void setScriptResult(const std::string& script, const std::string& result);
  // Asked before the table and the built-in answers; nullopt passes the script on.
  void setScriptHandler(ScriptHandler handler) { scriptHandler_ = std::move(handler); }
  // Value of "document.body.offsetHeight" (and the content height).
  // Value of "document.body.offsetHeight" (and the content height) in place of the laid-out
  // page's height; a negative height goes back to the page's own.
  void setBodyOffsetHeight(double height) { bodyHeight_ = height; }
  const std::vector<std::string>& evaluatedScripts() const { return scripts_; }

  // --- Completion control (test side)
  // On (default): loads finish on the main queue by themselves. Off: they wait for
  // completePendingLoad / failPendingLoad.
  void setAutoComplete(bool on) { autoComplete_ = on; }
  bool hasPendingLoad() const { return loading_; }
  void completePendingLoad();
  void failPendingLoad(const WebError& error);

  // --- Navigations fired by the page (test side)
  // A link or script navigation of the main frame (starts a load when allowed) or of an
  // iframe (`mainFrame` false: only decided, the page stays), asked for by the document at
  // `sourceUrl` (absent: the main frame's page, the committed address). Returns the client's
  // decision, taken before this returns.
  bool fireNavigation(const std::string& url, WebNavigationType type = WebNavigationType::LinkClicked,
                      bool mainFrame = true, std::optional<std::string> sourceUrl = std::nullopt);

  // Every navigation offered to the client, in order.
  const std::vector<Navigation>& navigations() const { return navigations_; }
  // The loads actually started (allowed main-frame navigations).
  std::vector<URLRequest> loads() const;
  // HTML of the page shown.
  const std::string& html() const { return html_; }

  // --- WebEngine
  void loadRequest(const URLRequest& request) override;
  void loadHTMLString(const std::string& html, const std::string& baseURL) override;
  void reload() override;
  void stopLoading() override;
  bool isLoading() const override { return loading_; }
  bool canGoBack() const override { return index_ > 0; }
  bool canGoForward() const override { return index_ + 1 < static_cast<long>(history_.size()); }
  void goBack() override;
  void goForward() override;
  URLRequest currentRequest() const override;
  URLRequest committedRequest() const override { return shown_; }
  double estimatedProgress() const override { return progress_; }
  double contentHeight() const override;
  std::string evaluateJavaScript(const std::string& script) override;
  void evaluateJavaScriptAsync(const std::string& script, EvaluateCompletion completion) override;
  void setViewportSize(gfx::Size size) override;
  void setPageColors(gfx::Color background, gfx::Color text) override;
  void drawPage(gfx::Context& ctx, const gfx::Rect& visible) override;
  bool tapAt(gfx::Point point) override;
  // The box (page coordinates) of the link the last tapAt followed; empty before.
  gfx::Rect lastLinkBox() const { return lastLinkBox_; }
  // The laid-out page shown (null before the first page, or for a page that is no HTML).
  gfx::HtmlDocument* document() const { return document_.get(); }
  // The PDF shown (null when the page shown is no PDF), and where its pages lie (page
  // coordinates, at the current zoom and viewport).
  gfx::PdfDocument* pdfDocument() const { return pdf_.get(); }
  std::vector<gfx::Rect> pdfPageFrames() const;
  double contentWidth() const override;
  void setPageZoom(double zoom) override;
  double pageZoom() const override { return zoom_; }

 private:
  struct HistoryItem {
    URLRequest request;
    std::optional<std::string> html;  // set for pages loaded from a string
  };
  struct Pending {
    URLRequest request;
    WebNavigationType type = WebNavigationType::Other;
    std::optional<std::string> html;
    long historyTarget = -1;  // back/forward: index to move to
    bool replace = false;     // reload: stay on the same entry
    int redirects = 0;        // redirects followed so far
  };

  bool offer(const URLRequest& request, WebNavigationType type);
  void begin(Pending pending);
  void resolveAndFinish(uint64_t generation);
  void answer(std::optional<URLResponse> response, std::optional<WebError> error);
  void redirect(const std::string& location);
  void stopProtocolLoad();
  void finish(const std::string& html, const std::string& mimeType = "text/html");
  void makeDocument(const std::string& mimeType);
  void showPdfError(const std::string& reason);
  void drawPdf(gfx::Context& ctx, const gfx::Rect& visible) const;
  gfx::HtmlDocument* laidOutDocument() const;
  void fail(const WebError& error);
  void setProgress(double p);
  void navigateHistory(long target);
  std::optional<std::string> evaluate(const std::string& script);

  std::map<std::string, URLResponse> pages_;
  std::map<std::string, WebError> pageErrors_;
  std::map<std::string, std::string> scriptTable_;
  FetchHook fetchHook_;
  ScriptHandler scriptHandler_;
  std::vector<std::string> scripts_;
  std::vector<Navigation> navigations_;
  std::vector<HistoryItem> history_;
  long index_ = -1;
  std::string html_;
  URLRequest shown_;
  Pending pending_;
  bool loading_ = false;
  bool autoComplete_ = true;
  double progress_ = 0;
  double bodyHeight_ = -1;
  std::unique_ptr<gfx::HtmlDocument> document_;
  std::unique_ptr<gfx::PdfDocument> pdf_;
  std::unique_ptr<gfx::PdfDocument> pendingPdf_;  // read by answer, shown by finish
  double zoom_ = 1;
  std::string documentMime_;
  uint64_t documentSerial_ = 0;
  std::map<std::string, gfx::Image> pictures_;  // the shown page's, by address
  gfx::Size viewport_{375, 667};
  gfx::Rect lastLinkBox_;
  gfx::Color pageBackground_{0, 0, 0, 0};
  gfx::Color pageText_{0.13, 0.13, 0.13, 1};
  uint64_t generation_ = 0;
  std::shared_ptr<URLProtocolLoad> protocolLoad_;  // the pending load's, while a handler works
  std::vector<std::shared_ptr<URLProtocolLoad>> resourceLoads_;
  std::shared_ptr<int> alive_;
};

}  // namespace ui
