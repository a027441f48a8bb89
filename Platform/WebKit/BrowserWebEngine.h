#pragma once
// ui::BrowserWebEngine: a ui::WebEngine on WebKitGTK (4.1), for the in-app browser and the bridge
// pages of the window: real JavaScript, CSS and pictures, drawn offscreen and shown in the view
// tree.
//
// What it lets a page do:
//  - Navigations of the main frame and of embedded frames are offered to the client before they
//    start, as the headless engine offers them. Only http(s), about:blank and the application's
//    own schemes (`Options::appSchemes`) may load at all: anything else (file:, data:,
//    javascript:, unknown schemes) is refused without asking.
//  - Who asked, and for which frame: WebKitGTK tells neither, so the engine says only what it
//    knows. A navigation is the main frame's when the application asked for it, or when it is a
//    link or form of the top document aimed at the top frame (a witness script in the top frame,
//    in a script world of the engine's own, reports those before they are decided); its source
//    is then the top document. Every other navigation is an embedded frame's (an iframe's own
//    load, a script's navigation), and its source is the document that asked as its referrer
//    says: that document's address, or its origin for another origin; none without a referrer,
//    and none for a redirect (whose asker the engine cannot tell). So a frame of another origin
//    never gets the page's address as its source.
//  - Bridge calls: only the top document's, through kWebAppAddressEvent (see WebEngine.h), taken
//    by the witness and offered with the top document's address as their source. An embedded
//    frame's navigation to an address of the application's schemes carries no referrer and so
//    no source.
//  - The committed request changes when the new page commits (its scripts run from then), not
//    when its last picture has arrived.
//  - The application's own schemes load through the registered URL protocol handlers (the
//    interception hook); a scheme no handler answers fails the load.
//  - Cookies, the cache and every other website data live in `Options::dataFolder` only.
//  - Server certificates are checked as the system's trust says; a certificate given in
//    `Options::acceptedCertificates` is accepted for its host as well (that certificate only, on
//    that host only: the loopback launcher's).
//  - A load that has not finished within its request's time-out is stopped and fails with
//    kWebErrorTimedOut.
//
// The engine runs on the GLib main context of the main thread: the program's main loop pumps it
// (pumpEvents), and so do tests waiting on an engine event. It needs a display (GTK is started on
// the first engine); `isAvailable` says whether one can be made here.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UIKit/WebEngine.h"

namespace ui {

class BrowserWebEngine : public WebEngine {
 public:
  struct Options {
    // Website data (cookies, cache, local storage) goes below this folder; required.
    std::string dataFolder;
    // Schemes of the application that pages may load and navigate to (lower case).
    std::set<std::string> appSchemes{"yrk", "yrkapp-js"};
    struct AcceptedCertificate {
      std::string pem;   // the server's certificate
      std::string host;  // where it is accepted
    };
    std::vector<AcceptedCertificate> acceptedCertificates;
  };

  // True when GTK can start here (a display is reachable).
  static bool isAvailable();
  // Removes every website data (cookies, local storage, databases, caches) kept below
  // `dataFolder`: of the engines alive on that folder, whose pages then find none either, and
  // on disk when none is. `done` runs on the main thread when the engine has finished (false
  // when it could not remove something).
  static void removeWebsiteData(const std::string& dataFolder, std::function<void(bool removed)> done = {});
  // The same for the cached responses only (memory and disk caches), as ui::URLCache empties them.
  static void removeCachedResponses(const std::string& dataFolder, std::function<void(bool removed)> done = {});
  // Runs the pending GLib work of the main thread (engine events); answers whether any ran.
  static bool pumpEvents();
  // Runs the engine and the main queue until `done` holds (a test waiting on a page); false after
  // `seconds`, a bound for a loaded machine rather than a pace.
  static bool runUntil(const std::function<bool()>& done, double seconds = 90);

  explicit BrowserWebEngine(Options options);
  ~BrowserWebEngine() override;

  // Whether `url` may load at all (scheme rule above).
  bool isLoadableURL(const std::string& url) const;

  // --- WebEngine
  void loadRequest(const URLRequest& request) override;
  void loadHTMLString(const std::string& html, const std::string& baseURL) override;
  void reload() override;
  void stopLoading() override;
  bool isLoading() const override;
  bool canGoBack() const override;
  bool canGoForward() const override;
  void goBack() override;
  void goForward() override;
  URLRequest currentRequest() const override;
  URLRequest committedRequest() const override { return committed_; }
  double estimatedProgress() const override;
  double contentHeight() const override { return contentHeight_; }
  // Waits (pumping the engine) up to ten seconds for the result.
  std::string evaluateJavaScript(const std::string& script) override;
  void evaluateJavaScriptAsync(const std::string& script, EvaluateCompletion completion) override;
  void setViewportSize(gfx::Size size) override;
  void drawPage(gfx::Context& ctx, const gfx::Rect& visible) override;
  bool tapAt(gfx::Point point) override;

  struct Impl;

 private:
  // Clears the website data of `types` (WebKitWebsiteDataTypes bits) below `dataFolder`.
  static void removeData(const std::string& dataFolder, unsigned types, std::function<void(bool removed)> done);
  void keepPumping();
  std::unique_ptr<Impl> impl_;
  URLRequest committed_;
  double contentHeight_ = 0;
};

}  // namespace ui
