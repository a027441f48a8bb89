/*
 * Builds a page of league toggles over a list model and edits a private set of chosen names until
 * the user confirms. Loading copies the model's leagues and current choice, lays out the buttons
 * and then paints them. Each tap changes the set and repaints everything from it, so the set alone
 * decides how the buttons and the count look. Confirming hands the set to the model and closes;
 * cancelling only closes, which leaves the model's filter as it was.
 */
#include "YRKLTGameLiveFilterViewController.h"

#include "Foundation/Text.h"
#include "UIKit/ScrollView.h"
#include "YRKLTUIUtil.h"

namespace yrk {

void YRKLTGameLiveFilterViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  setTitle("赛事筛选");
  // The page owns the buttons through its views, so handlers holding it strongly would form a
  // cycle and keep it alive.
  std::weak_ptr<YRKLTGameLiveFilterViewController> weak = sharedAs<YRKLTGameLiveFilterViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [weak](ui::Control&, const ui::Event*) { if (auto s = weak.lock()) s->cancel(); }, "取消"));
  navigationItem().setRightBarButtonItem(YRKLTUIUtil::createNavDoneButtonWithTarget(
      [weak](ui::Control&, const ui::Event*) { if (auto s = weak.lock()) s->done(); }));
  view()->setBackgroundColor(gfx::Color::fromRGB(255, 246, 232));
  // Without a model both stay empty: no league buttons appear and the count reads 0.
  if (gameModel_) {
    leagues_ = gameModel_->competitionsInOrder();
    chosen_ = gameModel_->selectedCompetition();
  }
  const double W = view()->bounds().width(), H = view()->bounds().height();
  const double content = contentHeight(leagues_.size());
  const double room = H - 20 - 49 - 44;
  // Capping the height at room makes a long list scroll and keeps the count label below it on the
  // page: its bottom edge is at most 5 + (H - 113) + 40 = H - 68.
  auto scroll = std::make_shared<ui::ScrollView>(gfx::Rect{5, 5, W - 10, std::min(room, content)});
  scroll->setContentSize({W - 10, content});
  view()->addSubview(scroll);
  auto card = std::make_shared<ui::View>(gfx::Rect{0, 0, W - 10, content});
  card->setBackgroundColor(gfx::Color(1, 1, 1));
  card->layer()->setCornerRadius(4);
  scroll->addSubview(card);
  auto title = std::make_shared<ui::Label>(gfx::Rect{15, 5, 60, 20});
  title->setText("赛事选择");
  title->setFont(gfx::Font::systemFont(13));
  title->setTextColor(gfx::Color::fromRGB(68, 67, 69));
  card->addSubview(title);
  const char* controls[] = {"全选", "反选", "全清"};
  for (int i = 0; i < 3; ++i) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame({15 + 105.0 * i, 30, 70, 30});
    b->setTag(i);
    b->setTitle(controls[i]);
    b->setTitleColor(gfx::Color::fromRGB(104, 63, 9));
    b->setTitleColor(gfx::Color::fromRGB(255, 68, 25), ui::ControlState::Highlighted);
    b->setBackgroundColor(gfx::Color::fromRGB(250, 236, 210));
    b->layer()->setCornerRadius(4);
    // The index doubles as the mode of selectAll, so the order of the titles must match its modes.
    b->addTarget([weak, i](ui::Control&, const ui::Event*) { if (auto s = weak.lock()) s->selectAll(i); },
                 ui::ControlEvents::TouchUpInside);
    card->addSubview(b);
  }
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 68, W - 10, 1});
  line->setBackgroundColor(gfx::Color::fromRGB(241, 227, 201));
  card->addSubview(line);
  for (size_t i = 0; i < leagues_.size(); ++i) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame(buttonFrame(i));
    b->setTitle(leagues_[i]);
    b->setTag(100 + static_cast<int64_t>(i));
    b->layer()->setCornerRadius(4);
    b->layer()->setBorderWidth(1);
    b->layer()->setBorderColor(gfx::Color::fromRGB(230, 200, 160));
    b->addTarget([weak, i](ui::Control&, const ui::Event*) { if (auto s = weak.lock()) s->toggle(i); },
                 ui::ControlEvents::TouchUpInside);
    card->addSubview(b);
    // Index i means the same league in buttons_ and leagues_; refresh relies on this.
    buttons_.push_back(b);
  }
  countLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, scroll->frame().maxY() + 20, W, 20});
  countLabel_->setFont(gfx::Font::systemFont(16));
  countLabel_->setTextColor(gfx::Color::fromRGB(162, 110, 46));
  countLabel_->setTextAlignment(gfx::TextAlignment::Center);
  view()->addSubview(countLabel_);
  // Comes last because it paints the buttons and label made above.
  refresh();
}

void YRKLTGameLiveFilterViewController::refresh() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const bool on = chosen_.count(leagues_[i]) > 0;
    buttons_[i]->setSelected(on);
    buttons_[i]->setBackgroundColor(on ? gfx::Color::fromRGB(226, 62, 28) : gfx::Color(1, 1, 1));
    buttons_[i]->setTitleColor(on ? gfx::Color(1, 1, 1) : gfx::Color::fromRGB(103, 63, 10));
  }
  if (countLabel_)
    countLabel_->setText(fnd::format("共%d场", static_cast<int>(gameModel_ ? gameModel_->matchCountInOrigList(chosen_) : 0)));
}

// Builds a new set while still reading the old one. With leagues A, B, C and A chosen, mode 1
// gives B and C; modes other than 0 and 1 give an empty set.
void YRKLTGameLiveFilterViewController::selectAll(int mode) {
  std::set<std::string> next;
  for (const auto& l : leagues_)
    if (mode == 0 || (mode == 1 && !chosen_.count(l))) next.insert(l);
  chosen_ = next;
  refresh();
}

void YRKLTGameLiveFilterViewController::toggle(size_t i) {
  if (i >= leagues_.size()) return;
  // erase returns how many names it removed, so 0 means the league was not chosen and gets added.
  if (!chosen_.erase(leagues_[i])) chosen_.insert(leagues_[i]);
  refresh();
}

void YRKLTGameLiveFilterViewController::done() {
  if (gameModel_) gameModel_->setFilter(chosen_);
  cancel();
}

void YRKLTGameLiveFilterViewController::cancel() {
  // When the page sits in a navigation controller, that container is asked for its presenter;
  // otherwise the page itself is. With no presenter nothing happens.
  auto host = navigationController() ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                     : std::static_pointer_cast<ui::ViewController>(shared_from_this());
  if (auto presenter = host->presentingViewController()) presenter->dismissViewController(true);
}

}  // namespace yrk
