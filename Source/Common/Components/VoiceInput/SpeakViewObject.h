#pragma once
// SpeakViewObject: voice input for a page. The page makes one, becomes its delegate and calls
// showSpeakView when the person asks for voice input; the recognised text comes back through
// speakViewSuccessWithResult (a failure's message through speakViewFailureWithResult).
//
// showSpeakView makes, on its first call, the dialog over the application window and the
// recogniser wrapper, then asks the wrapper to listen for 10 seconds. The dialog appears only
// when the kit reports the beginning of speech (a kit that refuses to listen shows nothing):
//   listening     MicAnimationView (picture "micro_phone", a 12-bar gauge at (61.5, 54) of
//                 33 x 52, colour (0.2, 0.2, 0.2)); the title (default "请说出要查询的股票名称");
//                 buttons "取消" and "说完了"
//   recognising   "正在识别" with a spinning indicator; button "取消" (end of speech, or "说完了")
//   cannot recognise  the error's message as title, the picture "alert_icon"; buttons "取消" and
//                 "请再说一遍" (listens again)
// "取消" hides the dialog at once and cancels (the kit's cancellation report then changes
// nothing); the final text goes to the delegate and hides the dialog (a final text that trimming
// left empty only hides it). An error after "取消" only clears the cancel mark; any other error
// shows the cannot-recognise state and goes to the delegate's failure. Each showSpeakView starts
// with the cancel mark cleared: a cancelled recognition the kit ended without an error must not
// swallow the next recognition's error.
//
// Gauge: on each volume report while the listening view shows, v = level + 0.25 (single
// precision); when v lies strictly within 0.01 of the previous value, 0.1 is added; v becomes
// the previous value (one for the whole process, 0.3 at start) and the gauge's value.
//
// SpeakDialogView: the modal dialog: a dimming cover over the window holding a white rounded
// panel with a title, a custom view and a row of buttons. Shown with animation it fades in when
// it comes up (a dialog already up takes its new content at once); it closes at once. Main
// thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MicAnimationView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "XunFeiVoiceRecognizer.h"

namespace yrk {

class SpeakDialogView : public ui::View {
  FND_CLASS(SpeakDialogView)

 public:
  explicit SpeakDialogView(const gfx::Rect& frame = {});
  // No title, no custom view, no buttons.
  void reset();
  void setTitle(const std::string& title);
  void setContainerView(ui::ViewPtr view);
  void setButtonTitles(std::vector<std::string> titles, std::function<void(size_t index)> onTap);
  // Shows (or updates) the dialog in `host`.
  void show(const std::shared_ptr<ui::View>& host, bool animated);
  void close(bool animated);
  bool isShown() const { return superview() != nullptr && !isHidden(); }

  std::string title() const { return titleLabel_->text(); }
  const ui::ViewPtr& containerView() const { return container_; }
  std::vector<std::string> buttonTitles() const;
  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> panel_;
  std::shared_ptr<ui::Label> titleLabel_;
  ui::ViewPtr container_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
  std::function<void(size_t)> onTap_;
};

// Both optional: an empty slot is "not answered".
struct SpeakViewObjectDelegate {
  std::function<void(const std::string& text)> speakViewSuccessWithResult;
  std::function<void(const std::string& message)> speakViewFailureWithResult;
};

class SpeakViewObject : public std::enable_shared_from_this<SpeakViewObject> {
 public:
  static constexpr const char* kDefaultTitle = "请说出要查询的股票名称";
  static constexpr const char* kRecognising = "正在识别";
  static constexpr const char* kCancel = "取消";
  static constexpr const char* kDone = "说完了";
  static constexpr const char* kAgain = "请再说一遍";
  static constexpr double kListenSeconds = 10;

  static std::shared_ptr<SpeakViewObject> create() { return std::shared_ptr<SpeakViewObject>(new SpeakViewObject()); }
  ~SpeakViewObject();

  void showSpeakView();
  void hideSpeakView();

  const std::string& titleString() const { return titleString_; }
  void setTitleString(std::string title) { titleString_ = std::move(title); }
  std::shared_ptr<SpeakViewObjectDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<SpeakViewObjectDelegate>& delegate) { delegate_ = delegate; }
  const std::shared_ptr<SpeakDialogView>& speakView() const { return speakView_; }
  XunFeiVoiceRecognizer* voiceRecognizer() const { return voiceRecognizer_.get(); }
  bool isCancel() const { return isCancel_; }

  // ---- what the dialog's buttons and the wrapper's events do
  void cancelPressed();
  void donePressed();
  void showListening();
  void showRecognising();
  void showCannotRecognise(const std::string& message);
  void volumeChanged(int level);
  void resultArrived(const std::string& text);
  void errorArrived(const fnd::Value& error);

  // The gauge's previous value, shared by every front (tests put it back).
  static float& previousGaugeValue();

 private:
  SpeakViewObject();
  void present();

  std::unique_ptr<XunFeiVoiceRecognizer> voiceRecognizer_;
  std::shared_ptr<XunFeiVoiceRecognizerDelegate> recognizerDelegate_;
  std::weak_ptr<SpeakViewObjectDelegate> delegate_;
  std::string titleString_ = kDefaultTitle;
  std::shared_ptr<SpeakDialogView> speakView_;
  bool isCancel_ = false;
};

}  // namespace yrk
