/*
 * Runs the chat input bar: a text field that rides on the keyboard and a voice button whose
 * recognised text is added to the field. Keyboard notifications drive the bar's position and tell
 * the host through callbacks how far to move. voiceClick swaps the keyboard for a dialog while the
 * recogniser listens, and cancelSpeechRecognizer ends that session and brings the keyboard back.
 * voiceShow_, keyboardOurs_ and isCanceled_ tie the two paths together, so the order in which they
 * are set matters.
 */
#include "DodEdarInputAccessoryView.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

namespace dod_edar_input_accessory_view_detail {

using Self = DodEdarInputAccessoryView;

// Splits 0xRRGGBB into its bytes: 0xff454f gives 255, 69, 79.
gfx::Color hex(uint32_t rgb) { return gfx::Color::fromRGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

}  // namespace dod_edar_input_accessory_view_detail

namespace diad = dod_edar_input_accessory_view_detail;

// The way to make a bar. build and addNotify take shared references to the bar, which a
// constructor cannot do, so they run once the shared pointer exists. build goes first, because one
// observer is bound to the text field it creates.
std::shared_ptr<DodEdarInputAccessoryView> DodEdarInputAccessoryView::AccessoryViewWithSubmit(Submit submit) {
  auto bar = std::make_shared<DodEdarInputAccessoryView>();
  bar->submit_ = std::move(submit);
  bar->build();
  bar->addNotify();
  return bar;
}

DodEdarInputAccessoryView::~DodEdarInputAccessoryView() {
  // Removal goes by the plain pointer, as no shared reference can be taken in a destructor.
  removeNotify();
  if (recognizer_) recognizer_->cancelRecord();
}

double DodEdarInputAccessoryView::screenHeight() const { return ui::Screen::main().bounds().height(); }
double DodEdarInputAccessoryView::screenWidth() const { return ui::Screen::main().bounds().width(); }

void DodEdarInputAccessoryView::build() {
  const double W = screenWidth();
  // Starts with its top on the screen's lower edge, so it is out of sight until setDecrementY or
  // the keyboard lifts it.
  setFrame({0, screenHeight(), W, kHeight});
  setBackgroundColor(diad::hex(0xf4f4f6));
  setIdentifier("dodedar-input");

  voiceBtn_ = std::make_shared<ui::Button>(gfx::Rect{10, 10, 66, 30});
  voiceBtn_->setIdentifier("dodedar-input-voice");
  voiceBtn_->setBackgroundColor(gfx::Color::white());
  voiceBtn_->layer()->setBorderWidth(1);
  voiceBtn_->layer()->setBorderColor(diad::hex(0xff454f));
  voiceBtn_->layer()->setCornerRadius(5);
  voiceBtn_->setTitle("语音发言");
  voiceBtn_->setTitleColor(diad::hex(0xff454f));
  voiceBtn_->titleLabel()->setFont(gfx::Font::systemFont(15));
  voiceBtn_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  std::weak_ptr<DodEdarInputAccessoryView> weak = sharedAs<DodEdarInputAccessoryView>();
  voiceBtn_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->voiceClick();
  }, ui::ControlEvents::TouchUpInside);
  addSubview(voiceBtn_);

  // Starts 81 from the left, 5 past the voice button's end at 76, and leaves 10 on the right: on a
  // 375-point screen it is 284 wide and the field inside is 264.
  auto box = std::make_shared<ui::View>(gfx::Rect{81, 5, W - 81 - 10, kHeight - 10});
  box->setBackgroundColor(gfx::Color::white());
  box->layer()->setBorderWidth(1);
  box->layer()->setBorderColor(diad::hex(0xdddddf));
  box->layer()->setCornerRadius(5);
  box->setClipsToBounds(true);
  box->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  addSubview(box);

  const gfx::Rect field{10, 7.5, box->bounds().width() - 20, box->bounds().height() - 15};
  // Has the same frame as the text field and is added before it, so it shows through the field's
  // clear background.
  placeholder_ = std::make_shared<ui::Label>(field);
  placeholder_->setText(placeholderText_);
  placeholder_->setFont(gfx::Font::systemFont(16));
  placeholder_->setTextAlignment(gfx::TextAlignment::Left);
  placeholder_->setTextColor(gfx::Color::fromRGB(204, 204, 204));
  placeholder_->setBackgroundColor(gfx::Color::clear());
  placeholder_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  box->addSubview(placeholder_);

  textView_ = std::make_shared<ui::TextField>(field);
  textView_->setIdentifier("dodedar-input-field");
  textView_->setBackgroundColor(gfx::Color::clear());
  textView_->setFont(gfx::Font::systemFont(16));
  textView_->setTextColor(gfx::Color::fromRGB(51, 51, 51));
  textView_->setReturnKeyType(ui::ReturnKeyType::Send);
  textView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  textView_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<DodEdarInputAccessoryView>()));
  // This event enforces the length limit; the placeholder follows the text-change notification set
  // up in addNotify.
  textView_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->textFieldDidChange();
  }, ui::ControlEvents::EditingChanged);
  box->addSubview(textView_);
}

