/*
 * Runs a speech recognition session behind one dialog whose content is replaced at each stage. The
 * first showSpeakView builds the dialog and the recogniser; each call starts a recording, and the
 * recogniser's callbacks then switch the dialog between listening, recognising and error content.
 * Each stage resets the dialog, fills in title, container and buttons, and presents it on the app
 * window. Cancelling sets a flag that the error path consumes, so the error that follows is not
 * reported. The callbacks hold weak pointers, so the SpeakViewObject must be owned by a shared_ptr
 * for them to reach it.
 */
#include "SpeakViewObject.h"

#include "ShellArtwork.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Layer.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace SpeakViewObject_detail {

constexpr double kPanelWidth = 270;
constexpr double kTitleHeight = 44;
constexpr double kButtonHeight = 44;
constexpr double kFadeSeconds = 0.25;

// The frame matters beyond the picture itself: the dialog keeps a container's size and derives its
// own height from it.
std::shared_ptr<ui::ImageView> picture(const char* name) {
  auto image = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 142, 112});
  image->setImage(ShellArtwork::image(name));
  return image;
}

}  // namespace SpeakViewObject_detail

namespace SVD = SpeakViewObject_detail;

// ---- the dialog ----

SpeakDialogView::SpeakDialogView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color{0, 0, 0, 0.4});
  setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  panel_ = std::make_shared<ui::View>();
  panel_->setBackgroundColor(gfx::Color::fromRGB(248, 248, 248));
  panel_->layer()->setCornerRadius(7);
  panel_->setClipsToBounds(true);
  addSubview(panel_);
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(gfx::Font::boldSystemFont(16));
  titleLabel_->setTextAlignment(gfx::TextAlignment::Center);
  titleLabel_->setTextColor(gfx::Color::fromRGB(51, 51, 51));
  titleLabel_->setNumberOfLines(2);
  panel_->addSubview(titleLabel_);
}

