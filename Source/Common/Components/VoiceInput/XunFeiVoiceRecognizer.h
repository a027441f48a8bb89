#pragma once
// XunFeiVoiceRecognizer: a thin wrapper of the speech kit's shared recogniser for one page.
//
// setUp registers the application with the kit ("appid=<id>,timeout=20000"; the id is the
// setting "VoiceRecognizerAppId") and becomes the recogniser's delegate with the domain "iat",
// the sample rate "16000" and the audio file "asr.pcm". startRecordWithTimeInterval asks the kit
// to listen (false when it refuses; nothing else happens then), taking the shared recogniser's
// delegate back first (another page's wrapper, set up later, may hold it, or may have gone and
// cleared it: the events of this recognition belong to this wrapper), and arms a one-shot timer
// whose firing queues finishRecord on the main queue. finishRecord stops listening (what was heard is
// still recognised); cancelRecord cancels. Both stop the timer.
//
// Events go to the delegate at once, on the main thread, in the kit's order: begin and end of
// speech, volume, cancellation, the final text and the kit's errors. Result parts are joined:
// each part's dictionary keys form one JSON text, whose "ws" elements give the first "cw"
// element's "w" string; the texts of all parts are gathered and, on the last part, trimmed at
// both ends of the punctuation set below and handed over once (then the gathered text starts
// empty). Kit errors (a recognition that ended with a non-zero code) reach onError as
// {"desc": <the kit's message>}.
//
// Going away cancels the kit's recognition, clears its delegate (when it is still this one) and
// stops the timer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "SDK/IFlySpeechRecognizer.h"

namespace yrk {

class XunFeiVoiceRecognizer;

// Every operation optional: an empty slot is "not answered".
struct XunFeiVoiceRecognizerDelegate {
  std::function<void(XunFeiVoiceRecognizer&)> beginOfSpeech;
  std::function<void(XunFeiVoiceRecognizer&)> endOfSpeech;
  std::function<void(XunFeiVoiceRecognizer&)> cancel;
  std::function<void(XunFeiVoiceRecognizer&, const std::string& text)> onResults;
  std::function<void(XunFeiVoiceRecognizer&, const fnd::Value& error)> onError;
  std::function<void(XunFeiVoiceRecognizer&, int volume)> onVolumeChanged;
};

class XunFeiVoiceRecognizer : public sdk::IFlySpeechRecognizerDelegate {
 public:
  static constexpr const char* kDefaultAppId = "a9c04d27";
  // The characters trimmed off both ends of a final text.
  static const std::u16string& trimmedCharacters();

  XunFeiVoiceRecognizer() : XunFeiVoiceRecognizer(nullptr) {}
  explicit XunFeiVoiceRecognizer(std::shared_ptr<XunFeiVoiceRecognizerDelegate> delegate);
  ~XunFeiVoiceRecognizer() override;
  XunFeiVoiceRecognizer(const XunFeiVoiceRecognizer&) = delete;
  XunFeiVoiceRecognizer& operator=(const XunFeiVoiceRecognizer&) = delete;

  void setUp();
  bool startRecordWithTimeInterval(double seconds);
  void timerFire();
  void finishRecord();
  void cancelRecord();

  void setDelegate(std::shared_ptr<XunFeiVoiceRecognizerDelegate> delegate) { delegate_ = delegate; }
  const std::string& resultString() const { return resultString_; }
  bool timerRunning() const { return speakTimer_ && speakTimer_->isValid(); }
  // The text of one result part (as the kit gives it); empty when it does not parse.
  static std::string partText(const fnd::Value& part);
  static std::string trimmed(const std::string& text);

  // ---- the kit's callbacks
  void onBeginOfSpeech() override;
  void onEndOfSpeech() override;
  void onVolumeChanged(int volume) override;
  void onResults(const fnd::Value& results, bool isLast) override;
  void onCancel() override;
  void onCompleted(const sdk::IFlySpeechError& error) override;

 private:
  void stopTimer();

  std::weak_ptr<XunFeiVoiceRecognizerDelegate> delegate_;
  std::shared_ptr<fnd::Timer> speakTimer_;
  std::string resultString_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace yrk