void DodEdarInputAccessoryView::addNotify() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<DodEdarInputAccessoryView> weak = sharedAs<DodEdarInputAccessoryView>();
  center.addObserver(shared_from_this(), "UIKeyboardWillShowNotification", nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->keyboardWillShow(n);
  });
  center.addObserver(shared_from_this(), "UIKeyboardWillHideNotification", nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->keyboardWillHide(n);
  });
  // Bound to this bar's own field, so typing in other inputs does not touch the placeholder.
  center.addObserver(shared_from_this(), "UITextFieldTextDidChangeNotification", textView_,
                     [weak](const fnd::Notification&) {
                       if (auto self = weak.lock()) self->refreshPlaceholder();
                     });
}

void DodEdarInputAccessoryView::removeNotify() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

void DodEdarInputAccessoryView::setPlaceholderText(std::string text) {
  placeholderText_ = std::move(text);
  refreshPlaceholder();
}

void DodEdarInputAccessoryView::refreshPlaceholder() {
  // Hides the placeholder by emptying its text. Before build there is no label yet, and build then
  // takes the stored text.
  if (placeholder_) placeholder_->setText(textView_ && textView_->text().empty() ? placeholderText_ : "");
}

void DodEdarInputAccessoryView::setDecrementY(double value) {
  decrementY_ = value;
  gfx::Rect f = frame();
  // The value is the height of the bar's top above the screen's lower edge: 50 on a 667-point
  // screen gives y = 617, and 0 puts the bar out of sight. It is stored as well, since
  // keyboardWillHide brings the bar back to it.
  f.origin.y = screenHeight() - value;
  setFrame(f);
}

void DodEdarInputAccessoryView::becomeFirst() {
  if (textView_) textView_->becomeFirstResponder();
}

void DodEdarInputAccessoryView::resignFirst() {
  if (!textView_ || !textView_->isFirstResponder()) return;
  // Done before focus is given up: ending a voice session focuses the field again, and the steps
  // below have to come after that.
  maskViewHide();
  if (!voiceShow_) {
    textView_->resignFirstResponder();
    return;
  }
  // With voiceShow_ set, the field keeps its focus and the bar slides by itself: at height 667
  // with decrementY_ 0 it goes to y = 603.
  const double y = screenHeight() - 20 - 44 - decrementY_;
  std::weak_ptr<DodEdarInputAccessoryView> weak = sharedAs<DodEdarInputAccessoryView>();
  ui::View::animate(0.2, [weak, y] {
    if (auto self = weak.lock()) {
      gfx::Rect f = self->frame();
      f.origin.y = y;
      self->setFrame(f);
    }
  });
  voiceShow_ = false;
}

bool DodEdarInputAccessoryView::textFieldShouldReturn(ui::TextField& field) {
  // An empty field is not submitted, though the key press is still accepted. The bar does not
  // clear the text after sending; that is left to the callback.
  if (!field.text().empty() && submit_) submit_(*this);
  return true;
}

