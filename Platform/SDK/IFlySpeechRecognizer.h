#pragma once
// sdk::IFlySpeechRecognizer: the speech recognition client kit as far as voice input uses it.
//
// Set-up: IFlySpeechUtility::createUtility("appid=<id>,timeout=<ms>") registers the application;
// setServiceServer names the loopback recognition service the kit talks to (the program: its
// outside-applications server). Without both, startListening refuses (false) and nothing follows.
//
// A recognition: startListening sends "GET <server>/speech/recognize?appid=<id>&domain=<iat>&
// rate=<16000>" on a global queue. The service answers with what the person said, as JSON:
//   {"speech": true|false, "volumes": [levels], "endOfSpeech": true|false,
//    "results": ["<part JSON text>", ...], "error": {"code": N, "desc": "text"}}
// and the kit plays it on the main queue, in the platform kit's order: onBeginOfSpeech, one
// onVolumeChanged per level, then - at once when "endOfSpeech" is true, otherwise when the
// application calls stopListening - onEndOfSpeech and one onResults per part (each part an
// array whose first element is {<part JSON text>: "100"}; the last with isLast true), and
// finally onCompleted with the error (code 0 for none). A recognition without speech reports
// only onCompleted with the service's error. A service that cannot be reached ends in
// onCompleted with code 10114 "网络连接失败". cancel ends the recognition at once with onCancel;
// nothing of it follows afterwards.
//
// The recogniser is one shared object; its delegate is not owned (the last set wins).
// Main thread, except the transfer.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Value.h"

namespace sdk {

struct IFlySpeechConstant {
  static constexpr const char* IFLY_DOMAIN = "domain";
  static constexpr const char* SAMPLE_RATE = "sample_rate";
  static constexpr const char* ASR_AUDIO_PATH = "asr_audio_path";
};

struct IFlySpeechError {
  int errorCode = 0;
  std::string errorDesc;
};

class IFlySpeechRecognizerDelegate {
 public:
  virtual ~IFlySpeechRecognizerDelegate() = default;
  virtual void onBeginOfSpeech() {}
  virtual void onEndOfSpeech() {}
  virtual void onVolumeChanged(int volume) {}
  // `results`: an array whose first element is a dictionary {<part JSON text>: score}.
  virtual void onResults(const fnd::Value& results, bool isLast) {}
  virtual void onCancel() {}
  virtual void onCompleted(const IFlySpeechError& error) {}
};

class IFlySpeechUtility {
 public:
  // False for parameters without "appid=".
  static bool createUtility(const std::string& parameters);
  static std::string appId();
  static void setServiceServer(const std::string& baseUrl);
  static std::string serviceServer();
  // Forgets both (tests).
  static void reset();
};

class IFlySpeechRecognizer {
 public:
  static IFlySpeechRecognizer& sharedInstance();

  void setDelegate(IFlySpeechRecognizerDelegate* delegate) { delegate_ = delegate; }
  IFlySpeechRecognizerDelegate* delegate() const { return delegate_; }
  bool setParameter(const std::string& value, const std::string& key);
  std::string parameter(const std::string& key) const;

  bool startListening();
  void stopListening();
  void cancel();
  bool isListening() const { return session_ != 0 && !finished_; }

 private:
  struct Answer;
  void play(uint64_t session, const fnd::Value& answer, bool reached);
  void deliverResults(uint64_t session);

  IFlySpeechRecognizerDelegate* delegate_ = nullptr;
  fnd::Value parameters_ = fnd::Value::dictionary();
  uint64_t session_ = 0;
  bool finished_ = true;
  bool stopped_ = false;
  bool answered_ = false;
  bool ended_ = false;
  fnd::Value pending_;
};

}  // namespace sdk
