/*
 * Drives the speech kit's one shared recogniser and turns its callbacks into calls of a page's
 * optional slots. A start claims the recogniser and arms a timer, which a finish, a cancel or the
 * kit's completion disarms. Result parts gather in one string across callbacks and leave it with
 * the last part. There is no locking, so calls and callbacks have to stay on one thread.
 */
#include "XunFeiVoiceRecognizer.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Text.h"
#include "YRKAppContext.h"

namespace yrk {

// The set is searched by UTF-16 unit, which works because each of its characters is a single unit.
// A character that needs a surrogate pair would match by halves and could cut another character in
// two.
const std::u16string& XunFeiVoiceRecognizer::trimmedCharacters() {
  static const std::u16string set = fnd::text::toUtf16(
      "@／：；（）¥「」＂、[]{}#%-*+=_\\|~＜＞$€^•。'&()\"");
  return set;
}

XunFeiVoiceRecognizer::XunFeiVoiceRecognizer(std::shared_ptr<XunFeiVoiceRecognizerDelegate> delegate)
    : delegate_(delegate) {
  resultString_.clear();
  stopTimer();
  setUp();
}

XunFeiVoiceRecognizer::~XunFeiVoiceRecognizer() {
  *alive_ = false;
  auto& kit = sdk::IFlySpeechRecognizer::sharedInstance();
  // Another wrapper may have claimed the recogniser since. Cancelling without this test would end
  // that page's recognition.
  if (kit.delegate() == this) {
    kit.cancel();
    kit.setDelegate(nullptr);
  }
  stopTimer();
}

void XunFeiVoiceRecognizer::setUp() {
  std::string appId = YRKConfiguredSetting("VoiceRecognizerAppId").stringValue();
  if (appId.empty()) appId = kDefaultAppId;
  sdk::IFlySpeechUtility::createUtility(fnd::format("appid=%@,timeout=%@", appId, "20000"));
  auto& kit = sdk::IFlySpeechRecognizer::sharedInstance();
  kit.setDelegate(this);
  kit.setParameter("iat", sdk::IFlySpeechConstant::IFLY_DOMAIN);
  kit.setParameter("16000", sdk::IFlySpeechConstant::SAMPLE_RATE);
  kit.setParameter("asr.pcm", sdk::IFlySpeechConstant::ASR_AUDIO_PATH);
}

bool XunFeiVoiceRecognizer::startRecordWithTimeInterval(double seconds) {
  auto& kit = sdk::IFlySpeechRecognizer::sharedInstance();
  kit.setDelegate(this);
  if (!kit.startListening()) return false;
  // The old timer is replaced only after the kit has agreed, so it cannot cut the new recognition
  // short.
  stopTimer();
  // The closure holds a bare this; the flag stops it from being used once the wrapper is gone.
  std::weak_ptr<bool> alive = alive_;
  speakTimer_ = fnd::Timer::create(seconds, false, [this, alive](fnd::Timer&) {
    if (auto a = alive.lock(); a && *a) timerFire();
  });
  fnd::RunLoop::current().addTimer(speakTimer_, fnd::kRunLoopDefaultMode);
  return true;
}

void XunFeiVoiceRecognizer::timerFire() {
  std::weak_ptr<bool> alive = alive_;
  // The wrapper can go away between the queuing and the call, so the flag is tested a second time.
  fnd::DispatchQueue::mainQueue().async([this, alive] {
    if (auto a = alive.lock(); a && *a) finishRecord();
  });
}

void XunFeiVoiceRecognizer::finishRecord() {
  sdk::IFlySpeechRecognizer::sharedInstance().stopListening();
  stopTimer();
}

void XunFeiVoiceRecognizer::cancelRecord() {
  sdk::IFlySpeechRecognizer::sharedInstance().cancel();
  stopTimer();
}

void XunFeiVoiceRecognizer::stopTimer() {
  if (speakTimer_) speakTimer_->invalidate();
  speakTimer_.reset();
}

std::string XunFeiVoiceRecognizer::partText(const fnd::Value& part) {
  const fnd::Value dict = part.isArray() ? part.at(0) : fnd::Value();
  if (!dict.isDictionary()) return {};
  std::string json;
  for (const fnd::Value& key : dict.keys()) json += key.stringValue();
  const fnd::Value doc = fnd::json::parse(json);
  std::string text;
  for (const fnd::Value& word : doc["ws"].items()) {
    const fnd::Value first = word["cw"].at(0);
    if (first["w"].isString()) text += first["w"].str();
  }
  return text;
}

// "(涨)停!" has its first kept unit at 1 and its last at 4, so 4 units remain. Once a first one is
// found, a last one exists too.
std::string XunFeiVoiceRecognizer::trimmed(const std::string& text) {
  const std::u16string units = fnd::text::toUtf16(text);
  const std::u16string& set = trimmedCharacters();
  const size_t first = units.find_first_not_of(set);
  if (first == std::u16string::npos) return {};
  const size_t last = units.find_last_not_of(set);
  return fnd::text::fromUtf16(std::u16string_view(units).substr(first, last - first + 1));
}

// The local strong reference keeps the delegate alive while its slot runs; the other callbacks do
// the same.
void XunFeiVoiceRecognizer::onBeginOfSpeech() {
  if (auto d = delegate_.lock(); d && d->beginOfSpeech) d->beginOfSpeech(*this);
}

void XunFeiVoiceRecognizer::onEndOfSpeech() {
  if (auto d = delegate_.lock(); d && d->endOfSpeech) d->endOfSpeech(*this);
}

void XunFeiVoiceRecognizer::onVolumeChanged(int volume) {
  if (auto d = delegate_.lock(); d && d->onVolumeChanged) d->onVolumeChanged(*this, volume);
}

void XunFeiVoiceRecognizer::onCancel() {
  stopTimer();
  if (auto d = delegate_.lock(); d && d->cancel) d->cancel(*this);
}

void XunFeiVoiceRecognizer::onResults(const fnd::Value& results, bool isLast) {
  resultString_ += partText(results);
  if (!isLast) return;
  const std::string text = trimmed(resultString_);
  // The next recognition starts from nothing, whether or not anyone took this text.
  resultString_.clear();
  if (auto d = delegate_.lock(); d && d->onResults) d->onResults(*this, text);
}

void XunFeiVoiceRecognizer::onCompleted(const sdk::IFlySpeechError& error) {
  stopTimer();
  // Code 0 is the normal end, which is no error for the page. Otherwise the parts gathered so far
  // are dropped, so they cannot lead the next text.
  if (error.errorCode == 0) return;
  resultString_.clear();
  if (auto d = delegate_.lock(); d && d->onError) d->onError(*this, fnd::Value::dictionary({{"desc", error.errorDesc}}));
}

}  // namespace yrk
