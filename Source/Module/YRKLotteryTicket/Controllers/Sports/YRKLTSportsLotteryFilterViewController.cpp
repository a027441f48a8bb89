/*
 * Shows a filter model's sections as cards of two-state buttons and gives the confirmed selection
 * to the list page. The model holds the selection, and buttons_[s][i] stands for button i of its
 * section s. A tap goes from the button through setSelected() into the model and then renews the
 * count. A control button goes the other way: the model changes first and showButtons() copies it
 * to the buttons, with syncing_ keeping those changes from being written back. The list is held
 * weakly, read when the page loads and addressed again on "确定".
 */
#include "YRKLTSportsLotteryFilterViewController.h"

#include <cmath>

#include "UIKit/BarButtonItem.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryFilterViewController_detail {

constexpr gfx::Color kBrown = gfx::Color::fromRGB(104, 63, 9);

// A ground picture stretched over its middle, its rounded corners kept.
gfx::Image stretchable(const std::string& name) {
  const gfx::Image image =
      YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(name, YRKLTSportsLotteryImageCache::imagesFolder());
  // A null picture goes back as it is: its size of 0 would give negative insets below.
  if (image.isNull()) return image;
  const gfx::Size size = image.size();
  // Leaves one pixel to stretch each way. For a width of 30, x is floor(14.5) = 14 and the right
  // inset 30 - 14 - 1 = 15, so 14 + 1 + 15 makes up the whole width.
  const double x = std::floor((size.width - 1) / 2), y = std::floor((size.height - 1) / 2);
  return image.stretchable(gfx::EdgeInsets{y, x, size.height - y - 1, size.width - x - 1});
}

}  // namespace YRKLTSportsLotteryFilterViewController_detail

namespace LTSF = YRKLTSportsLotteryFilterViewController_detail;

// ---------------------------------------------------------------- the button

YRKLTSportsLotteryFilterButton::YRKLTSportsLotteryFilterButton(const gfx::Rect& frame) : ui::Control(frame) {}

// Kept out of the constructor because sharedAs() needs the object to be owned by a shared_ptr
// already. To be called once, right after make_shared: a second call would add another picture,
// label and tap target, and two targets would switch the state twice per tap.
void YRKLTSportsLotteryFilterButton::build() {
  bgImageView_ = std::make_shared<ui::ImageView>(bounds());
  // The picture covers the whole button, so it must let touches through to the control; the same
  // goes for the label.
  bgImageView_->setUserInteractionEnabled(false);
  bgImageView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  addSubview(bgImageView_);
  textLabel_ = YRKLTUIUtil::createLabelWithFrame(bounds(), "", std::nullopt, gfx::Font::systemFont(14));
  textLabel_->setUserInteractionEnabled(false);
  addSubview(textLabel_);
  std::weak_ptr<YRKLTSportsLotteryFilterButton> weak = sharedAs<YRKLTSportsLotteryFilterButton>();
  addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->onTap();
      },
      ui::ControlEvents::TouchUpInside);
  setNeedsLayout();
}

void YRKLTSportsLotteryFilterButton::setSelected(bool on) {
  // No change, no notice: the delegate hears of real changes, and showButtons() can run over all
  // the buttons at little cost.
  if (on == isSelected()) return;
  ui::Control::setSelected(on);
  // Told after the base has taken the new state, because the page reads button.isSelected() in
  // this call.
  if (auto d = delegate_.lock()) d->filterButtonFilterWithKey(*this, key_, value_);
  setNeedsLayout();
}

// The whole look is worked out here from the state, so whatever changes it has to ask for a
// layout. The picture setters and setSelected() do so; the colour setters do not, and a new colour
// shows at the next layout.
void YRKLTSportsLotteryFilterButton::layoutSubviews() {
  ui::Control::layoutSubviews();
  const bool on = isSelected();
  setBackgroundColor(on ? selectedBg_ : normalBg_);
  if (const gfx::Image& ground = on ? selectedBgImg_ : normalBgImg_; bgImageView_ && !ground.isNull())
    bgImageView_->setImage(ground);
  if (textLabel_) textLabel_->setTextColor(on ? selectedColor_ : normalColor_);
  layer()->setBorderWidth(on ? 1 : 0);
  layer()->setBorderColor(selectedColor_);
}

void YRKLTSportsLotteryFilterButton::onTap() {
  // Has to come before filterButtonDidTap: the change reaches the model inside this call, and the
  // count read afterwards already includes it.
  setSelected(!isSelected());
  if (auto d = delegate_.lock()) d->filterButtonDidTap(*this, key_, value_);
}

