/*
 * Turns one service answer into an ordered run of delegate calls. startListening opens a numbered
 * session and sends the request, play handles the answer, and deliverResults closes the session,
 * reached either from play or from stopListening. The session number and the finished flag are
 * checked again between calls, because a delegate may cancel or start anew from inside one. The
 * application id and server address sit behind a mutex; the session fields have none.
 */
#include "IFlySpeechRecognizer.h"

#include <mutex>

#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "KitTransport.h"

namespace sdk {

namespace IFlySpeechRecognizer_detail {

std::mutex& lock() {
  static std::mutex m;
  return m;
}
std::string& appIdText() {
  static std::string s;
  return s;
}
std::string& serverText() {
  static std::string s;
  return s;
}

constexpr int kNetworkError = 10114;

}  // namespace IFlySpeechRecognizer_detail

namespace IFSD = IFlySpeechRecognizer_detail;

bool IFlySpeechUtility::createUtility(const std::string& parameters) {
  const size_t at = parameters.find("appid=");
  if (at == std::string::npos) return false;
  // The 6 skips "appid=". From "appid=12ab,timeout=20000" this leaves "12ab"; without a comma,
  // find gives npos and the whole rest is kept.
  std::string id = parameters.substr(at + 6);
  id = id.substr(0, id.find(','));
  // An empty id returns before anything is stored, so an earlier id stays registered.
  if (id.empty()) return false;
  std::lock_guard guard(IFSD::lock());
  IFSD::appIdText() = id;
  return true;
}

std::string IFlySpeechUtility::appId() {
  std::lock_guard guard(IFSD::lock());
  return IFSD::appIdText();
}

void IFlySpeechUtility::setServiceServer(const std::string& baseUrl) {
  std::lock_guard guard(IFSD::lock());
  IFSD::serverText() = baseUrl;
}

std::string IFlySpeechUtility::serviceServer() {
  std::lock_guard guard(IFSD::lock());
  return IFSD::serverText();
}

void IFlySpeechUtility::reset() {
  std::lock_guard guard(IFSD::lock());
  IFSD::appIdText().clear();
  IFSD::serverText().clear();
}

IFlySpeechRecognizer& IFlySpeechRecognizer::sharedInstance() {
  static IFlySpeechRecognizer shared;
  return shared;
}

bool IFlySpeechRecognizer::setParameter(const std::string& value, const std::string& key) {
  if (key.empty()) return false;
  parameters_.set(key, value);
  return true;
}

std::string IFlySpeechRecognizer::parameter(const std::string& key) const { return parameters_.stringFor(key); }

bool IFlySpeechRecognizer::startListening() {
  const std::string app = IFlySpeechUtility::appId(), server = IFlySpeechUtility::serviceServer();
  if (app.empty() || server.empty() || isListening()) return false;
  // A new number makes late answers stale: if session 1 is cancelled and session 2 started, the
  // answer to 1 still carries 1 and play drops it.
  const uint64_t session = ++session_;
  finished_ = false;
  stopped_ = answered_ = ended_ = false;
  pending_ = fnd::Value();
  const std::string domain = parameter(IFlySpeechConstant::IFLY_DOMAIN);
  const std::string rate = parameter(IFlySpeechConstant::SAMPLE_RATE);
  const std::string url = server + "/speech/recognize?appid=" + kitEscape(app) + "&domain=" +
                          kitEscape(domain.empty() ? "iat" : domain) + "&rate=" + kitEscape(rate.empty() ? "16000" : rate);
  kitGet(url, [session](const KitAnswer& answer) {
    auto& self = sharedInstance();
    const bool reached = answer.status == 200;
    self.play(session, reached ? fnd::json::parse(answer.body) : fnd::Value(), reached);
  });
  return true;
}

void IFlySpeechRecognizer::play(uint64_t session, const fnd::Value& answer, bool reached) {
  if (session != session_ || finished_) return;
  answered_ = true;
  auto* d = delegate_;
  if (!reached || !answer.isDictionary()) {
    // Set before the delegate is told, so that onCompleted may call startListening again without
    // being refused as still listening.
    finished_ = true;
    if (d) d->onCompleted({IFSD::kNetworkError, "网络连接失败"});
    return;
  }
  pending_ = answer;
  if (!answer["speech"].boolValue()) {
    finished_ = true;
    const fnd::Value error = answer["error"];
    if (d) d->onCompleted({int(error["code"].intValue()), error.stringFor("desc")});
    return;
  }
  if (d) d->onBeginOfSpeech();
  for (const fnd::Value& level : answer["volumes"].items()) {
    // A cancel from inside onVolumeChanged drops the remaining levels.
    if (session != session_ || finished_) return;
    if (delegate_) delegate_->onVolumeChanged(int(level.intValue()));
  }
  // The stopped flag covers a stopListening that came before the answer, when there was nothing to
  // deliver yet.
  if (answer["endOfSpeech"].boolValue() || stopped_) deliverResults(session);
}

void IFlySpeechRecognizer::deliverResults(uint64_t session) {
  // Delivery can be asked for twice, for example when the delegate calls stopListening during the
  // volume calls: play delivers directly and the queued call follows. The ended flag lets only the
  // first through.
  if (session != session_ || finished_ || ended_) return;
  ended_ = true;
  if (delegate_) delegate_->onEndOfSpeech();
  const fnd::Value parts = pending_["results"];
  const size_t count = parts.isArray() ? parts.count() : 0;
  // With three parts the last flag runs false, false, true. With none, onResults is not called and
  // completion follows the end of speech directly.
  for (size_t i = 0; i < count; ++i) {
    if (session != session_ || finished_) return;
    fnd::Value part = fnd::Value::dictionary();
    part.set(parts.at(i).stringValue(), "100");
    if (delegate_) delegate_->onResults(fnd::Value::array({part}), i + 1 == count);
  }
  if (session != session_ || finished_) return;
  finished_ = true;
  const fnd::Value error = pending_["error"];
  if (delegate_) delegate_->onCompleted({int(error["code"].intValue()), error.stringFor("desc")});
}

void IFlySpeechRecognizer::stopListening() {
  if (finished_) return;
  stopped_ = true;
  // Recognition of what was heard goes on: the results follow once the service answered.
  if (answered_) {
    const uint64_t session = session_;
    // Queued rather than called directly, so the delegate is not called back from inside
    // stopListening. The session number makes the queued call harmless if another recognition has
    // begun by then.
    fnd::DispatchQueue::mainQueue().async([session] { sharedInstance().deliverResults(session); });
  }
}

void IFlySpeechRecognizer::cancel() {
  if (finished_) return;
  // The flag alone stops what is still to come: play and deliverResults both return on it, so the
  // transfer itself may run to its end.
  finished_ = true;
  if (delegate_) delegate_->onCancel();
}

}  // namespace sdk