// Dropping the tap callback along with the buttons keeps an old stage's handler from answering for
// the next stage.
void SpeakDialogView::reset() {
  titleLabel_->setText("");
  if (container_) container_->removeFromSuperview();
  container_.reset();
  for (const auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();
  onTap_ = {};
  setNeedsLayout();
}

void SpeakDialogView::setTitle(const std::string& title) {
  titleLabel_->setText(title);
  setNeedsLayout();
}

void SpeakDialogView::setContainerView(ui::ViewPtr view) {
  if (container_) container_->removeFromSuperview();
  container_ = std::move(view);
  if (container_) panel_->addSubview(container_);
  setNeedsLayout();
}

// Replaces the whole button row. The callback receives the position in titles, so the order of the
// titles fixes the meaning of each index.
void SpeakDialogView::setButtonTitles(std::vector<std::string> titles, std::function<void(size_t)> onTap) {
  for (const auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();
  onTap_ = std::move(onTap);
  // The dialog owns the buttons through its panel, so a strong capture in their handlers would
  // form a cycle and keep it alive.
  std::weak_ptr<SpeakDialogView> weak = sharedAs<SpeakDialogView>();
  for (size_t i = 0; i < titles.size(); ++i) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setTitle(titles[i]);
    button->setTitleColor(gfx::Color::fromRGB(0, 122, 255));
    // No button of the dialog is drawn highlighted.
    button->setTitleColor(gfx::Color::fromRGB(0, 122, 255), ui::ControlState::Highlighted);
    button->titleLabel()->setFont(gfx::Font::systemFont(16));
    button->layer()->setBorderWidth(0.5);
    button->layer()->setBorderColor(gfx::Color::fromRGB(219, 219, 219));
    button->addTarget(
        [weak, i](ui::Control&, const ui::Event*) {
          auto self = weak.lock();
          if (self && self->onTap_) {
            // The handler may replace onTap_ while it runs: Done leads to showRecognising, whose
            // reset clears it. Calling a copy keeps the running function and its captures alive
            // until it returns.
            auto tap = self->onTap_;
            tap(i);
          }
        },
        ui::ControlEvents::TouchUpInside);
    panel_->addSubview(button);
    buttons_.push_back(button);
  }
  setNeedsLayout();
}

std::vector<std::string> SpeakDialogView::buttonTitles() const {
  std::vector<std::string> out;
  for (const auto& b : buttons_) out.push_back(b->currentTitle());
  return out;
}

void SpeakDialogView::layoutSubviews() {
  ui::View::layoutSubviews();
  const gfx::Rect b = bounds();
  const double containerHeight = container_ ? container_->frame().height() : 0;
  // The panel grows with its content: a 128-point container with buttons gives 44 + 128 + 10 + 44
  // = 226. The 10 is the gap below the container.
  const double height = SVD::kTitleHeight + containerHeight + 10 + (buttons_.empty() ? 0 : SVD::kButtonHeight);
  panel_->setFrame({(b.width() - SVD::kPanelWidth) / 2, (b.height() - height) / 2, SVD::kPanelWidth, height});
  titleLabel_->setFrame({10, 0, SVD::kPanelWidth - 20, SVD::kTitleHeight});
  if (container_) {
    gfx::Rect f = container_->frame();
    container_->setFrame({(SVD::kPanelWidth - f.width()) / 2, SVD::kTitleHeight, f.width(), f.height()});
  }
  // Buttons share the panel width equally, 135 each for two; the empty case avoids a division by
  // zero.
  const double w = buttons_.empty() ? 0 : SVD::kPanelWidth / double(buttons_.size());
  for (size_t i = 0; i < buttons_.size(); ++i)
    buttons_[i]->setFrame({w * double(i), height - SVD::kButtonHeight, w, SVD::kButtonHeight});
}

void SpeakDialogView::show(const std::shared_ptr<ui::View>& host, bool animated) {
  // Must be read before the code below attaches and unhides the view, or a new appearance could
  // not be told from a change of content.
  const bool appearing = !isShown();
  // A null host leaves the dialog under its present parent, if it has one.
  if (host && superview() != host) {
    removeFromSuperview();
    setFrame(host->bounds());
    host->addSubview(sharedAs<ui::View>());
  }
  if (auto parent = superview()) parent->bringSubviewToFront(this);
  setHidden(false);
  setNeedsLayout();
  layoutIfNeeded();
  // A dialog that comes up fades in; one already up changes its content in place.
  if (!appearing || !animated || !superview()) return;
  setAlpha(0);
  std::weak_ptr<SpeakDialogView> weak = sharedAs<SpeakDialogView>();
  ui::View::animate(SVD::kFadeSeconds, [weak] {
    if (auto self = weak.lock()) self->setAlpha(1);
  });
}

// Closes at once whatever the argument. The object itself stays usable, and a later show attaches
// it again.
void SpeakDialogView::close(bool) {
  setHidden(true);
  removeFromSuperview();
}

// ---- the front ----

float& SpeakViewObject::previousGaugeValue() {
  // One value for all instances, kept between sessions, so the first level of a new recording is
  // compared with the last level of the one before.
  static float previous = 0.3f;
  return previous;
}

SpeakViewObject::SpeakViewObject() = default;

SpeakViewObject::~SpeakViewObject() {
  // The host view also owns the dialog while it is up, so releasing the pointer alone would leave
  // it on screen.
  if (speakView_) speakView_->close(false);
}

// Puts nothing on screen itself: the dialog appears when beginOfSpeech arrives. Later calls reuse
// the dialog, the delegate and the recogniser and only start a new recording.
void SpeakViewObject::showSpeakView() {
  if (!speakView_) {
    auto window = YRKProjectContext::sharedInstance().appWindow();
    speakView_ = std::make_shared<SpeakDialogView>(window ? window->bounds() : gfx::Rect{0, 0, 320, 480});
    recognizerDelegate_ = std::make_shared<XunFeiVoiceRecognizerDelegate>();
    // This object owns the delegate that stores these callbacks, so strong captures would keep
    // both alive.
    std::weak_ptr<SpeakViewObject> weak = weak_from_this();
    recognizerDelegate_->beginOfSpeech = [weak](XunFeiVoiceRecognizer&) {
      if (auto self = weak.lock()) self->showListening();
    };
    recognizerDelegate_->endOfSpeech = [weak](XunFeiVoiceRecognizer&) {
      if (auto self = weak.lock()) self->showRecognising();
    };
    recognizerDelegate_->cancel = [weak](XunFeiVoiceRecognizer&) {
      if (auto self = weak.lock()) self->hideSpeakView();
    };
    recognizerDelegate_->onResults = [weak](XunFeiVoiceRecognizer&, const std::string& text) {
      if (auto self = weak.lock()) self->resultArrived(text);
    };
    recognizerDelegate_->onError = [weak](XunFeiVoiceRecognizer&, const fnd::Value& error) {
      if (auto self = weak.lock()) self->errorArrived(error);
    };
    recognizerDelegate_->onVolumeChanged = [weak](XunFeiVoiceRecognizer&, int level) {
      if (auto self = weak.lock()) self->volumeChanged(level);
    };
    voiceRecognizer_ = std::make_unique<XunFeiVoiceRecognizer>(recognizerDelegate_);
  }
  // Clears a cancellation left over from the previous session, which would otherwise swallow this
  // session's first error.
  isCancel_ = false;
  voiceRecognizer_->startRecordWithTimeInterval(kListenSeconds);
}

void SpeakViewObject::hideSpeakView() {
  if (speakView_) speakView_->close(false);
}

void SpeakViewObject::present() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  speakView_->show(window, true);
}