// ---------------------------------------------------------------- the page

std::vector<YRKLTSportsListPtr> YRKLTSportsLotteryFilterViewController::filterData(
    const std::vector<YRKLTSportsListPtr>& lists, const YRKLTSportsMatchListModel::Commands& commands) {
  return YRKLTSportsMatchListModel::filterData(lists, commands);
}

void YRKLTSportsLotteryFilterViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  // If the list is gone, the model is built on no days and no earlier selection, and the page
  // still loads.
  auto list = controller_.lock();
  model_ = std::make_unique<YRKLTSportsFilterModel>(
      gameTypeId_, list ? list->model().originDatas() : std::vector<YRKLTSportsListPtr>(),
      list ? list->model().commands() : std::nullopt);
  std::weak_ptr<YRKLTSportsLotteryFilterViewController> weak = sharedAs<YRKLTSportsLotteryFilterViewController>();
  setTitle("赛事筛选");
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->dismissPage();
      },
      "取消"));
  navigationItem().setRightBarButtonItem(YRKLTUIUtil::createNavDoneButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->changeSportsData();
  }));
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::fromRGB(242, 236, 224));
  const double W = root.bounds().width(), H = root.bounds().height();
  auto ground = std::make_shared<ui::ImageView>(root.bounds());
  ground->setImage(LTSF::stretchable("mainbg@2x.png"));
  ground->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(ground);
  // Ends 40 above the bottom, the height of the strip with the count.
  auto scroll = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, W, H - 40});
  scroll->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(scroll);
  double y = 10;
  const auto& sections = model_->sections();
  for (size_t s = 0; s < sections.size(); ++s) {
    const auto& section = sections[s];
    // The card's height comes from the model while the buttons are placed by the numbers further
    // down, so a change to that grid has to be made in sectionHeight() too.
    const double h = YRKLTSportsFilterModel::sectionHeight(section.buttons.size());
    auto card = YRKLTUIUtil::createImageView({5, y, W - 10, h}, LTSF::stretchable("sportslotterycellbg@2x.png"));
    card->setUserInteractionEnabled(true);
    scroll->addSubview(card);
    card->layer()->addSublayer(YRKLTUIUtil::createTextLayerWithFrame({10, 5, 75, 20}, section.title, 14, LTSF::kBrown));
    const std::pair<const char*, YRKLTSportsFilterModel::Control> controls[] = {
        {"全 选", YRKLTSportsFilterModel::Control::SelectAll},
        {"反 选", YRKLTSportsFilterModel::Control::Invert},
        {"全 清", YRKLTSportsFilterModel::Control::Clear}};
    for (int i = 0; i < 3; ++i) {
      YRKLTUIUtil::ButtonLook look;
      look.title = controls[i].first;
      look.font = gfx::Font::boldSystemFont(14);
      look.titleColor = LTSF::kBrown;
      look.bgImage = LTSF::stretchable("filter_control_bg@2x.png");
      // 0-2 for the handicaps' controls, 3-5 for the leagues', whichever sections are built.
      look.tag = (section.key == YRKLTSportsFilterModel::kConcedeKey ? 0 : 3) + i;
      // The block outlives the `controls` array of this pass, so it takes the control, like the
      // section's index, by value.
      const auto what = controls[i].second;
      auto b = YRKLTUIUtil::createButton(
          {15.0 + 100 * i, 30, 75, 30},
          [weak, s, what](ui::Control&, const ui::Event*) {
            if (auto self = weak.lock()) self->tapControlButton(s, what);
          },
          look);
      b->setTitleColor(gfx::Color::fromRGB(255, 68, 25), ui::ControlState::Highlighted);
      card->addSubview(b);
    }
    card->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(232, 220, 200), {0, 65, W - 10, 1}));
    std::vector<std::shared_ptr<YRKLTSportsLotteryFilterButton>> row;
    for (size_t i = 0; i < section.buttons.size(); ++i) {
      // Three to a row, 100 apart across and 45 down. Button 4 is in column 4 % 3 = 1 and row 4 /
      // 3 = 1, so it stands at x = 115, y = 76 + 45 = 121.
      const double bx = 15 + 100.0 * static_cast<double>(i % 3), by = 76 + 45.0 * static_cast<double>(i / 3);
      auto button = std::make_shared<YRKLTSportsLotteryFilterButton>(gfx::Rect{bx, by, 75, 35});
      button->build();
      button->setKey(section.key);
      button->setValue(section.buttons[i].value);
      // Handicaps count from 100 and leagues from 200, so the third league button has tag 202
      // whether or not a handicap section comes before it.
      button->setTag((s == 0 && section.key == YRKLTSportsFilterModel::kConcedeKey ? 100 : 200) + static_cast<int64_t>(i));
      button->textLabel()->setText(section.buttons[i].text);
      button->setNormalColor(gfx::Color::fromRGB(103, 63, 10));
      button->setSelectedColor(gfx::Color::white());
      button->setNormalBgImg(LTSF::stretchable("filter_normal@2x.png"));
      button->setSelectedBgImg(LTSF::stretchable("filter_selected1@2x.png"));
      // The button keeps its delegate weakly, so the page owning its buttons makes no cycle.
      button->setDelegate(sharedAs<YRKLTSportsLotteryFilterViewController>());
      card->addSubview(button);
      row.push_back(button);
    }
    // Rows and buttons are added in the model's order. The index pair is what links a button to
    // its entry, so skipping one here would shift those after it.
    buttons_.push_back(std::move(row));
    y += h + 10;
  }
  // `y` already includes the gap after the last card: with cards of 120 and 200 it runs 10, 140,
  // 350, which leaves 10 free at the end.
  scroll->setContentSize({W, y});
  // The count under the sections, kept at the bottom as the view takes its height under the bar.
  auto foot = std::make_shared<ui::View>(gfx::Rect{0, H - 40, W, 40});
  foot->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  root.addSubview(foot);
  resultLayer_ = YRKLTUIUtil::createTextLayerWithFrame({(W - 200) / 2, 5, 200, 30}, "", 17,
                                                       gfx::Color::fromRGB(179, 129, 60));
  resultLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  foot->layer()->addSublayer(resultLayer_);
  // Comes last, as it needs both the buttons and the count's layer. The buttons were built
  // unselected and take the model's selection here.
  showButtons();
}

