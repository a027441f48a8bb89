/*
 * Builds recognition answers from an utterance set beforehand. handle() checks the request, then
 * writes one JSON document in which each result part is itself JSON text, made by partText(). One
 * mutex guards the utterance, the unreachable switch and the request count, so they can be changed
 * while another thread is answering.
 */
#include "SpeechKitFake.h"

#include "Foundation/Json.h"

namespace quillon::peers {

namespace SpeechKitFake_detail {

HttpResponse json(int status, const fnd::Value& body) {
  HttpResponse r;
  r.status = status;
  r.headers.push_back({"Content-Type", "application/json; charset=utf-8"});
  const std::string text = fnd::json::write(body);
  r.body.assign(text.begin(), text.end());
  return r;
}

}  // namespace SpeechKitFake_detail

namespace SKFD = SpeechKitFake_detail;

SpeechKitFake::SpeechKitFake() {
  utterance_.parts = {{"这只", "股票"}, {"走势", "不错"}, {"。"}};
}

void SpeechKitFake::setUtterance(Utterance utterance) {
  std::lock_guard lock(mutex_);
  utterance_ = std::move(utterance);
}

void SpeechKitFake::setUnreachable(bool unreachable) {
  std::lock_guard lock(mutex_);
  unreachable_ = unreachable;
}

size_t SpeechKitFake::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string SpeechKitFake::partText(int sn, bool last, const std::vector<std::string>& words) {
  fnd::Value ws = fnd::Value::array();
  // Each word becomes its own element with a single candidate.
  for (const auto& word : words)
    ws.append(fnd::Value::dictionary(
        {{"bg", 0}, {"cw", fnd::Value::array({fnd::Value::dictionary({{"w", word}, {"sc", 0}})})}}));
  return fnd::json::write(fnd::Value::dictionary({{"sn", sn}, {"ls", last}, {"ws", ws}}));
}

std::optional<HttpResponse> SpeechKitFake::handle(const HttpRequest& request) const {
  const std::string& target = request.target;
  const std::string path = target.substr(0, target.find('?'));
  if (path != "/speech/recognize") return std::nullopt;
  std::lock_guard lock(mutex_);
  // Counts requests for this path only, including those answered 503 or 400 below.
  ++requests_;
  if (unreachable_) return SKFD::json(503, fnd::Value::dictionary());
  // "appid=&" is an id left empty with another parameter after it.
  if (target.find("appid=") == std::string::npos || target.find("appid=&") != std::string::npos)
    return SKFD::json(400, fnd::Value::dictionary({{"error", "no application id"}}));
  const Utterance& u = utterance_;
  fnd::Value error = fnd::Value::dictionary({{"code", u.errorCode}, {"desc", u.errorDesc}});
  if (!u.speech) {
    // An error code that was set is kept; only 0 is replaced by the default.
    if (u.errorCode == 0) error = fnd::Value::dictionary({{"code", 10118}, {"desc", "您好像没有说话哦"}});
    return SKFD::json(200, fnd::Value::dictionary({{"speech", false}, {"error", error}}));
  }
  fnd::Value volumes = fnd::Value::array();
  for (int v : u.volumes) volumes.append(v);
  fnd::Value results = fnd::Value::array();
  // Numbering starts at 1 and only the final part is marked last: three parts give 1 false, 2
  // false, 3 true.
  for (size_t i = 0; i < u.parts.size(); ++i) results.append(partText(int(i + 1), i + 1 == u.parts.size(), u.parts[i]));
  return SKFD::json(200, fnd::Value::dictionary({{"speech", true},
                                                 {"volumes", volumes},
                                                 {"endOfSpeech", u.endOfSpeech},
                                                 {"results", results},
                                                 {"error", error}}));
}

}  // namespace quillon::peers