void DodEdarInputAccessoryView::textFieldDidChange() {
  const std::string text = textView_->text();
  // Counts UTF-16 units and not characters, so an emoji outside the basic plane uses up two. The
  // text is written back just when it is too long, which leaves normal typing alone.
  if (fnd::text::utf16Length(text) > kMaxLength) textView_->setText(fnd::text::utf16Substring(text, 0, kMaxLength));
}

void DodEdarInputAccessoryView::keyboardWillShow(const fnd::Notification& note) {
  if (!textView_ || !textView_->isFirstResponder()) return;  // another input's keyboard
  // Remembered because the field may have lost focus by the time the hide notification comes, so
  // focus could not tell whose keyboard is leaving.
  keyboardOurs_ = true;
  if (willShowAndHide_) willShowAndHide_(*this, true);
  // The keyboard is back, so listening no longer decides where the bar rests.
  voiceShow_ = false;
  const double w = screenWidth(), h = screenHeight();
  const gfx::Rect K = ui::rectFromValue(note.userInfo["UIKeyboardFrameEndUserInfoKey"]);
  const double duration = note.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue();
  const int64_t curve = note.userInfo["UIKeyboardAnimationCurveUserInfoKey"].intValue();
  rectKeyboard_ = {0, h - K.height(), w, K.height()};
  // Made at the first show and kept, with that keyboard's height. Later shows just make it visible
  // again through its alpha.
  if (!maskView_) {
    // Covers the page from the top to 10 points above the bar's raised place, so taps there close
    // the input and taps on the bar still reach it.
    maskView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, h - K.height() - kHeight - 10});
    maskView_->setIdentifier("dodedar-input-mask");
    maskView_->setBackgroundColor(gfx::Color::clear());
    std::weak_ptr<DodEdarInputAccessoryView> weak = sharedAs<DodEdarInputAccessoryView>();
    ui::addGestureRecognizer(*maskView_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
      if (auto self = weak.lock()) {
        self->resignFirst();
        // Needed beside resignFirst, which returns at once when the field has no focus, as it does
        // while listening.
        self->cancelSpeechRecognizer();
      }
    }));
    if (auto parent = superview()) {
      const auto subs = parent->subviews();
      if (subs.empty()) parent->addSubview(maskView_);
      else parent->insertSubviewBelowSubview(maskView_, subs.back().get());
    }
  }
  maskView_->setAlpha(1);
  // The bar's bottom edge meets the keyboard's top edge.
  const double y = K.y() - kHeight;
  std::weak_ptr<DodEdarInputAccessoryView> weak = sharedAs<DodEdarInputAccessoryView>();
  ui::View::animate(duration, [weak, y] {
    if (auto self = weak.lock()) {
      gfx::Rect f = self->frame();
      f.origin.y = y;
      self->setFrame(f);
    }
  });
  // The host gets the upward shift as a negative offset from the screen's lower edge: a bar raised
  // to y = 357 on a 667-point screen reports -310.
  if (showAndHideAnimation_) showAndHideAnimation_(*this, curve, true, y - h, duration);
}

void DodEdarInputAccessoryView::keyboardWillHide(const fnd::Notification& note) {
  // Hide notifications of another input's keyboard would otherwise pull this bar down.
  if (!keyboardOurs_) return;
  keyboardOurs_ = false;
  const double h = screenHeight();
  // Read before the animation, whose block changes the frame; the host is told this old distance,
  // h - f, as a positive number.
  const double f = frame().y();
  const gfx::Rect K = ui::rectFromValue(note.userInfo["UIKeyboardFrameEndUserInfoKey"]);
  const double duration = note.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue();
  const int64_t curve = note.userInfo["UIKeyboardAnimationCurveUserInfoKey"].intValue();
  // While listening the bar stays fully visible at the keyboard frame's top; otherwise it returns
  // to the height given by setDecrementY.
  const double y = K.y() - (voiceShow_ ? kHeight : decrementY_);
  std::weak_ptr<DodEdarInputAccessoryView> weak = sharedAs<DodEdarInputAccessoryView>();
  ui::View::animate(duration, [weak, y] {
    if (auto self = weak.lock()) {
      gfx::Rect r = self->frame();
      r.origin.y = y;
      self->setFrame(r);
    }
  });
  // Not reported during a voice session, so the host's content stays raised while the dialog is
  // up.
  if (showAndHideAnimation_ && !voiceShow_) showAndHideAnimation_(*this, curve, false, h - f, duration);
}

