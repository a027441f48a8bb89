#pragma once
// CMURLProtocol: the web view's request interceptor that passes every request through unchanged
// and keeps a copy of each picture it sees, so that a full-screen viewer can show a tapped
// picture of the page without loading it again.
//
// While a CMURLProtocol::Registration lives (the news page's browser keeps one), every http or
// https request of the web views (pages and the pictures they embed) that does not carry the
// property kHandledKey goes through one CMURLProtocol instance:
//   1. startLoading: the request is copied, the copy marked with kHandledKey (so it is never
//      intercepted again) and sent on a connection (a YRKURLSession data task);
//   2. the response is handed on (never kept in a URL cache: the engine keeps none);
//   3. each data chunk is handed on and, when the lower-cased URL ends with "png", "jpg" or
//      "gif", also collected ("a.PNG" counts; "a.png?x=1" does not);
//   4. on finish, collected bytes of 1,024 or more are archived with
//      KeyedArchiver::archiverObjectWithKey as a CMURLProtocolImage under archiveKeyForURL(url)
//      (the URL escaped as a query value, so "/" and ":" cannot make a path); smaller ones are
//      not kept; then the load is handed on as finished;
//   5. a failure is handed on; stopLoading cancels the connection and nothing more is reported.
// imageDataForURL reads a kept picture back.
//
// Where this differs from a plain reading of the above, on purpose:
//   - Only http and https requests are taken: the connection loads nothing else, and other
//     schemes (custom ones, "about:", "file:") stay with whoever answers them.
//   - The picture is archived before the load is reported finished, so a page that reacts to
//     its finished load already finds it.
//
// Threads: connection events run on the session's thread, one instance at a time; what is
// handed on reaches the engine on the main queue. Registration: main thread.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/ClassRegistry.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "UIKit/WebEngine.h"
#include "YRKURLSession.h"

namespace yrk {

// The kept copy of a picture.
class CMURLProtocolImage : public fnd::Object, public fnd::Coding {
  FND_CLASS(CMURLProtocolImage)

 public:
  CMURLProtocolImage() = default;
  explicit CMURLProtocolImage(fnd::Bytes data) : data_(std::move(data)) {}
  const fnd::Bytes& data() const { return data_; }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  fnd::Bytes data_;
};

// Registers CMURLProtocolImage by name (for unarchiving the kept pictures).
void registerURLCacheClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

class CMURLProtocol : public ui::URLProtocolLoad, public std::enable_shared_from_this<CMURLProtocol> {
 public:
  static constexpr std::string_view kHandledKey = "MyURLProtocolHandledKey";
  static constexpr size_t kMinimumImageBytes = 1024;

  // Keeps the interception on from its creation to its destruction.
  class Registration {
   public:
    // `session` null: the shared session.
    explicit Registration(std::shared_ptr<YRKURLSession> session = nullptr);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

   private:
    std::shared_ptr<ui::URLProtocolHandler> handler_;
  };

  static bool canInitWithRequest(const ui::URLRequest& request);
  static ui::URLRequest canonicalRequestForRequest(const ui::URLRequest& request) { return request; }
  static bool requestIsCacheEquivalent(const ui::URLRequest& a, const ui::URLRequest& b) { return a.url == b.url; }
  // Whether the URL's bytes are collected as a picture.
  static bool isImageURL(std::string_view url);
  // The archive key of a URL's picture.
  static std::string archiveKeyForURL(std::string_view url);
  // The picture kept for `url` (Documents/KeyedArchiver); none when there is none.
  static std::optional<fnd::Bytes> imageDataForURL(std::string_view url);

  // `completion` (the engine's) runs on the main queue, once, unless stopped first.
  CMURLProtocol(ui::URLRequest request, std::shared_ptr<YRKURLSession> session,
                ui::URLProtocolHandler::Completion completion);
  ~CMURLProtocol() override;

  const ui::URLRequest& request() const { return request_; }
  void startLoading();
  void stopLoading() override;

  // --- Connection events (the session's thread)
  void connectionDidReceiveResponse(const YRKURLResponse& response);
  void connectionDidReceiveData(const fnd::Bytes& chunk);
  void connectionDidFinishLoading();
  void connectionDidFailWithError(const YRKURLError& error);

 private:
  void handOn(std::optional<ui::URLResponse> response, std::optional<ui::WebError> error);

  ui::URLRequest request_;
  std::shared_ptr<YRKURLSession> session_;
  ui::URLProtocolHandler::Completion completion_;
  YRKURLSessionDataTaskPtr connection_;
  std::atomic<bool> stopped_{false};
  // Session thread only.
  ui::URLResponse response_;
  std::optional<fnd::Bytes> data_;  // the picture's bytes, from its first chunk on
};

}  // namespace yrk