void YRKLTSportsLotteryFilterViewController::showButtons() {
  // Each setSelected() that changes a button calls back into this page at once. While the flag is
  // up filterButtonFilterWithKey() ignores those calls, as the model already has the state being
  // shown.
  syncing_ = true;
  const auto& sections = model_->sections();
  for (size_t s = 0; s < buttons_.size() && s < sections.size(); ++s)
    for (size_t i = 0; i < buttons_[s].size() && i < sections[s].buttons.size(); ++i)
      buttons_[s][i]->setSelected(sections[s].buttons[i].selected);
  // Lowered as soon as the loop is done; left up, later taps would change the buttons but not the
  // model.
  syncing_ = false;
  if (resultLayer_) resultLayer_->setString(model_->resultText());
}

void YRKLTSportsLotteryFilterViewController::filterButtonFilterWithKey(YRKLTSportsLotteryFilterButton& button,
                                                                       const std::string&, const fnd::Value&) {
  if (syncing_) return;
  // The button is found by its address, not by key and value, so the result is exactly the pair of
  // indexes the model wants.
  for (size_t s = 0; s < buttons_.size(); ++s)
    for (size_t i = 0; i < buttons_[s].size(); ++i)
      if (buttons_[s][i].get() == &button) model_->setSelected(s, i, button.isSelected());
}

void YRKLTSportsLotteryFilterViewController::filterButtonDidTap(YRKLTSportsLotteryFilterButton&, const std::string&,
                                                                const fnd::Value&) {
  // The button has set its own look and the model already has the change, so just the count is
  // left to renew.
  if (resultLayer_) resultLayer_->setString(model_->resultText());
}

void YRKLTSportsLotteryFilterViewController::tapControlButton(size_t section, YRKLTSportsFilterModel::Control what) {
  // The index was captured when the page was built, so it is checked against the sections the
  // model has now.
  if (section >= model_->sections().size()) return;
  // One call may change many buttons, so the model does the work first and showButtons() then
  // brings buttons and count into line.
  model_->control(section, what);
  showButtons();
}

void YRKLTSportsLotteryFilterViewController::changeSportsData() {
  if (auto list = controller_.lock()) {
    // An empty result from confirm() leaves the list as it is. The page closes in each case, also
    // when the list no longer exists.
    if (auto confirmed = model_->confirm()) list->setFilteredDatas(confirmed->currentDatas, confirmed->commands);
  }
  dismissPage();
}

void YRKLTSportsLotteryFilterViewController::dismissPage() {
  // Both navigation buttons end here, "确定" after its hand-over and "取消" directly, so closing by
  // itself changes nothing in the list's selection.
  YRKLTSportsLotteryBaseViewController::dismissPresentedPage(*this);
}

}  // namespace yrk
