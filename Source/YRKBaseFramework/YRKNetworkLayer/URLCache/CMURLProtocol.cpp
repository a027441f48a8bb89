/*
 * Takes web view requests over from the engine, loads them through a session and archives pictures
 * on the way. The registration gives the engine a handler, which creates one load per request; the
 * callback of the load's task then drives the connection events, either response, data and finish
 * in that order or failure alone. The response and the picture bytes gather in the load until
 * handOn passes the result to the engine on the main queue. Reading a picture back is a separate
 * path that meets the writing one only in the archive key.
 */
#include "CMURLProtocol.h"

#include <algorithm>
#include <cctype>

#include "Foundation/Dispatch.h"
#include "Foundation/Url.h"
#include "KeyedArchiver.h"

namespace yrk {

namespace cm_url_protocol_detail {

std::string lowered(std::string_view text) {
  std::string out(text);
  // The cast matters for bytes above 127: where char is signed they are negative, and std::tolower
  // is undefined for such values.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool endsWith(std::string_view text, std::string_view tail) {
  // The length is compared first because the subtraction would wrap round for a text shorter than
  // the tail.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// What the web views' loading asks: one CMURLProtocol per accepted request.
class Handler : public ui::URLProtocolHandler {
 public:
  explicit Handler(std::shared_ptr<YRKURLSession> session) : session_(std::move(session)) {}
  bool canHandleRequest(const ui::URLRequest& request) override { return CMURLProtocol::canInitWithRequest(request); }
  std::shared_ptr<ui::URLProtocolLoad> startLoadingAsync(const ui::URLRequest& request, Completion completion) override {
    auto load = std::make_shared<CMURLProtocol>(CMURLProtocol::canonicalRequestForRequest(request), session_,
                                                std::move(completion));
    // Starting is a step of its own after make_shared, since startLoading needs a weak pointer to
    // the load and none can be had inside the constructor.
    load->startLoading();
    return load;
  }

 private:
  std::shared_ptr<YRKURLSession> session_;
};

}  // namespace cm_url_protocol_detail

// ---- CMURLProtocolImage

void CMURLProtocolImage::encodeWithCoder(fnd::KeyedArchiver& coder) const { coder.encode("data", fnd::Value::data(data_)); }

void CMURLProtocolImage::initWithCoder(const fnd::KeyedUnarchiver& coder) { data_ = coder.decodeData("data"); }

void registerURLCacheClasses(fnd::ClassRegistry& registry) { registry.add<CMURLProtocolImage>(); }

// ---- registration

CMURLProtocol::Registration::Registration(std::shared_ptr<YRKURLSession> session) {
  if (!session) session = YRKURLSession::sharedSession();
  handler_ = std::make_shared<cm_url_protocol_detail::Handler>(std::move(session));
  ui::WebEngine::registerProtocolHandler(handler_);
}

// Loads already started are not touched here; each holds the session itself.
CMURLProtocol::Registration::~Registration() { ui::WebEngine::unregisterProtocolHandler(handler_); }

// ---- class operations

bool CMURLProtocol::canInitWithRequest(const ui::URLRequest& request) {
  if (request.properties.count(std::string(kHandledKey))) return false;
  const std::string url = cm_url_protocol_detail::lowered(request.url);
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

bool CMURLProtocol::isImageURL(std::string_view url) {
  const std::string low = cm_url_protocol_detail::lowered(url);
  return cm_url_protocol_detail::endsWith(low, "png") || cm_url_protocol_detail::endsWith(low, "jpg") ||
         cm_url_protocol_detail::endsWith(low, "gif");
}

std::string CMURLProtocol::archiveKeyForURL(std::string_view url) {
  // The URL goes in as written, unlike in isImageURL, which lowers it. A picture is therefore
  // found only under the same spelling it was loaded with.
  return fnd::percentEncode(url, fnd::kUrlFormValueEscapes);
}

std::optional<fnd::Bytes> CMURLProtocol::imageDataForURL(std::string_view url) {
  // A registry of its own makes the lookup independent of whether the class was registered in the
  // shared one. An archived object of another type fails the cast and counts as no picture.
  fnd::ClassRegistry registry;
  registerURLCacheClasses(registry);
  auto image = std::dynamic_pointer_cast<CMURLProtocolImage>(
      KeyedArchiver::unarchiverObjectWithKey(archiveKeyForURL(url), registry));
  if (!image) return std::nullopt;
  return image->data();
}

// ---- one load

CMURLProtocol::CMURLProtocol(ui::URLRequest request, std::shared_ptr<YRKURLSession> session,
                             ui::URLProtocolHandler::Completion completion)
    : request_(std::move(request)), session_(std::move(session)), completion_(std::move(completion)) {}

// The task's callback holds the load only weakly, so releasing the last reference ends the load,
// and a late callback finds nothing to lock.
CMURLProtocol::~CMURLProtocol() {
  if (connection_) connection_->cancel();
}

void CMURLProtocol::startLoading() {
  ui::URLRequest copy = request_;
  copy.properties[std::string(kHandledKey)] = "1";
  YRKURLRequest forwarded;
  forwarded.url = copy.url;
  forwarded.timeoutInterval = copy.timeoutInterval;
  for (const auto& [name, value] : copy.headers) forwarded.headers.emplace_back(name, value);
  std::weak_ptr<CMURLProtocol> weak = weak_from_this();
  connection_ = session_->dataTaskWithRequest(
      std::move(forwarded),
      [weak](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response, std::optional<YRKURLError> error) {
        auto self = weak.lock();
        if (!self || self->stopped_) return;
        // An error wins even when data came with it, and a missing response without an error is
        // reported as a lost connection, so the engine gets an answer in either case.
        if (error || !response) {
          self->connectionDidFailWithError(error.value_or(YRKURLError{YRKURLError::kNetworkConnectionLost, "no answer"}));
          return;
        }
        // Has to come before the data: it resets response_, body included, and would wipe out
        // bytes already added.
        self->connectionDidReceiveResponse(*response);
        if (data && !data->empty()) self->connectionDidReceiveData(*data);
        self->connectionDidFinishLoading();
      });
  connection_->resume();
}

void CMURLProtocol::stopLoading() {
  // Set before cancelling, so that a callback set off by the cancellation already sees the load as
  // stopped.
  stopped_ = true;
  if (connection_) connection_->cancel();
}

void CMURLProtocol::connectionDidReceiveResponse(const YRKURLResponse& response) {
  response_ = ui::URLResponse{};
  response_.statusCode = int(response.statusCode);
  for (const auto& [name, value] : response.headers) response_.headers.emplace(name, value);
  std::string type = response.header("Content-Type");
  // Parameters are cut off and the blanks before them trimmed: "Text/HTML ; charset=utf-8" becomes
  // "text/html". Without a semicolon find gives npos and the whole value stays.
  type = type.substr(0, type.find(';'));
  while (!type.empty() && type.back() == ' ') type.pop_back();
  response_.mimeType = cm_url_protocol_detail::lowered(type);
}

void CMURLProtocol::connectionDidReceiveData(const fnd::Bytes& chunk) {
  response_.body.append(chunk.begin(), chunk.end());
  if (!isImageURL(request_.url)) return;
  // A second copy beside the response body, made for pictures only. It can later be moved into the
  // archive without taking the bytes from the engine.
  if (!data_) data_.emplace();
  data_->insert(data_->end(), chunk.begin(), chunk.end());
}

void CMURLProtocol::connectionDidFinishLoading() {
  // 1,023 bytes are dropped and 1,024 are kept. data_ is unset when no data arrived, hence the
  // check before its size is read.
  if (isImageURL(request_.url) && data_ && data_->size() >= kMinimumImageBytes)
    KeyedArchiver::archiverObjectWithKey(CMURLProtocolImage(std::move(*data_)), archiveKeyForURL(request_.url));
  data_.reset();
  handOn(std::move(response_), std::nullopt);
}

void CMURLProtocol::connectionDidFailWithError(const YRKURLError& error) {
  // Whatever part of a picture was collected is discarded, so a failed load archives nothing.
  data_.reset();
  ui::WebError e;
  e.code = int(error.code);
  e.description = error.message;
  e.failingURL = request_.url;
  handOn(std::nullopt, e);
}

void CMURLProtocol::handOn(std::optional<ui::URLResponse> response, std::optional<ui::WebError> error) {
  if (stopped_ || !completion_) return;
  fnd::DispatchQueue::mainQueue().async(
      [completion = std::move(completion_), response = std::move(response), error = std::move(error)]() mutable {
        completion(std::move(response), std::move(error));
      });
  // A moved-from callback may still test as set; clearing it makes any later handOn return at the
  // check above.
  completion_ = nullptr;
}

}  // namespace yrk
