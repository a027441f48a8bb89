#pragma once
// Test support of the web pages (included by tests only):
//
//  - RecordingWebServices: web-page services with a chosen user, "pages.quillon.test" as the
//    only allow-listed host, a picture picker that hands over a chosen picture, confirmations
//    answered yes, and every outside action recorded ("pdf <url>", "share chat <title> <url>",
//    "share moments ...", "weibo <text>", "open <url>", "push <class>", "confirm <text>",
//    "picker <0|1>", "advert"). Posts to https://pages.quillon.test go to the loopback web page
//    server given with `webBase`.
//  - loopbackFetchHook: the headless engine's fetch hook that answers https://pages.quillon.test
//    addresses from the loopback WebPageServer, passing the request's headers on.
//  - PageScripts: stands in for the script engine of a page. After a page has loaded it runs
//    the page's `YrkAppJs.<name>("...", ...)` calls (from its window.onload) the way the
//    injected YRKAppJS.call does: it builds the bridge URL with the operation names the
//    application injected (none injected: nothing runs) and offers it as an iframe navigation.
//    It also reads back the callbacks the application evaluated ("cb('<Base64>')").

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base64.h"
#include "CMViewController.h"
#include "Foundation/Url.h"
#include "HttpServer.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/URLCache.h"
#include "UIKit/UITest.h"
#include "UIKit/WebView.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"
#include "YRKWebPageServices.h"

namespace yrk::webpages_test {

inline constexpr char kTrustedHost[] = "pages.quillon.test";
inline constexpr char kTrustedBase[] = "https://pages.quillon.test";

class RecordingWebServices : public YRKWebPageServices {
 public:
  mutable std::vector<std::string> calls;
  bool loggedIn = false;
  std::string token, user, nick, server, device = "", history;
  std::string version = "9.1.0";
  bool camera = false;
  gfx::Image picture;
  std::string webBase;  // "http://127.0.0.1:<port>" of the WebPageServer
  std::shared_ptr<ui::NavigationController> nav;  // where pushPage pushes (none: nowhere)

  bool isLogin() const override { return loggedIn; }
  std::string browserToken() const override { return token; }
  std::string userName() const override { return user; }
  std::string nickName() const override { return nick; }
  std::string serverToken() const override { return server; }
  std::string firstHistoryCode() const override { return history; }
  std::string deviceToken() const override { return device; }
  std::string channelNo() const override { return "CH 7"; }
  std::string terminalId() const override { return "T-9"; }
  std::string versionNum() const override { return version; }
  std::vector<std::string> tokenHosts() const override { return {kTrustedHost}; }
  void startPdfDownload(const std::string& url, YRKCommonWebView&) override { calls.push_back("pdf " + url); }
  bool isCameraAvailable() const override { return camera; }
  void presentImagePicker(PickerSource source, const ui::ViewControllerPtr&, ImagePicked picked) override {
    calls.push_back(std::string("picker ") + (source == PickerSource::Camera ? "0" : "1"));
    if (picked) picked(picture);
  }
  void postData(const std::string& url, const std::vector<std::pair<std::string, std::string>>& headers,
                const fnd::Bytes& body, double timeout, PostDone done) override {
    std::string target = url;
    if (target.rfind(kTrustedBase, 0) == 0) target = webBase + target.substr(std::string(kTrustedBase).size());
    YRKWebPageServices::postData(target, headers, body, timeout, std::move(done));
  }
  void confirm(const std::string& message, std::function<void()> onConfirm) override {
    calls.push_back("confirm " + message);
    if (onConfirm) onConfirm();
  }
  void shareToWXSession(const gfx::Image& picture, const std::string& introduction, const std::string& title,
                        const std::string& url) override {
    calls.push_back("share chat " + title + " (" + introduction + (picture.isNull() ? "" : ", picture") + ") " + url);
  }
  void shareToWX1(const gfx::Image& picture, const std::string& introduction, const std::string& title,
                  const std::string& url) override {
    calls.push_back("share moments " + title + " (" + introduction + (picture.isNull() ? "" : ", picture") + ") " + url);
  }
  void shareToWeibo(const std::string& text) override { calls.push_back("weibo " + text); }
  bool isNetworkReachable() const override { return true; }
  bool openUrlWithNativeBrowser(const std::string& url) override {
    calls.push_back("open " + url);
    return true;
  }
  void pushPage(const ui::ViewControllerPtr& page) override {
    calls.push_back("push " + (page ? std::string(page->className()) : std::string("none")));
    if (nav && page) nav->pushViewController(page, false);
  }
  void subscribeAdvertPush() override { calls.push_back("advert"); }
};

// A test with recording services installed and the dark theme on (so addresses load as given,
// without the light theme's parameter); both are put back afterwards, and so is the room of the
// shared URL cache, which leaving a browser page takes away.
class WebPagesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    services = std::make_shared<RecordingWebServices>();
    YRKWebPageServices::setShared(services);
    startTheme_ = YRKUIThemeManger::sharedYRKUIThemeManger().themeIndex();
    setTheme(0);
    cacheDisk_ = ui::URLCache::shared().diskCapacity();
    cacheMemory_ = ui::URLCache::shared().memoryCapacity();
  }
  void TearDown() override {
    YRKWebPageServices::setShared(nullptr);
    YRKWebPageServices::setRedirectHandler(nullptr);
    setTheme(startTheme_);
    ui::ToastCenter::shared().clear();
    ui::URLCache::shared().setRemover(nullptr);
    ui::URLCache::shared().setDiskCapacity(cacheDisk_);
    ui::URLCache::shared().setMemoryCapacity(cacheMemory_);
  }
  static void setTheme(uint64_t index) { YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(index); }

  std::shared_ptr<RecordingWebServices> services;
  ui::test::Driver driver;

 private:
  uint64_t startTheme_ = 0;
  uint64_t cacheDisk_ = 0, cacheMemory_ = 0;
};

