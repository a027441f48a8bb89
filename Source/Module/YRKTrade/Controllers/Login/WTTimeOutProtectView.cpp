/*
 * Lets the user pick how long the trade login is kept alive, in minutes or in days, and stores the
 * choice as minutes text under kTradeProtectTimeKey. The constructor builds the controls and ends
 * with initData, which reads the stored text and picks the mode. A tap on a check box or a move of
 * the slider then passes through updateValue, which refreshes protectTime_ and the value label.
 * Nothing is written until buttonAction runs. The "多日" box is the only record of the mode, so it
 * must be set before updateValue converts the slider's value.
 */
#include "WTTimeOutProtectView.h"

#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "TradeArtwork.h"
#include "WTUIUtil.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace wt_time_out_protect_detail {

constexpr gfx::Color kSliderColor = gfx::Color::fromRGB(248, 127, 80);
constexpr gfx::Color kTrackColor = gfx::Color::fromRGB(181, 181, 181);
constexpr gfx::Color kDarkText = gfx::Color::fromRGB(51, 51, 51);  // 0.2 grey
constexpr gfx::Color kGreyText = gfx::Color::fromRGB(154, 154, 154);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color color,
                                 gfx::TextAlignment alignment) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), color, text, alignment);
}

// The boxes report to the panel that owns them.
class Boxes : public CheckBoxViewDelegate {
 public:
  // The raw pointer cannot dangle while the panel holds this object in boxes_. Code that keeps the
  // object beyond the panel would break that.
  explicit Boxes(WTTimeOutProtectView* panel) : panel_(panel) {}
  void checkBoxViewClickCheckBox(CheckBoxView& view, bool selected) override {
    panel_->checkBoxViewClickCheckBox(view, selected);
  }

 private:
  WTTimeOutProtectView* panel_;
};

}  // namespace wt_time_out_protect_detail

namespace tp = wt_time_out_protect_detail;

WTTimeOutProtectView::WTTimeOutProtectView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  // The controls below are laid out in the box's own coordinates. On a frame 320 wide the box is
  // 302 wide, so the second check box starts at 302 / 2 + 30 = 181.
  auto box = std::make_shared<ui::View>(gfx::Rect{9, 70, frame.width() - 18, 220});
  box->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  box->layer()->setCornerRadius(10);
  box->layer()->setBorderWidth(1);
  box->layer()->setBorderColor(gfx::Color::white());
  box->setIdentifier("ProtectPanelBox");
  const double w = box->bounds().width();
  box->addSubview(tp::label({0, 8, w, 28}, "保持在线", 17, tp::kGreyText, gfx::TextAlignment::Center));
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 42, w, 1});
  line->setBackgroundColor(gfx::Color::darkGray());
  box->addSubview(line);

  // The panel cannot hand out a shared pointer to itself inside its own constructor, so this
  // separate object serves as the delegate of both boxes.
  boxes_ = std::make_shared<tp::Boxes>(this);
  const gfx::Image off = TradeArtwork::image("holdManyDays_unselected.png");
  const gfx::Image on = TradeArtwork::image("holdManyDays_selected.png");
  chkTodayButton_ = std::make_shared<CheckBoxView>(gfx::Rect{30, 52, 90, 26});
  chkManyDaysButton_ = std::make_shared<CheckBoxView>(gfx::Rect{w / 2 + 30, 52, 90, 26});
  for (const auto& [b, text] : {std::pair{chkTodayButton_, "当日"}, std::pair{chkManyDaysButton_, "多日"}}) {
    b->setcheckBoxBtnNormalImageSelectedImage(off, on);
    b->setCheckBoxText(text);
    b->setDelegate(boxes_);
    box->addSubview(b);
  }
  box->addSubview(tp::label({10, 84, w - 20, 20}, "退回后台或锁屏，重新回到软件，为您自动登录交易", 12, tp::kDarkText,
                            gfx::TextAlignment::Center));
  miniValueLabel_ = tp::label({8, 112, 32, 30}, "5", 14, tp::kDarkText, gfx::TextAlignment::Center);
  maxValueLabel_ = tp::label({w - 40, 112, 32, 30}, "180", 14, tp::kDarkText, gfx::TextAlignment::Center);
  // Runs from 42 to w - 42, which leaves 2 points to the minimum label (ends at 40) and to the
  // maximum label (starts at w - 40).
  protectSlider_ = std::make_shared<ui::Slider>(gfx::Rect{42, 112, w - 84, 30});
  protectSlider_->setMinimumValue(5);
  protectSlider_->setMaximumValue(180);
  protectSlider_->setMinimumTrackTintColor(tp::kSliderColor);
  protectSlider_->setMaximumTrackTintColor(tp::kTrackColor);
  protectSlider_->setIdentifier("ProtectSlider");
  protectSlider_->addTarget([this](ui::Control&, const ui::Event*) { updateValue(); }, ui::ControlEvents::ValueChanged);
  for (const auto& v : {miniValueLabel_, maxValueLabel_}) box->addSubview(v);
  box->addSubview(protectSlider_);
  // Right-aligned and ending at w / 2 + 10, 4 points before the unit label, so the number stays
  // next to its unit whatever its digit count.
  protectLabel_ = tp::label({0, 144, w / 2 + 10, 26}, "", 17, tp::kDarkText, gfx::TextAlignment::Right);
  unitLabel_ = tp::label({w / 2 + 14, 144, 60, 26}, "分钟", 15, tp::kDarkText, gfx::TextAlignment::Left);
  box->addSubview(protectLabel_);
  box->addSubview(unitLabel_);
  okButton_ = WTUIUtil::createButtonText({15, 176, w - 30, 34}, "确定");
  okButton_->setIdentifier("ProtectConfirm");
  okButton_->addTarget([this](ui::Control&, const ui::Event*) { buttonAction(); }, ui::ControlEvents::TouchUpInside);
  box->addSubview(okButton_);
  addSubview(box);
  // Must stay last: it writes to both boxes, the slider and all the value labels, and it replaces
  // the 5 to 180 range and texts set above when the stored time is in days.
  initData();
}

