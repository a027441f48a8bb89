#pragma once
// DodEdarInputAccessoryView: the bar in which a viewer or the anchor types a room chat text.
//
// The bar (0, screen height, screen width, 50) waits just below the screen; while its field
// has the keyboard it rides on top of the keyboard and a transparent mask over the page above
// it (down to 10 above the bar) puts the keyboard away when touched. Left, the voice button
// "语音发言"; right, the one-line field ("提问或发言..." while empty) whose Send key hands the bar
// to `submit` when the field holds text. The bar never clears the field itself.
//
// Typing is cut to the first kMaxLength characters (UTF-16 units); dictated text is appended
// as it comes.
//
// Voice: the voice button records statistics operation 20289, turns the room's sound off
// (`audioOutput` false), puts the keyboard away (the bar stays at the bottom) and starts the
// speech recogniser; the recognised text is appended to the field. The end of a recognition
// (its text, an error, a cancel, a touch on the mask) turns the sound on again and gives the
// field the keyboard back; ending an ended recognition does nothing more. While it listens the
// recognition dialog (voiceDialog(): "请说话…" and "取消", which ends the recognition) stands
// centred on the bar (40 lower in landscape) in the bar's parent view; the recogniser is set to
// 30 s of speech at most, 3 s of silence before and after it, a 20 s network time-out, 16 kHz,
// Mandarin Chinese, no punctuation, the microphone, results as JSON parts (the wrapper reads
// them), and is made anew for every recognition.
//
// Callbacks: `submit` (the bar); `willShowAndHide` (bar, shown) as the mask shows and hides;
// `showAndHideAnimation` (bar, curve, shown, offset, duration) as the keyboard comes and goes,
// offset the bar's new top minus the screen height. The bar reacts only to the keyboard of its
// own field. Test entry points: textView(), voiceBtn(), maskView(), voiceClick(). Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "UIKit/View.h"
#include "XunFeiVoiceRecognizer.h"

namespace yrk {

class DodEdarInputAccessoryView : public ui::View, public ui::TextFieldDelegate {
  FND_CLASS(DodEdarInputAccessoryView)

 public:
  static constexpr double kHeight = 50;
  static constexpr size_t kMaxLength = 140;
  static constexpr char kPlaceholder[] = "提问或发言...";
  static constexpr int64_t kVoiceOperation = 20289;
  static constexpr double kVoiceSeconds = 30;

  using Submit = std::function<void(DodEdarInputAccessoryView&)>;
  using WillShowAndHide = std::function<void(DodEdarInputAccessoryView&, bool shown)>;
  using ShowAndHideAnimation =
      std::function<void(DodEdarInputAccessoryView&, int64_t curve, bool shown, double offset, double duration)>;

  DodEdarInputAccessoryView() = default;
  ~DodEdarInputAccessoryView() override;
  static std::shared_ptr<DodEdarInputAccessoryView> AccessoryViewWithSubmit(Submit submit);

  void becomeFirst();
  void resignFirst();
  bool isBarrage() const { return false; }  // no bar holds a barrage switch

  const std::string& placeholderText() const { return placeholderText_; }
  void setPlaceholderText(std::string text);
  void setSubmit(Submit s) { submit_ = std::move(s); }
  void setWillShowAndHide(WillShowAndHide f) { willShowAndHide_ = std::move(f); }
  void setShowAndHideAnimation(ShowAndHideAnimation f) { showAndHideAnimation_ = std::move(f); }
  void setDecrementY(double value);
  double decrementY() const { return decrementY_; }
  // Turns the room's sound off (false) while dictation listens and on again (true) after it.
  void setAudioOutput(std::function<void(bool on)> f) { audioOutput_ = std::move(f); }
  // Records a statistics operation (default: none).
  void setRecordOperation(std::function<void(int64_t)> f) { recordOperation_ = std::move(f); }

  const std::shared_ptr<ui::TextField>& textView() const { return textView_; }
  const std::shared_ptr<ui::Label>& placeholder() const { return placeholder_; }
  const std::shared_ptr<ui::Button>& voiceBtn() const { return voiceBtn_; }
  const std::shared_ptr<ui::View>& maskView() const { return maskView_; }
  bool voiceShow() const { return voiceShow_; }
  bool isListening() const { return recognizer_ != nullptr; }
  const std::shared_ptr<ui::View>& voiceDialog() const { return voiceDialog_; }
  static constexpr double kDialogWidth = 250, kDialogHeight = 180;

  void voiceClick();
  void cancelSpeechRecognizer();
  // The dictated text of one recognition run.
  void appendRecognized(const std::string& text);

  // Text field delegate.
  bool textFieldShouldReturn(ui::TextField&) override;

 private:
  void build();
  void addNotify();
  void removeNotify();
  void textFieldDidChange();
  void refreshPlaceholder();
  void keyboardWillShow(const fnd::Notification& note);
  void keyboardWillHide(const fnd::Notification& note);
  void maskViewHide();
  double screenHeight() const;
  double screenWidth() const;

  std::shared_ptr<ui::TextField> textView_;
  std::shared_ptr<ui::Label> placeholder_;
  std::shared_ptr<ui::Button> voiceBtn_;
  std::shared_ptr<ui::View> maskView_;
  std::shared_ptr<ui::View> voiceDialog_;
  void showVoiceDialog();
  void setSpeechParameters();
  std::string placeholderText_ = kPlaceholder;
  gfx::Rect rectKeyboard_;
  double decrementY_ = 0;
  bool voiceShow_ = false, isCanceled_ = true, keyboardOurs_ = false;
  Submit submit_;
  WillShowAndHide willShowAndHide_;
  ShowAndHideAnimation showAndHideAnimation_;
  std::function<void(bool)> audioOutput_;
  std::function<void(int64_t)> recordOperation_;
  std::shared_ptr<XunFeiVoiceRecognizerDelegate> recognizerDelegate_;
  std::unique_ptr<XunFeiVoiceRecognizer> recognizer_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
};

}  // namespace yrk