// The same with a key window showing a navigation controller over a plain root page; the
// services push there.
class WebPagesWindowFixture : public WebPagesFixture {
 protected:
  class RootPage : public CMViewController {};

  void SetUp() override {
    WebPagesFixture::SetUp();
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(CMViewController::create<RootPage>());
    ui::setRootViewController(*window, nav);
    services->nav = nav;
    driver.runUntilIdle();
  }
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    WebPagesFixture::TearDown();
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
};

// Installs `services` for the test's life.
struct ScopedServices {
  explicit ScopedServices(std::shared_ptr<RecordingWebServices> s) : services(std::move(s)) {
    YRKWebPageServices::setShared(services);
  }
  ~ScopedServices() { YRKWebPageServices::setShared(nullptr); }
  std::shared_ptr<RecordingWebServices> services;
};

// A GET of `request` (https://pages.quillon.test/...) from the loopback server on `port`.
inline std::optional<ui::URLResponse> loopbackGet(uint16_t port, const ui::URLRequest& request) {
  const std::string base = kTrustedBase;
  if (request.url.rfind(base, 0) != 0) return std::nullopt;
  std::string target = request.url.substr(base.size());
  if (target.empty()) target = "/";
  target = target.substr(0, target.find('#'));
  std::string text = "GET " + target + " HTTP/1.1\r\nHost: " + kTrustedHost + "\r\nConnection: close\r\n";
  for (const auto& [name, value] : request.headers) text += name + ": " + value + "\r\n";
  text += "\r\n";
  quillon::peers::LoopbackClient client;
  if (!client.connect(port) || !client.send(text)) return std::nullopt;
  std::string reply;
  while (!client.ended()) {
    fnd::Bytes some = client.receiveSome(5);
    if (some.empty()) break;
    reply.append(some.begin(), some.end());
  }
  const size_t headEnd = reply.find("\r\n\r\n");
  if (headEnd == std::string::npos || reply.size() < 12) return std::nullopt;
  ui::URLResponse response;
  response.statusCode = std::stoi(reply.substr(9, 3));
  response.body = reply.substr(headEnd + 4);
  return response;
}

inline ui::HeadlessWebEngine::FetchHook loopbackFetchHook(uint16_t port) {
  return [port](const ui::URLRequest& request, std::optional<ui::WebError>* error) -> std::optional<ui::URLResponse> {
    auto response = loopbackGet(port, request);
    if (!response) {
      *error = ui::WebError{"URLErrorDomain", ui::kWebErrorCannotFindHost, "no such page", request.url};
      return std::nullopt;
    }
    if (response->statusCode != 200) {
      *error = ui::WebError{"URLErrorDomain", -1011, "status " + std::to_string(response->statusCode), request.url};
      return std::nullopt;
    }
    return response;
  };
}

class PageScripts {
 public:
  explicit PageScripts(ui::HeadlessWebEngine& engine) : engine_(engine) {}

  // encodeURIComponent.
  static std::string encode(const std::string& text) { return fnd::percentEncodeKeeping(text, "-_.!~*'()"); }