void SpeakViewObject::showListening() {
  if (!speakView_) return;
  speakView_->reset();
  auto mic = std::make_shared<MicAnimationView>(gfx::Rect{0, 0, 128, 128});
  mic->setBackgroundColor(gfx::Color::clear());
  mic->setImgV(SVD::picture("micro_phone"));
  auto gauge = std::make_shared<CMBarGaugeView>(gfx::Rect{0, 0, 33, 52});
  // Placed in the coordinates of the 128-point microphone view: the 33 by 52 gauge covers x 45 to
  // 78 and y 28 to 80.
  gauge->setCenter({61.5, 54});
  gauge->setNumBars(12);
  // With the effect off, unlit bars get alpha 0 and are skipped, so the picture shows through
  // them.
  gauge->setLitEffect(false);
  const gfx::Color ink{0.2, 0.2, 0.2, 1};
  gauge->setNormalBarColor(ink);
  gauge->setWarningBarColor(ink);
  gauge->setDangerBarColor(ink);
  gauge->setBackgroundColor(gfx::Color::clear());
  gauge->setOuterBorderColor(gfx::Color::clear());
  gauge->setInnerBorderColor(gfx::Color::clear());
  // Lights 2 of the 12 bars (2.4 rounded) until the first volume report arrives.
  gauge->setValue(0.2);
  mic->setAnimationBarV(gauge);
  speakView_->setContainerView(mic);
  speakView_->setTitle(titleString_);
  std::weak_ptr<SpeakViewObject> weak = weak_from_this();
  speakView_->setButtonTitles({kCancel, kDone}, [weak](size_t index) {
    auto self = weak.lock();
    if (!self) return;
    index == 0 ? self->cancelPressed() : self->donePressed();
  });
  present();
}

void SpeakViewObject::showRecognising() {
  if (!speakView_) return;
  speakView_->reset();
  speakView_->setTitle(kRecognising);
  auto holder = std::make_shared<ui::View>(gfx::Rect{0, 0, 128, 128});
  // Grey rather than the default white: the panel is light, and a white spinner would not show.
  auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
  spinner->setCenter({64, 64});
  spinner->startAnimating();
  holder->addSubview(spinner);
  speakView_->setContainerView(holder);
  std::weak_ptr<SpeakViewObject> weak = weak_from_this();
  speakView_->setButtonTitles({kCancel}, [weak](size_t) {
    if (auto self = weak.lock()) self->cancelPressed();
  });
  present();
}

// Again starts a new recording but leaves this content up until speech begins and showListening
// replaces it.
void SpeakViewObject::showCannotRecognise(const std::string& message) {
  if (!speakView_) return;
  speakView_->reset();
  speakView_->setTitle(message);
  speakView_->setContainerView(SVD::picture("alert_icon"));
  std::weak_ptr<SpeakViewObject> weak = weak_from_this();
  speakView_->setButtonTitles({kCancel, kAgain}, [weak](size_t index) {
    auto self = weak.lock();
    if (!self) return;
    index == 0 ? self->cancelPressed() : self->showSpeakView();
  });
  present();
}

void SpeakViewObject::cancelPressed() {
  // Set before cancelRecord so that an error reported during that call is already recognised as a
  // cancellation.
  isCancel_ = true;
  hideSpeakView();
  if (voiceRecognizer_) voiceRecognizer_->cancelRecord();
}

void SpeakViewObject::donePressed() {
  // The dialog changes before the recogniser is told to finish; in the other order, a result
  // delivered within that call would close the dialog and this line would bring it back.
  showRecognising();
  if (voiceRecognizer_) voiceRecognizer_->finishRecord();
}

void SpeakViewObject::volumeChanged(int level) {
  if (!speakView_) return;
  // The container's type tells the stage: only the listening content holds a MicAnimationView, so
  // a level arriving during recognising or after an error is dropped.
  auto mic = std::dynamic_pointer_cast<MicAnimationView>(speakView_->containerView());
  if (!mic) return;
  float& previous = previousGaugeValue();
  float v = float(level) + 0.25f;
  // Keeps the gauge moving while the level is steady. With level 0 and a previous value of 0.3 the
  // gauge gets 0.25; the next 0 repeats that and is raised to 0.35, and the one after gets 0.25
  // again, so it alternates between 3 and 4 of 12 bars.
  if (v > previous - 0.01f && v < previous + 0.01f) v += 0.1f;
  previous = v;
  mic->changeGaugeValue(v);
}

void SpeakViewObject::resultArrived(const std::string& text) {
  // The final text ends the recognition even when trimming left nothing of it: the recognising
  // dialog has no other way to close. Only a text goes to the page.
  if (!text.empty()) {
    if (auto d = delegate(); d && d->speakViewSuccessWithResult) d->speakViewSuccessWithResult(text);
  }
  hideSpeakView();
}

void SpeakViewObject::errorArrived(const fnd::Value& error) {
  std::string message;
  // Takes the value of the first key only; anything but a non-empty dictionary leaves the message
  // empty.
  if (error.isDictionary() && error.count() > 0) message = error.get(error.keys().front()).stringValue();
  // The flag covers one error: it is cleared here, and neither the dialog nor the delegate hears
  // of the cancelled session.
  if (isCancel_) {
    isCancel_ = false;
    return;
  }
  showCannotRecognise(message);
  if (auto d = delegate(); d && d->speakViewFailureWithResult) d->speakViewFailureWithResult(message);
}

}  // namespace yrk