void DodEdarInputAccessoryView::maskViewHide() {
  if (willShowAndHide_) willShowAndHide_(*this, false);
  if (maskView_) maskView_->setAlpha(0);
  // Leaving the input by any path through here also ends a running voice session.
  cancelSpeechRecognizer();
}

// ---------------------------------------------------------------------------------- voice

void DodEdarInputAccessoryView::voiceClick() {
  // Starts one voice session: sound output off, flag reset, new recogniser, dialog up, keyboard
  // down, recording on. cancelSpeechRecognizer undoes it.
  if (recordOperation_) recordOperation_(kVoiceOperation);
  if (audioOutput_) audioOutput_(false);
  // Has to be reset before anything can fail, or cancelSpeechRecognizer would take the new session
  // for one already ended and return early.
  isCanceled_ = false;
  // Made once and reused by later sessions. Its callbacks hold the bar weakly, as the bar owns the
  // delegate.
  if (!recognizerDelegate_) {
    recognizerDelegate_ = std::make_shared<XunFeiVoiceRecognizerDelegate>();
    std::weak_ptr<DodEdarInputAccessoryView> weak = sharedAs<DodEdarInputAccessoryView>();
    recognizerDelegate_->onResults = [weak](XunFeiVoiceRecognizer&, const std::string& text) {
      if (auto self = weak.lock()) {
        self->appendRecognized(text);
        // The text is added at once, but the session ends on the next turn, because this code runs
        // inside the recogniser's own callback. A result with text therefore also closes the
        // dialog.
        fnd::DispatchQueue::mainQueue().async([weak] {
          if (auto s = weak.lock()) s->cancelSpeechRecognizer();
        });
      }
    };
    // Shared by cancel and error: both just end the session, and the error's value is not used.
    auto end = [weak](XunFeiVoiceRecognizer&) {
      if (auto self = weak.lock())
        fnd::DispatchQueue::mainQueue().async([weak] {
          if (auto s = weak.lock()) s->cancelSpeechRecognizer();
        });
    };
    recognizerDelegate_->cancel = end;
    recognizerDelegate_->onError = [end](XunFeiVoiceRecognizer& r, const fnd::Value&) { end(r); };
  }
  // An earlier recogniser that is still held is stopped before it is replaced and destroyed.
  if (recognizer_) recognizer_->cancelRecord();
  recognizer_ = std::make_unique<XunFeiVoiceRecognizer>(recognizerDelegate_);
  recognizer_->setUp();
  setSpeechParameters();
  showVoiceDialog();
  // Set before focus is given up, since keyboardWillHide reads it to keep the bar on screen and
  // the host's content in place.
  voiceShow_ = true;
  if (textView_->isFirstResponder()) textView_->resignFirstResponder();
  // When recording cannot start, the session ends right away: the dialog goes and the keyboard
  // returns.
  if (!recognizer_->startRecordWithTimeInterval(kVoiceSeconds)) cancelSpeechRecognizer();
}

void DodEdarInputAccessoryView::setSpeechParameters() {
  auto& kit = sdk::IFlySpeechRecognizer::sharedInstance();
  const std::pair<const char*, const char*> settings[] = {
      {"speech_timeout", "30000"}, {"vad_eos", "3000"},    {"vad_bos", "3000"},     {"net_timeout", "20000"},
      {"sample_rate", "16000"},    {"language", "zh_cn"},  {"accent", "mandarin"},  {"asr_ptt", "0"},
      {"audio_source", "1"},       {"result_type", "json"}};
  // The table lists key and then value, while setParameter takes the value first.
  for (const auto& [key, value] : settings) kit.setParameter(value, key);
}

