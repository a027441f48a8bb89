#pragma once
// YRKWebPageServices: what the web view, the bridge and the web pages ask of other subsystems.
// Where the subsystem exists the default calls it; where it comes with a later step the default
// stands in for it, as named:
//
//   isLogin, browserToken,         user management (DLUserManagement): the log-in flag, the
//   userName, nickName,            stored browser token, the user name, the nickname and the
//   serverToken                    fresh browser token (serverToken, "" while it is renewed)
//   firstHistoryCode               the self-stock cache's newest history code; the web pages
//                                  cannot reach the cache, so the default is "" (the
//                                  application installs the real one)
//   getOwner                       the open live room's owner account: none here (the
//                                  application installs the room page's getOwner)
//   deviceToken, channelNo,        the application context (YRKAppContext)
//   terminalId, versionNum
//   tokenHosts                     the allow-list of the system's own hosts (YRKTokenLinks)
//   resolveRedirectUrl             hook of the browser URL redirection: the default takes no
//                                  URL (everything loads in place); the redirection installs
//                                  itself with setRedirectHandler
//   startPdfDownload               the web view's PDF downloader (CMPDFDownLoader)
//   removeWebAlertLoading          the web alert panel's removal (YRKCommWebAlertView)
//   isCameraAvailable,             stand-in for the platform's image picker: no camera, no
//   presentImagePicker             picker (nothing is picked)
//   postData                       an HTTP POST through the URL session; the answer on the main
//                                  queue
//   confirm                        asks the person with an alert ("取消" / "确定")
//   shareToWXSession, shareToWX1,  a link to a WeChat chat or Moments, a text to Weibo, sent
//   shareToWeibo                   by a hidden share panel (YRKShareView), which shows the
//                                  outcome as every panel does
//   isNetworkReachable             the platform's reachability
//   openUrlWithNativeBrowser       the project context's system-browser road
//   personalCenterPage             the page registered as "YRKPersonalCenterViewController" on
//                                  the address (none when no such page is registered: a plain
//                                  browser page opens instead)
//   pushPage                       push, animated, on the project context's current navigation
//                                  controller
//   subscribeAdvertPush            the WebSocket module's advertisement subscription
//
// Tests install a recording subclass with setShared; null restores the default. Main thread,
// except the values, which any thread may read.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "Graphics/Image.h"
#include "UIKit/ViewController.h"

namespace yrk {

class YRKCommonWebView;

class YRKWebPageServices {
 public:
  enum class PickerSource { Camera, PhotoLibrary };
  using ImagePicked = std::function<void(const gfx::Image& image)>;
  // The body (absent when none came) and whether the transfer failed.
  using PostDone = std::function<void(const std::optional<fnd::Bytes>& body, bool failed)>;
  // The browser URL redirection: true when it took the URL (the load is refused).
  using RedirectHandler = std::function<bool(const std::string& url, YRKCommonWebView* webView)>;

  virtual ~YRKWebPageServices() = default;
  static YRKWebPageServices& shared();
  static void setShared(std::shared_ptr<YRKWebPageServices> services);

  // The redirection hook (process-wide; empty restores "takes nothing").
  static void setRedirectHandler(RedirectHandler handler);
  virtual bool resolveRedirectUrl(const std::string& url, YRKCommonWebView* webView);

  // --- Values
  virtual bool isLogin() const;
  virtual std::string browserToken() const;
  virtual std::string userName() const;
  virtual std::string nickName() const;
  virtual std::string serverToken() const;
  virtual std::string firstHistoryCode() const;
  virtual std::string getOwner() const { return {}; }
  virtual std::string deviceToken() const;
  virtual std::string channelNo() const;
  virtual std::string terminalId() const;
  virtual std::string versionNum() const;
  virtual std::vector<std::string> tokenHosts() const;
  // Whether `url` is an https address of an allow-listed host.
  bool isTrustedUrl(const std::string& url) const;

  // --- Actions
  virtual void startPdfDownload(const std::string& url, YRKCommonWebView& webView);
  virtual void removeWebAlertLoading();
  virtual bool isCameraAvailable() const { return false; }
  virtual void presentImagePicker(PickerSource source, const ui::ViewControllerPtr& host, ImagePicked picked) {}
  virtual void postData(const std::string& url, const std::vector<std::pair<std::string, std::string>>& headers,
                        const fnd::Bytes& body, double timeout, PostDone done);
  virtual void confirm(const std::string& message, std::function<void()> onConfirm);
  virtual void shareToWXSession(const gfx::Image& picture, const std::string& introduction, const std::string& title,
                                const std::string& url);
  virtual void shareToWX1(const gfx::Image& picture, const std::string& introduction, const std::string& title,
                          const std::string& url);
  virtual void shareToWeibo(const std::string& text);
  virtual bool isNetworkReachable() const;
  virtual bool openUrlWithNativeBrowser(const std::string& url);
  virtual ui::ViewControllerPtr personalCenterPage(const std::string& url);
  virtual void pushPage(const ui::ViewControllerPtr& page);
  virtual void subscribeAdvertPush();
};

}  // namespace yrk
