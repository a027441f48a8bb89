#pragma once
// SpeechKitFake: the recognition service of the speech kit, for a local run and the tests. It
// answers "GET /speech/recognize?appid=..&domain=..&rate=.." with the utterance set for it:
//
//   {"speech": true, "volumes": [levels while the person speaks], "endOfSpeech": bool,
//    "results": ["<part>", ...], "error": {"code": 0, "desc": ""}}
// where each part is the recognition format's JSON text: {"sn": n, "ls": last, "ws":
// [{"bg": 0, "cw": [{"w": "<word>", "sc": 0}]}, ...]} (one "ws" element per word). Without
// speech: {"speech": false, "error": {"code": 10118, "desc": "您好像没有说话哦"}} (or the error
// set). A request without an application id is answered 400; a request while the service is
// set unreachable 503.
//
// The default utterance (a local run) is a short comment in three parts that ends by itself.
//
// Thread-safe.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "HttpServer.h"

namespace quillon::peers {

class SpeechKitFake {
 public:
  struct Utterance {
    // Words of each result part.
    std::vector<std::vector<std::string>> parts;
    std::vector<int> volumes = {2, 5, 3};
    // The person stops speaking by themselves (else the kit waits for its stop).
    bool endOfSpeech = true;
    bool speech = true;
    int errorCode = 0;
    std::string errorDesc;
  };

  SpeechKitFake();
  void setUtterance(Utterance utterance);
  void setUnreachable(bool unreachable);
  // The answer to a request of this path; none when the path is not the service's.
  std::optional<HttpResponse> handle(const HttpRequest& request) const;
  size_t requests() const;
  // The JSON text of one result part.
  static std::string partText(int sn, bool last, const std::vector<std::string>& words);

 private:
  mutable std::mutex mutex_;
  Utterance utterance_;
  bool unreachable_ = false;
  mutable size_t requests_ = 0;
};

}  // namespace quillon::peers