void DodEdarInputAccessoryView::showVoiceDialog() {
  auto parent = superview();
  // Without a parent view there is nowhere to show the dialog, so it is skipped.
  if (!parent) return;
  if (!voiceDialog_) {
    voiceDialog_ = std::make_shared<ui::View>(gfx::Rect{0, 0, kDialogWidth, kDialogHeight});
    voiceDialog_->setIdentifier("dodedar-voice-dialog");
    voiceDialog_->setBackgroundColor(gfx::Color::fromRGB(40, 40, 44, 0.92));
    voiceDialog_->layer()->setCornerRadius(8);
    auto title = std::make_shared<ui::Label>(gfx::Rect{0, 40, kDialogWidth, 30});
    title->setText("请说话…");
    title->setTextColor(gfx::Color::white());
    title->setFont(gfx::Font::systemFont(17));
    title->setTextAlignment(gfx::TextAlignment::Center);
    title->setBackgroundColor(gfx::Color::clear());
    voiceDialog_->addSubview(title);
    auto cancel = std::make_shared<ui::Button>(gfx::Rect{0, kDialogHeight - 44, kDialogWidth, 44});
    cancel->setIdentifier("dodedar-voice-cancel");
    cancel->setTitle("取消");
    cancel->setTitleColor(gfx::Color::white());
    cancel->titleLabel()->setFont(gfx::Font::systemFont(16));
    // Weak, as the bar owns the dialog, the dialog its button and the button this callback.
    std::weak_ptr<DodEdarInputAccessoryView> weak = sharedAs<DodEdarInputAccessoryView>();
    cancel->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->cancelSpeechRecognizer();
    }, ui::ControlEvents::TouchUpInside);
    voiceDialog_->addSubview(cancel);
  }
  // Centred on the bar (it stays at the bottom while listening), lower in landscape.
  const bool landscape = screenWidth() > screenHeight();
  // In portrait the dialog's lower edge is 10 points above the bar at its resting place. In
  // landscape it sits 40 lower and overlaps the bar by 30.
  const double cx = screenWidth() / 2, cy = screenHeight() - kHeight - 10 - kDialogHeight / 2 + (landscape ? 40 : 0);
  voiceDialog_->setFrame({cx - kDialogWidth / 2, cy - kDialogHeight / 2, kDialogWidth, kDialogHeight});
  // Added again for each session, since ending one takes the dialog out; this also puts it on top
  // of its siblings.
  parent->addSubview(voiceDialog_);
}

void DodEdarInputAccessoryView::appendRecognized(const std::string& text) {
  if (text.empty()) return;
  // Adds to what was typed and does not replace it, so several spoken parts and typed text can be
  // combined. The placeholder is refreshed directly and does not wait for a notification.
  textView_->setText(textView_->text() + text);
  refreshPlaceholder();
}

// Can be called repeatedly. Restoring the sound and removing the dialog happen on each call; the
// rest runs once per session, guarded by isCanceled_, because a result, an error, the button and
// the mask may all end the same session.
void DodEdarInputAccessoryView::cancelSpeechRecognizer() {
  if (audioOutput_) audioOutput_(true);
  if (voiceDialog_) voiceDialog_->removeFromSuperview();
  if (isCanceled_) return;
  isCanceled_ = true;
  // Brings the keyboard back, and keyboardWillShow then clears voiceShow_.
  textView_->becomeFirstResponder();
  if (recognizer_) {
    // Cleared before the cancel, so that stopping does not report back to this bar.
    recognizer_->setDelegate(nullptr);
    recognizer_->cancelRecord();
    // Dropped on the next turn: this may run inside the recogniser's own callback.
    std::shared_ptr<XunFeiVoiceRecognizer> gone(recognizer_.release());
    fnd::DispatchQueue::mainQueue().async([gone] {});
  }
}

}  // namespace yrk