  // The operation names the application injected for `object`, in order (none: not injected).
  std::vector<std::string> injected(const std::string& object = "YrkAppJs") const {
    const std::string head = "YRKAppJS.inject(\"" + object + "\", [";
    bool bridge = false;
    std::vector<std::string> names;
    for (const auto& script : engine_.evaluatedScripts()) {
      if (script.find("window.YRKAppJS = {") != std::string::npos) bridge = true;
      const size_t at = script.find(head);
      if (!bridge || at == std::string::npos) continue;
      names.clear();
      size_t pos = at + head.size();
      const size_t end = script.find("]", pos);
      while (true) {
        const size_t open = script.find('"', pos);
        if (open == std::string::npos || open > end) break;
        const size_t close = script.find('"', open + 1);
        names.push_back(script.substr(open + 1, close - open - 1));
        pos = close + 1;
      }
    }
    return names;
  }

  // The bridge URL of a call, as YRKAppJS.call makes it (string arguments only).
  static std::string bridgeUrl(const std::string& object, const std::string& op, const std::vector<std::string>& args) {
    std::string url = "yrkapp-js:" + object + ":" + encode(op);
    if (!args.empty()) {
      std::string list;
      for (size_t i = 0; i < args.size(); ++i) list += (i ? ":" : "") + std::string("s:") + encode(args[i]);
      url += ":" + encode(list);
    }
    return url;
  }

  // Calls page function `function` (the operation without ":") as the page would; false when
  // the page has no such function (not injected).
  bool call(const std::string& function, const std::vector<std::string>& args, const std::string& object = "YrkAppJs") {
    for (const auto& op : injected(object)) {
      std::string plain = op;
      plain.erase(std::remove(plain.begin(), plain.end(), ':'), plain.end());
      if (plain != function) continue;
      engine_.fireNavigation(bridgeUrl(object, op, args), ui::WebNavigationType::Other, false);
      return true;
    }
    return false;
  }

  // Runs the `YrkAppJs.name("..", '..')` calls of the page's window.onload; answers how many ran.
  size_t runOnload() {
    const std::string& html = engine_.html();
    const size_t onload = html.find("window.onload");
    if (onload == std::string::npos) return 0;
    const size_t end = html.find("};", onload);
    size_t ran = 0;
    size_t pos = onload;
    const std::string marker = "YrkAppJs.";
    while ((pos = html.find(marker, pos)) != std::string::npos && pos < end) {
      pos += marker.size();
      const size_t paren = html.find('(', pos);
      const std::string name = html.substr(pos, paren - pos);
      std::vector<std::string> args;
      size_t p = paren + 1;
      while (p < html.size() && html[p] != ')') {
        const char quote = html[p];
        if (quote == '"' || quote == '\'') {
          const size_t close = html.find(quote, p + 1);
          args.push_back(html.substr(p + 1, close - p - 1));
          p = close + 1;
        } else {
          ++p;
        }
      }
      if (call(name, args)) ++ran;
      pos = p;
    }
    return ran;
  }

  // The decoded texts the application handed to callback `name` ("name('<Base64>')"), in order.
  // The scripts the engine was given, each answer without the page check around it (the
  // headless engine runs no script; the browser engine's tests run the check).
  std::vector<std::string> scripts() const {
    std::vector<std::string> out;
    const std::string head = "if (location.href === ";
    for (const auto& script : engine_.evaluatedScripts()) {
      const size_t body = script.rfind(head, 0) == 0 ? script.find(") { ") : std::string::npos;
      const bool checked = body != std::string::npos && script.size() >= body + 6 &&
                           script.compare(script.size() - 2, 2, " }") == 0;
      out.push_back(checked ? script.substr(body + 4, script.size() - body - 6) : script);
    }
    return out;
  }

  std::vector<std::string> callbackTexts(const std::string& name) const {
    std::vector<std::string> texts;
    const std::string head = name + "('";
    for (const auto& script : scripts()) {
      if (script.rfind(head, 0) != 0) continue;
      const std::string b64 = script.substr(head.size(), script.size() - head.size() - 2);
      const fnd::Bytes bytes = Base64::dataFromBase64String(b64);
      texts.emplace_back(bytes.begin(), bytes.end());
    }
    return texts;
  }

  size_t countScripts(const std::string& prefix) const {
    size_t n = 0;
    for (const auto& script : scripts()) n += script.rfind(prefix, 0) == 0;
    return n;
  }

 private:
  ui::HeadlessWebEngine& engine_;
};

}  // namespace yrk::webpages_test
