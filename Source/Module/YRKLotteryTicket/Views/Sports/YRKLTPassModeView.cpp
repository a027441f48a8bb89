/*
 * Builds the pass-mode sheet and keeps track of the chosen modes. make creates the object and then
 * runs build, which asks LotteryPassMode what is on offer, lays out one toggle button per mode and
 * wraps them in a scrolling container. buttons_ pairs each mode with its button;
 * toggleButtonDidSelect uses it to find the tapped mode, updates passModes_ and passes the list on
 * to the delegate.
 */
#include "YRKLTPassModeView.h"

#include <algorithm>
#include <cmath>

#include "UIKit/ImageView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Screen.h"
#include "YRKLTSmallControls.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {

namespace YRKLTPassModeView_detail {

gfx::Image picture(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("TogetherToBuy"));
}

}  // namespace YRKLTPassModeView_detail

namespace LPMV = YRKLTPassModeView_detail;

YRKLTPassModeView::YRKLTPassModeView(const std::vector<LotteryPassModePtr>& selected, uint64_t gameCount,
                                     uint64_t markCount, const std::vector<int64_t>& types, double maxHeight)
    : initial_(selected), gameCount_(gameCount), markCount_(markCount), types_(types), maxHeight_(maxHeight) {}

// The constructor merely stores its arguments; a sheet created without make has no buttons and a
// null contentView().
std::shared_ptr<YRKLTPassModeView> YRKLTPassModeView::make(const std::vector<LotteryPassModePtr>& selected,
                                                           uint64_t gameCount, uint64_t markCount,
                                                           const std::vector<int64_t>& types, double maxHeight) {
  auto sheet = std::make_shared<YRKLTPassModeView>(selected, gameCount, markCount, types, maxHeight);
  sheet->build();
  return sheet;
}

// The page's view can keep the buttons alive longer than the sheet, so they are detached to stop a
// later tap from reaching a destroyed delegate.
YRKLTPassModeView::~YRKLTPassModeView() {
  for (auto& [mode, button] : buttons_) button->setDelegate(nullptr);
}

std::vector<LotteryPassModePtr> YRKLTPassModeView::passModesWithCount(uint64_t count, uint64_t danCount,
                                                                      const std::vector<int64_t>& types) {
  auto modes = LotteryPassMode::passModesMergeWithCount(count, danCount, types);
  std::vector<LotteryPassModePtr> out = modes.freedom;
  out.insert(out.end(), modes.combine.begin(), modes.combine.end());
  return out;
}