WTTimeOutProtectView::~WTTimeOutProtectView() = default;

// Switches everything that depends on the mode except the slider's value and the value label.
// Callers set the value afterwards, because it has to be judged against the new range: 3 days set
// under the minutes range would fall below its minimum of 5.
void WTTimeOutProtectView::setMinutesMode(bool minutes) {
  chkTodayButton_->setSelected(minutes);
  chkManyDaysButton_->setSelected(!minutes);
  chkTodayButton_->setCheckBoxTextColor(minutes ? gfx::Color::black() : gfx::Color::gray());
  chkManyDaysButton_->setCheckBoxTextColor(minutes ? gfx::Color::gray() : gfx::Color::black());
  miniValueLabel_->setText(minutes ? "5" : "1");
  maxValueLabel_->setText(minutes ? "180" : "365");
  unitLabel_->setText(minutes ? "分钟" : "天");
  protectSlider_->setMinimumValue(minutes ? 5 : 1);
  protectSlider_->setMaximumValue(minutes ? 180 : 365);
}

void WTTimeOutProtectView::initData() {
  const auto stored = fnd::UserDefaults::standard().stringForKey(kTradeProtectTimeKey);
  protectTime_ = stored ? static_cast<float>(fnd::text::doubleValue(*stored)) : 180.0f;
  // The stored text carries no unit, so its size tells the mode. Minutes mode stores at most 180
  // and days mode at least 1 × 1440, so the two cannot overlap. The test is strict: "180" stays in
  // minutes, while "4320" opens as 3 days.
  const bool days = protectTime_ > 180;
  // From here protectTime_ holds days, not minutes, until updateValue next runs: "4320" leaves 3
  // in it.
  if (days) protectTime_ /= 1440;
  setMinutesMode(!days);
  protectSlider_->setValue(protectTime_);
  protectLabel_->setText(fnd::format("%.f", static_cast<double>(protectTime_)));
}

// Tapping the box that is already on also flips the mode: "当日" then reports false, so days mode
// starts at 3. setMinutesMode sets both boxes again, so exactly one is on afterwards.
void WTTimeOutProtectView::checkBoxViewClickCheckBox(CheckBoxView& box, bool selected) {
  // The tapped box has toggled itself; the other takes the opposite state.
  const bool today = &box == chkTodayButton_.get() ? selected : !selected;
  setMinutesMode(today);
  protectSlider_->setValue(today ? 180 : 3);
  // Brings protectTime_ and the label in line with the new slider position: 180 in minutes mode, 3
  // × 24 × 60 = 4320 in days mode.
  updateValue();
}

void WTTimeOutProtectView::updateValue() {
  const double value = protectSlider_->value();
  // protectTime_ is in minutes in both modes, while the label keeps the unit on screen: 7 days
  // shows "7" and gives 10080.
  protectTime_ = static_cast<float>(isDaysMode() ? value * 24 * 60 : value);
  protectLabel_->setText(fnd::format("%.f", value));
}

void WTTimeOutProtectView::buttonAction() {
  auto d = delegate();
  // Without a delegate nothing is stored either, not just nothing dismissed.
  if (!d) return;
  // Needed even if the slider was not touched: after initData in days mode protectTime_ is still a
  // count of days, and without this step "3" would be stored instead of "4320".
  updateValue();
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(fnd::format("%.f", static_cast<double>(protectTime_)), kTradeProtectTimeKey);
  defaults.synchronize();
  d->dismissProtectView();
}

}  // namespace yrk
