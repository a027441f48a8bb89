/*
 * Builds a page of competition toggles from the game model and keeps the pending choice nowhere
 * but in those toggles. Each change, by a single toggle or by one of the three control buttons,
 * ends in a fresh count that goes from selectedSet through matchCount to the text below the card.
 * Only onSubmit writes to the model; onCancel just dismisses. The model has to be set before the
 * view loads, because loadUIData reads the names once.
 */
#include "YRKLTLcLotteryFilterViewController.h"

#include "Foundation/Text.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Label.h"
#include "YRKLTUIUtil.h"

namespace yrk {

// Rounds up to full rows of three: 4 names give (4 - 1) / 3 + 1 = 2 rows, so 2 * 52 + 68 + 15 =
// 187. Zero is handled apart because n - 1 would wrap around in size_t.
double YRKLTLcLotteryFilterViewController::contentHeight(size_t n) {
  return n == 0 ? 135 : static_cast<double>((n - 1) / 3 + 1) * 52 + 68 + 15;
}

void YRKLTLcLotteryFilterViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  setTitle("赛事筛选");
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::fromRGB(250, 244, 232));
  const double W = root.bounds().width(), H = root.bounds().height();
  // The button handlers hold the page weakly; a strong pointer would let the page's own buttons
  // keep it alive.
  std::weak_ptr<YRKLTLcLotteryFilterViewController> weak = sharedAs<YRKLTLcLotteryFilterViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->onCancel();
      },
      "取消"));
  navigationItem().setRightBarButtonItem(YRKLTUIUtil::createNavDoneButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->onSubmit();
  }));
  // A view dropped on a memory warning is built again here: the old toggles went with it.
  buttons_.clear();
  // Without a model the list is empty, so the loop below, which uses gameModel_ unchecked, never
  // runs.
  const std::vector<std::string> names = gameModel_ ? gameModel_->competitionOrder() : std::vector<std::string>{};
  const double content = contentHeight(names.size());
  // Leaves room for the count below: the scroll view ends at H - 50 at most, and the text runs
  // from H - 35 to H - 5.
  double scrollHeight = H - 55;
  auto scroll = std::make_shared<ui::ScrollView>(gfx::Rect{5, 5, W - 10, scrollHeight});
  if (content > scrollHeight) {
    scroll->setContentSize({W - 10, content});
  } else {
    // A short list shrinks the scroll view to its content, so the count, placed from scrollHeight,
    // moves up with it.
    scrollHeight = content;
    scroll->setFrame({5, 5, W - 10, content});
  }
  root.addSubview(scroll);
  auto card = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, W - 10, std::max(content, scrollHeight)});
  card->setBackgroundColor(gfx::Color::white());
  card->layer()->setCornerRadius(4);
  card->setUserInteractionEnabled(true);
  scroll->addSubview(card);
  card->layer()->addSublayer(YRKLTUIUtil::createTextLayerWithFrame({15, 5, 60, 20}, "赛事选择", 13, gfx::Color::fromRGB(68, 67, 69)));
  const char* controls[] = {"全选", "反选", "全清"};
  for (int i = 0; i < 3; ++i) {
    YRKLTUIUtil::ButtonLook look;
    look.title = controls[i];
    look.titleColor = gfx::Color::fromRGB(104, 63, 9);
    look.font = gfx::Font::systemFont(15);
    look.backColor = gfx::Color::fromRGB(250, 236, 206);
    look.tag = i;
    auto b = YRKLTUIUtil::createButton({15.0 + 105 * i, 30, 70, 30}, [weak, i](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->tapControlButton(i);
    }, look);
    b->setTitleColor(gfx::Color::fromRGB(255, 68, 25), ui::ControlState::Highlighted);
    b->layer()->setCornerRadius(3);
    card->addSubview(b);
  }
  card->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, 68, W - 10, 1}, gfx::Color::fromRGB(224, 187, 137)));
  double x = 15, y = 83;
  for (size_t i = 0; i < names.size(); ++i) {
    auto b = std::make_shared<YRKLTSportsLotteryFilterButton>(gfx::Rect{x, y, 70, 37});
    b->build();
    b->setTag(static_cast<int64_t>(100 + i));
    b->setKey("competitionName");
    b->setValue(names[i]);
    b->textLabel()->setText(names[i]);
    b->setNormalColor(gfx::Color::fromRGB(103, 63, 10));
    b->setSelectedColor(gfx::Color::white());
    b->setNormalBgColor(gfx::Color::fromRGB(252, 246, 232));
    b->setSelectedBgColor(gfx::Color::fromRGB(226, 8, 7));
    b->setSelected(gameModel_->filterSet().count(names[i]) > 0);
    // Set after the selection, so the initial state can't call back into a page that is still
    // being built.
    b->setDelegate(sharedAs<YRKLTLcLotteryFilterViewController>());
    card->addSubview(b);
    buttons_.push_back(b);
    x += 105;
    // The columns start at x 15, 120 and 225; after the third, x goes back and y drops by 52,
    // which leaves 15 points below a 37-point button.
    if ((i + 1) % 3 == 0) {
      x = 15;
      y += 52;
    }
  }
  countTextLayer_ = YRKLTUIUtil::createTextLayerWithFrame({W / 2 - 30, scrollHeight + 20, 60, 30}, 16, gfx::Color::fromRGB(162, 110, 46));
  countTextLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  root.layer()->addSublayer(countTextLayer_);
  // The count reads buttons_, so it can only be set once all the toggles exist.
  if (countTextLayer_) countTextLayer_->setString(fnd::format("共%d场", static_cast<int64_t>(matchCount())));
}

void YRKLTLcLotteryFilterViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  // The game model stays: the view is built again from it, and "确定" still hands it the choice.
  countTextLayer_.reset();
}

std::set<std::string> YRKLTLcLotteryFilterViewController::selectedSet() const {
  std::set<std::string> out;
  for (const auto& b : buttons_)
    if (b->isSelected()) out.insert(b->value().stringValue());
  return out;
}

size_t YRKLTLcLotteryFilterViewController::matchCount() const {
  return gameModel_ ? gameModel_->matchCountInOrigList(selectedSet()) : 0;
}

void YRKLTLcLotteryFilterViewController::filterButtonFilterWithKey(YRKLTSportsLotteryFilterButton&, const std::string&,
                                                                   const fnd::Value&) {
  // The changed key and value aren't needed, as the whole set is read again. The layer is null
  // after a memory warning.
  if (countTextLayer_) countTextLayer_->setString(fnd::format("共%d场", static_cast<int64_t>(matchCount())));
}

void YRKLTLcLotteryFilterViewController::tapControlButton(int64_t tag) {
  // Any tag other than 0 or 1 clears. The count is refreshed once after the loop, when every
  // toggle has its final state.
  for (const auto& b : buttons_) b->setSelected(tag == 0 ? true : tag == 1 ? !b->isSelected() : false);
  if (countTextLayer_) countTextLayer_->setString(fnd::format("共%d场", static_cast<int64_t>(matchCount())));
}

void YRKLTLcLotteryFilterViewController::onSubmit() {
  if (gameModel_) gameModel_->setFilterSet(selectedSet());
  YRKLTUIUtil::dismissModalViewController(*this);
}

void YRKLTLcLotteryFilterViewController::onCancel() { YRKLTUIUtil::dismissModalViewController(*this); }

}  // namespace yrk