void YRKLTPassModeView::build() {
  // With no matches the modes given as selected are dropped as well: passModes() stays empty and
  // contentHeight() 0.
  if (gameCount_ == 0) return;
  const auto offered = LotteryPassMode::passModesMergeWithCount(gameCount_, markCount_, types_);
  // Four buttons, three gaps and two margins of 10 fill the S - 10 wide sheet: for S = 320, w is
  // 65 and 4 × 65 + 50 = 310.
  const double S = ui::Screen::main().bounds().width(), w = (S - 60) / 4;
  // The height stays 0 until both grids are laid out and the total is known.
  auto scroll = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, S - 10, 0});
  const auto self = std::static_pointer_cast<ToggleButtonDelegate>(sharedAs<YRKLTPassModeView>());
  YRKLTToggleButton::Look look;
  look.textFont = gfx::Font::systemFont(14);
  look.normalColor = gfx::Color::white();
  look.selectedColor = gfx::Color::fromRGB(252, 228, 42);
  look.selectedBgImage = LPMV::picture("TogetherToBuy_screening.png").stretchableWithLeftCap(10, 33);
  look.disabledImage = YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryResizeImageWithName("cathectic_normal@2x.png");
  // Captured by reference: each grid call starts where the one before ended.
  double y = 10;
  const auto grid = [&](const std::vector<LotteryPassModePtr>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& mode = list[i];
      // i / 4 is an integer division and gives the row. For S = 320, button 5 is in column 1 of
      // row 1, at x 85 and 40 below the grid's start.
      const gfx::Rect frame{10 + static_cast<double>(i % 4) * (w + 10), y + 40 * static_cast<double>(i / 4), w, 30};
      auto button = std::make_shared<YRKLTToggleButton>(frame, self, look);
      button->layer()->setCornerRadius(3);
      button->layer()->setMasksToBounds(true);
      button->textLabel()->setText(mode->name());
      button->setTag(static_cast<int64_t>(mode->passModeTag()));
      button->setUserInfo(fnd::Value(static_cast<int64_t>(mode->passModeTag())));
      // Matching uses isEqual, so the caller's modes may be other objects than the offered ones.
      // Walking the offered modes drops selected ones no longer on offer and lists a repeated one
      // once.
      const bool chosen = std::any_of(initial_.begin(), initial_.end(),
                                      [&](const LotteryPassModePtr& m) { return m && m->isEqual(*mode); });
      if (chosen) {
        button->setSelected(true);
        passModes_.push_back(mode);
      }
      scroll->addSubview(button);
      buttons_.emplace_back(mode, button);
    }
    // A started row counts in full: five modes add 80, an empty list adds nothing.
    y += 40 * std::ceil(static_cast<double>(list.size()) / 4);
  };
  grid(offered.freedom);
  if (!offered.combine.empty()) {
    y += 11;
    grid(offered.combine);
  }
  contentHeight_ = y;
  const double H = y;
  // Seven free and six combined modes give H = 10 + 80 + 11 + 80 = 181. With a limit of 150 the
  // sheet is 150 high and scrolls over 181, but the container still starts at y -181.
  const double height = maxHeight_ > 0 && maxHeight_ < H ? maxHeight_ : H;
  auto container = std::make_shared<ui::View>(gfx::Rect{5, -H, S - 10, height});
  auto background = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, S - 10, height});
  background->setImage(LPMV::picture("TogetherToBuy_popup.png").stretchableWithLeftCap(15, 19));
  background->setUserInteractionEnabled(true);
  scroll->setFrame({0, 0, S - 10, height - 2});
  scroll->setContentSize({S - 10, H});
  background->addSubview(scroll);
  container->addSubview(background);
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{45, height - 1, 12, 11});
  arrow->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName("passmode_arrow2.png"));
  container->addSubview(arrow);
  // Grows the container so that the arrow, which reaches down to height + 10, lies inside its
  // bounds.
  container->setFrame({5, -H, S - 10, height + 11});
  contentView_ = container;
}

std::vector<LotteryPassModePtr> YRKLTPassModeView::selectedPassModes() const {
  // Sorts a copy, so passModes_ keeps the order of choosing.
  auto out = passModes_;
  std::stable_sort(out.begin(), out.end(),
                   [](const LotteryPassModePtr& a, const LotteryPassModePtr& b) { return a->passModeTag() < b->passModeTag(); });
  return out;
}

std::shared_ptr<YRKLTToggleButton> YRKLTPassModeView::buttonNamed(const std::string& name) const {
  for (const auto& [mode, button] : buttons_)
    if (mode->name() == name) return button;
  return nullptr;
}

void YRKLTPassModeView::toggleButtonDidSelect(ToggleButton& button, bool selected, const fnd::Value&) {
  LotteryPassModePtr mode;
  // The callback hands over just the button, so its mode is looked up by address; a button that is
  // not on this sheet changes nothing.
  for (const auto& [m, b] : buttons_)
    if (b.get() == &button) mode = m;
  if (!mode) return;
  button.setSelected(selected);
  if (selected) {
    // Appended without a check for duplicates: the list holds a mode once as long as selecting and
    // deselecting alternate for its button.
    passModes_.push_back(mode);
  } else {
    std::erase_if(passModes_, [&](const LotteryPassModePtr& m) { return m->isEqual(*mode); });
  }
  // The delegate gets a reference to the live list, in order of choosing; it has to copy the list
  // to keep this state past the next tap.
  if (auto d = delegate_.lock()) d->passModeViewDidChangePassMode(*this, passModes_);
}

}  // namespace yrk
