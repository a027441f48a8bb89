/*
 * Shows a paged list of shared lottery plans that can be filtered and sorted, where a row unfolds
 * to buy shares, and builds a page for one game and a search page on top of it. The filter, the
 * sort bar, a pull or loading more set the game, sort, page and isMore_ fields first and then send
 * the request that reads them. Replies are handed to the main queue, where updateListData replaces
 * or extends the list by isMore_. Plans and open flags are parallel arrays indexed by row. Rows
 * report taps with their index path, and the page checks it against those arrays before acting.
 */
#include "YRKLTTogetherToBuyViewController.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/AlertView.h"
#include "UIKit/Animation.h"
#include "UIKit/Application.h"
#include "UIKit/Window.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/Layer.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKAppContext.h"
#include "YRKLTCustomTextField.h"
#include "YRKLTHistoryResultView.h"
#include "YRKLTProgressView.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSharedState.h"
#include "YRKLTSolutionAgentViewController.h"
#include "YRKLTSolutionDetailViewController.h"
#include "YRKLTSolutionViews.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"
#include "YRKLTValueCounterArray.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTTogetherToBuyViewController_detail {

using gfx::Color;

// Seconds since 1970, one value for all pages of the process. It starts at 0, so the first hall
// page to appear makes a forced refresh.
std::atomic<double> lastForcedRefresh{0};

constexpr Color kRowGround = Color::fromRGB(207, 207, 207);
constexpr Color kLeftColumn = Color::fromRGB(248, 248, 248);
constexpr Color kSeparator = Color::fromRGB(229, 229, 229);
constexpr Color kCaption = Color::fromRGB(148, 148, 148);
constexpr Color kValue = Color::fromRGB(95, 95, 95);
constexpr Color kPackTitle = Color::fromRGB(125, 77, 1);
constexpr Color kChosenFilter = Color::fromRGB(252, 228, 42);

double screenWidth() { return ui::Screen::main().bounds().width(); }

// Looks the picture up in the TogetherToBuy folder through the shared image cache; the pop-up and
// the row both get their pictures here.
gfx::Image picture(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("TogetherToBuy"));
}

std::shared_ptr<ui::Label> createLabel(Color color, double size, gfx::TextAlignment alignment = gfx::TextAlignment::Center) {
  auto label = std::make_shared<ui::Label>();
  label->setBackgroundColor(Color::clear());
  label->setTextColor(color);
  label->setFont(gfx::Font::systemFont(size));
  label->setTextAlignment(alignment);
  return label;
}

// A plain coloured view without a frame. The row uses it for its grounds as well as for its
// separators and places them in layoutSubviews.
std::shared_ptr<ui::View> line(Color color = kSeparator) {
  auto v = std::make_shared<ui::View>();
  v->setBackgroundColor(color);
  return v;
}

// Gives button and queue closures a reference that does not keep the page alive. The page must
// already be held by a shared_ptr, so this cannot be called from a constructor.
template <class Page>
std::weak_ptr<Page> weakOf(Page& page) {
  return std::static_pointer_cast<Page>(page.shared_from_this());
}

}  // namespace YRKLTTogetherToBuyViewController_detail

namespace LTTB = YRKLTTogetherToBuyViewController_detail;

// ---------------------------------------------------------------- tables and rules

namespace YRKLTJointHall {

// Each entry holds the title, the game type id and the statistics id. The position is the filter
// index that YRKLTDataCenter keeps and that the pop-up uses for its buttons, so moving an entry
// changes what a kept index means.
const std::vector<FilterGame>& filterGames() {
  static const std::vector<FilterGame> games = {
      {"全部彩种", 0, 4209},   {"双色球", 2, 4210},     {"大乐透", 4, 4211},   {"福彩3D", 1, 4212},  {"胜负彩", 101, 4220},
      {"任选九", 102, 4221},   {"竞彩篮球", 130, 4218}, {"竞彩足球", 120, 4217}, {"北京单场", 110, 4219},
      {"排列3", 5, 4213},      {"排列5", 6, 4215},      {"七星彩", 7, 4216},   {"七乐彩", 3, 4214}};
  return games;
}

std::vector<std::string> filterTitles() {
  std::vector<std::string> out;
  for (const auto& g : filterGames()) out.push_back(g.title);
  return out;
}

// Turns a filter index into the game id the request sends: index 4 gives 101. Index 0 and anything
// out of range give 0, the id of the entry for all games. The limit 12 is the last index of the
// table and has to grow with it.
uint64_t getBuyFollowType(int64_t index) {
  return index >= 1 && index <= 12 ? filterGames()[static_cast<size_t>(index)].gameTypeId : 0;
}

// The ids recorded when the page of a single game opens; they differ from the ids in the filter
// table. An unlisted game gives 0, which the caller takes as nothing to record.
int64_t joinStatisticsId(uint64_t game) {
  switch (game) {
    case 1: return 4621;
    case 2: return 4619;
    case 3: return 4623;
    case 4: return 4620;
    case 5: return 4622;
    case 6: return 4624;
    case 7: return 4625;
    case 101: return 4629;
    case 102: return 4630;
    case 110: return 4628;
    case 120: return 4626;
    case 130: return 4627;
    default: return 0;
  }
}

// The position plus one is the sort column sent to the server, so the order here is part of the
// request.
const std::vector<std::string>& sortTitles() {
  static const std::vector<std::string> titles = {"完成度", "战绩", "金额", "人气"};
  return titles;
}

bool isRefusedGame(const std::string& gameTypeId) { return gameTypeId == "203" || gameTypeId == "206"; }

// Rounds a half upwards: 7 gives 3.5 + 0.5 = 4, 8 gives 4.5 cut to 4, 1 gives 1 and 0 stays 0.
uint64_t halfOf(uint64_t remainder) { return static_cast<uint64_t>(static_cast<double>(remainder) * 0.5 + 0.5); }

// Gives the number of shares, or nothing when the text cannot be bought as it stands. With 7 left,
// "7" and "007" give 7, while "0", "8", "" and "3a" give nothing.
std::optional<uint64_t> sharesToBuy(const std::string& text, uint64_t remainder) {
  // Digits only and at most 15 of them: the field takes nothing else, and a longer text is no
  // amount a plan can hold.
  if (text.empty() || text.size() > 15 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // Cannot throw: the check above leaves 1 to 15 digits, which fit in 64 bits.
  const uint64_t n = std::stoull(text);
  // With a remainder of 0 every number is refused here.
  if (n == 0 || n > remainder) return std::nullopt;
  return n;
}

std::string maxBuyToast(uint64_t remainder) { return "最大购买" + std::to_string(remainder) + "份"; }

}  // namespace YRKLTJointHall

namespace Hall = YRKLTJointHall;

// ---------------------------------------------------------------- the filter pop-up

YRKLTFilterView::YRKLTFilterView(const gfx::Rect& frame, std::vector<std::string> titles)
    : CMView(frame), titles_(std::move(titles)) {}

// Builds the buttons here and not in the constructor, because their closures need
// shared_from_this, which works only once the view has an owner.
void YRKLTFilterView::init() {
  CMView::init();
  setBackgroundColor(gfx::Color::clear());
  // Starts from the index kept by the data centre, so the pop-up opens with the last choice
  // marked.
  curSelectedIndex_ = YRKLTDataCenter::sharedInstance().gameIdInBuy();
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{12, 0, 16, 10});
  arrow->setImage(LTTB::picture("TogetherToBuy_popuparrow.png").stretchable({0, 2, 0, 2}));
  addSubview(arrow);
  auto panel = std::make_shared<ui::ImageView>(gfx::Rect{0, 9, bounds().width(), 189});
  panel->setImage(LTTB::picture("TogetherToBuy_popup.png").stretchable({9, 9, 9, 9}));
  addSubview(panel);
  std::weak_ptr<YRKLTFilterView> weak = std::static_pointer_cast<YRKLTFilterView>(shared_from_this());
  for (size_t i = 0; i < titles_.size(); ++i) {
    const int64_t index = static_cast<int64_t>(i);
    // Index 0 stands alone in the first row and the others follow in rows of three. Index 5 has (5
    // - 1) % 3 = 1 and (5 - 1) / 3 + 1 = 2, so it lies at x 12 + 106 = 118 and y 22 + 70 = 92.
    double x = 12, y = 22;
    if (index > 0) {
      x = 12 + 106 * static_cast<double>((index - 1) % 3);
      y = 22 + 35 * static_cast<double>((index - 1) / 3 + 1);
    }
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame({x, y, 70, 29});
    // The offset tag is how button() finds this button again from its index.
    b->setTag(kButtonTag + index);
    b->setTitle(titles_[i]);
    b->titleLabel()->setFont(gfx::Font::boldSystemFont(14));
    b->setBackgroundColor(gfx::Color::clear());
    b->setTitleColor(gfx::Color::white());
    // The chosen filter is the disabled button, so the disabled colour and background are the look
    // of the choice, and tapping it again sends nothing.
    b->setTitleColor(LTTB::kChosenFilter, ui::ControlState::Disabled);
    b->setBackgroundImage(LTTB::picture("TogetherToBuy_screening.png").stretchable({30, 9, 30, 9}),
                          ui::ControlState::Disabled);
    b->setEnabled(index != curSelectedIndex_);
    b->addTarget([weak, index](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->choose(index);
    }, ui::ControlEvents::TouchUpInside);
    addSubview(b);
  }
}

// Gives null when no view has the tag or the view found is not a button, which choose() allows
// for.
std::shared_ptr<ui::Button> YRKLTFilterView::button(int64_t index) const {
  return std::dynamic_pointer_cast<ui::Button>(const_cast<YRKLTFilterView*>(this)->viewWithTag(kButtonTag + index));
}

// Marks the button and stores the index before telling the delegate, so whatever the delegate
// reads is already the new choice. An index outside the titles changes nothing.
void YRKLTFilterView::choose(int64_t index) {
  if (index < 0 || static_cast<size_t>(index) >= titles_.size()) return;
  for (size_t i = 0; i < titles_.size(); ++i)
    if (auto b = button(static_cast<int64_t>(i))) b->setEnabled(static_cast<int64_t>(i) != index);
  curSelectedIndex_ = index;
  YRKLTDataCenter::sharedInstance().setGameIdInBuy(static_cast<int32_t>(index));
  // The layer goes last: it holds this view.
  auto self = shared_from_this();
  if (auto d = delegate_.lock()) d->filterView(*this, index);
  if (auto window = YRKProjectContext::sharedInstance().appWindow())
    if (auto layer = window->viewWithTag(kTouchLayerTag)) layer->removeFromSuperview();
}

// ---------------------------------------------------------------- the row

YRKLTBuyFollowCell::YRKLTBuyFollowCell(const std::string& reuseIdentifier,
                                       const std::shared_ptr<YRKLTBuyFollowCellDelegate>& delegate,
                                       const std::shared_ptr<ui::TextFieldDelegate>& fieldDelegate)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier), delegate_(delegate) {
  using gfx::Color;
  setBackgroundColor(LTTB::kRowGround);
  // The buy panel always lies from y 89 down. Clipping lets the row height alone decide whether it
  // is seen, so opening a row needs no change to the panel's frame.
  setClipsToBounds(true);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = *contentView();
  auto ground = LTTB::line(Color::white());
  // Tags 1 and 2 stand in for member pointers: layoutSubviews finds these two grounds by them.
  ground->setTag(1);
  content.addSubview(ground);
  auto left = LTTB::line(LTTB::kLeftColumn);
  left->setTag(2);
  content.addSubview(left);
  gameNameBackImageView_ = std::make_shared<ui::ImageView>();
  gameNameBackImageView_->setImage(LTTB::picture("TogetherToBuy_classification.png"));
  content.addSubview(gameNameBackImageView_);
  gameNameLabel_ = LTTB::createLabel(Color::white(), 13);
  content.addSubview(gameNameLabel_);
  // Keeps this frame for good; layoutSubviews does not place the ring again.
  progressView_ = std::make_shared<YRKLTProgressView>(gfx::Rect{13, 25, 52, 52});
  progressView_->setBackgroundColor(Color::clear());
  content.addSubview(progressView_);
  arrowDownView_ = std::make_shared<ui::ImageView>();
  content.addSubview(arrowDownView_);
  // A clear button over the whole left column, added after the name, ring and arrow so that it
  // lies above them. A tap there unfolds the row instead of selecting it.
  auto leftButton = ui::Button::buttonWithType(ui::ButtonType::Custom);
  leftButton->setTag(kLeftTag);
  leftButton->setBackgroundColor(Color::clear());
  content.addSubview(leftButton);
  // layoutSubviews holds one frame for each of these five lines, so the two counts have to change
  // together.
  for (int i = 0; i < 5; ++i) {
    lines_.push_back(LTTB::line());
    content.addSubview(lines_.back());
  }
  organierImageView_ = std::make_shared<ui::ImageView>();
  organierImageView_->setImage(LTTB::picture("TogetherToBuy_avatars.png"));
  content.addSubview(organierImageView_);
  organierLabel_ = LTTB::createLabel(LTTB::kValue, 14, gfx::TextAlignment::Left);
  organierLabel_->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  content.addSubview(organierLabel_);
  {
    // The same sum as in layoutSubviews. On a 320-point screen the width is 316 / 2 - 10 = 148 and
    // the record starts at x 172.
    const double w = LTTB::screenWidth(), recordWidth = (w - 4) / 2 - 10;
    historyResultView_ = std::make_shared<YRKLTHistoryResultView>(gfx::Rect{w - recordWidth, 3, recordWidth, 21}, "战绩",
                                                                  std::nullopt, std::nullopt, 1);
  }
  content.addSubview(historyResultView_);
  const char* captions[] = {"方案号", "方案总额", "参与人数"};
  for (int i = 0; i < 3; ++i) {
    auto caption = LTTB::createLabel(LTTB::kCaption, 14);
    caption->setText(captions[i]);
    // Columns 81 points apart, at x 78, 159 and 240, which are also the x positions of the three
    // value labels in layoutSubviews.
    caption->setFrame({78.0 + 81 * i, 28, 80, 30});
    content.addSubview(caption);
  }
  planNoLabel_ = LTTB::createLabel(LTTB::kValue, 14);
  planAmountLabel_ = LTTB::createLabel(LTTB::kValue, 14);
  planJoinedCountLabel_ = LTTB::createLabel(LTTB::kValue, 14);
  content.addSubview(planNoLabel_);
  content.addSubview(planAmountLabel_);
  content.addSubview(planJoinedCountLabel_);

  buyPanel_ = std::make_shared<ui::View>();
  buyPanel_->setBackgroundColor(Color::clear());
  // The panel swallows taps, so a tap beside its controls does not select the row.
  ui::addGestureRecognizer(*buyPanel_, std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer&) {}));
  content.addSubview(buyPanel_);
  buyBGView_ = LTTB::line(Color::white());
  buyPanel_->addSubview(buyBGView_);
  amountField_ = std::make_shared<YRKLTCustomTextField>(gfx::Rect{11, 13.5, 122, 33.5});
  amountField_->setLeftOffset(5);
  amountField_->setFont(gfx::Font::systemFont(14));
  amountField_->setKeyboardType(ui::KeyboardType::NumberPad);
  // Has the same frame as the field and is added before it, so the picture lies under the typed
  // text.
  auto input = std::make_shared<ui::ImageView>(gfx::Rect{11, 13.5, 122, 33.5});
  input->setImage(LTTB::picture("TogetherToBuy_input.png").stretchable({0, 16, 0, 16}));
  buyPanel_->addSubview(input);
  // The field reports to the page and not to the cell, which is where digits are filtered and the
  // keyboard is handled.
  amountField_->setDelegate(fieldDelegate);
  buyPanel_->addSubview(amountField_);
  // The tag doubles as the argument of buttonAction, so a button added here also needs a case
  // there and a place in the wiring list of updateData.
  struct Look {
    int64_t tag;
    const char* title;
    const char *normal, *pressed;
    gfx::Rect frame;
    Color titleColor;
  } looks[] = {{kHalfTag, "半包", "TogetherToBuy_halfpackN.png", "TogetherToBuy_halfpackH.png", {133, 13.5, 48, 33.5}, LTTB::kPackTitle},
               {kAllTag, "全包", "TogetherToBuy_turnkeyN.png", "TogetherToBuy_turnkeyN.png", {182, 13.5, 48, 33.5}, LTTB::kPackTitle},
               {kPayTag, "付款", "TogetherToBuy_paymentN.png", "TogetherToBuy_paymentH.png", {259, 13.5, 55, 33.5}, Color::white()}};
  for (const auto& l : looks) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setTag(l.tag);
    b->setFrame(l.frame);
    b->setTitle(std::string(l.title));
    b->setTitleColor(l.titleColor);
    b->titleLabel()->setFont(gfx::Font::systemFont(14));
    b->setBackgroundImage(LTTB::picture(l.normal).stretchable({0, 8, 0, 8}));
    b->setBackgroundImage(LTTB::picture(l.pressed).stretchable({0, 8, 0, 8}), ui::ControlState::Highlighted);
    buyPanel_->addSubview(b);
  }
  // Gives the arrow its first picture and sets whether the panel's ground shows, before any plan
  // has been set.
  checkIsOpen();
}

// In reading order, with the field's placeholder last instead of its text, because the text
// belongs to the user and not to the plan.
std::vector<std::string> YRKLTBuyFollowCell::valueTexts() const {
  return {gameNameLabel_->text(), organierLabel_->text(), planNoLabel_->text(), planAmountLabel_->text(),
          planJoinedCountLabel_->text(), amountField_->placeholder()};
}

// Fills a new or reused row. With a null plan the labels keep their last texts, but curData_
// becomes null and the fill buttons then write 0.
void YRKLTBuyFollowCell::updateData(const std::shared_ptr<YRKLTToBuyListItem>& plan, const ui::IndexPath& path,
                                    bool isOpen) {
  // The buttons reach the cell through a weak reference made once it is shared.
  if (!wired_) {
    // Done once for the life of the cell. Wiring again on reuse would add a second target, and one
    // tap on the left column would open the row and close it at once.
    wired_ = true;
    std::weak_ptr<YRKLTBuyFollowCell> weak = std::static_pointer_cast<YRKLTBuyFollowCell>(shared_from_this());
    for (int64_t tag : {kLeftTag, kHalfTag, kAllTag, kPayTag})
      if (auto button = std::dynamic_pointer_cast<ui::Button>(contentView()->viewWithTag(tag)))
        button->addTarget([weak, tag](ui::Control&, const ui::Event*) {
          if (auto self = weak.lock()) self->buttonAction(tag);
        }, ui::ControlEvents::TouchUpInside);
  }
  curData_ = plan;
  indexPath_ = path;
  isOpen_ = isOpen;
  if (plan) {
    gameNameLabel_->setText(plan->gameTypeName);
    organierLabel_->setText(plan->lotteryUserName);
    historyResultView_->updateView(plan->bettingScore, plan->saveScore);
    planNoLabel_->setText(plan->projectId);
    planAmountLabel_->setText(std::to_string(plan->totalAmount));
    planJoinedCountLabel_->setText(std::to_string(plan->followCount));
    progressView_->setBuyRate(plan->buyedTotalRate, plan->fillTotalRate);
    // Drops what was typed, so an amount meant for one plan does not turn up on another when the
    // cell is reused. Reloading the table clears it as well.
    amountField_->setText("");
    amountField_->setPlaceholder(std::to_string(plan->remainder()) + "元可买");
  }
  // The background of the game name takes its width from the text, so new text needs a new layout.
  setNeedsLayout();
  checkIsOpen();
}

void YRKLTBuyFollowCell::checkIsOpen() {
  buyBGView_->setHidden(!isOpen_);
  arrowDownView_->setImage(LTTB::picture(isOpen_ ? "TogetherToBuy_closearrow.png" : "TogetherToBuy_openarrow.png"));
}

// The two fill buttons only write into the field. Opening and paying go to the delegate with the
// index path of the last updateData.
void YRKLTBuyFollowCell::buttonAction(int64_t tag) {
  auto d = delegate_.lock();
  // Counts as 0 without a plan, so the fill buttons never read through a null pointer.
  const uint64_t left = curData_ ? curData_->remainder() : 0;
  switch (tag) {
    case kLeftTag:
      // Leaves before the state flips: without a delegate nobody would change the row height, and
      // the arrow would no longer match it.
      if (!d) return;
      isOpen_ = !isOpen_;
      checkIsOpen();
      d->buyFollowCellIsOpen(*this, indexPath_, isOpen_);
      break;
    case kHalfTag: amountField_->setText(std::to_string(Hall::halfOf(left))); break;
    case kAllTag: amountField_->setText(std::to_string(left)); break;
    case kPayTag:
      // Passes the text exactly as typed; the page checks it against the shares left.
      if (d) d->buyFollowCellAmount(*this, indexPath_, amountField_->text());
      break;
    default: break;
  }
}

void YRKLTBuyFollowCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = LTTB::screenWidth();
  auto& content = *contentView();
  if (auto v = content.viewWithTag(1)) v->setFrame({0, 0, w, 89});
  if (auto v = content.viewWithTag(2)) v->setFrame({0, 0, 77, 89});
  if (auto v = content.viewWithTag(kLeftTag)) v->setFrame({0, 0, 77, 89});
  // Eight points for each UTF-16 unit plus 30. A name of three Chinese characters gives 24 + 30 =
  // 54, and the background starts at (77 - 54) / 2 = 11.5, centred in the 77-point column.
  const double nameWidth = 8.0 * static_cast<double>(fnd::text::utf16Length(gameNameLabel_->text())) + 30;
  gameNameBackImageView_->setFrame({(77 - nameWidth) / 2, 5, nameWidth, 18});
  gameNameLabel_->setFrame({0, 5, 77, 18});
  arrowDownView_->setFrame({34, 80, 12, 7});
  // In the order the lines were made: the edge of the left column, two horizontal lines, then two
  // short vertical lines between the three value columns.
  const gfx::Rect lineFrames[] = {{77, 0, 1, 89}, {78, 27, w - 78, 1}, {78, 58, w - 78, 1}, {158, 28, 1, 61}, {239, 28, 1, 61}};
  for (size_t i = 0; i < lines_.size(); ++i) lines_[i]->setFrame(lineFrames[i]);
  organierImageView_->setFrame({83, 8, 18, 17});
  organierLabel_->setFrame({102, 8, 80, 17});
  const double recordWidth = (w - 4) / 2 - 10;
  historyResultView_->setFrame({w - recordWidth, 3, recordWidth, 21});
  planNoLabel_->setFrame({78, 59, 80, 30});
  planAmountLabel_->setFrame({159, 59, 80, 30});
  planJoinedCountLabel_->setFrame({240, 59, 80, 30});
  // Starts right below the 89-point closed part, whether or not the row is open.
  buyPanel_->setFrame({0, 89, w, 58.5});
  buyBGView_->setFrame({4, 5, w - 8, 48.5});
}

// ---------------------------------------------------------------- the hall

double YRKLTTogetherToBuyViewController::lastForcedRefreshTime() { return LTTB::lastForcedRefresh.load(); }
void YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(double when) { LTTB::lastForcedRefresh.store(when); }

// Sets the state of the first request: page 1, sort column 1 and sort type 1, with the game taken
// from the kept filter index.
void YRKLTTogetherToBuyViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle(kTitle);
  setShowNav(true);
  setShowTabBar(true);
  buyFollowArray_.clear();
  openFlagArray_.clear();
  gameTypeId_ = Hall::getBuyFollowType(YRKLTDataCenter::sharedInstance().gameIdInBuy());
  curPageNo_ = 1;
  curSelectedIndex_ = 1;
  curSortButtonType_ = 1;
  isMore_ = false;
  // Makes the table's first question about its rows answer 0, so the empty message does not flash
  // before a reply has come.
  isFirstIn_ = true;
}

void YRKLTTogetherToBuyViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  const double w = LTTB::screenWidth();
  auto self = sharedAs<YRKLTTogetherToBuyViewController>();
  auto weak = LTTB::weakOf(*this);
  tapGesture_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto page = weak.lock()) UIViewController_KeyboardManager::textFieldResignFirstResponse(*page);
  });
  // On only while a text field is being edited. Left on, it would also act on taps that are meant
  // for rows and buttons.
  tapGesture_->setEnabled(false);
  ui::addGestureRecognizer(*view(), tapGesture_);
  sortView_ = YRKLTSortView::create({0, 0, w, 30}, Hall::sortTitles(), self);
  view()->addSubview(sortView_);
  const gfx::Rect visible = visibleRect();
  // Starts below the 30-point sort bar. The header style serves the pull and the footer style
  // serves loading more, and both arrive in refreshDataViewLoadTypeIndexPath.
  collapseTableView_ = CMTableView::initWithFrameCmStyle({0, 30, w, visible.height() - 30},
                                                         CMTableView::kStyleHeader | CMTableView::kStyleFooter);
  // statusBarWindowClick finds the table by this tag and so needs no member pointer.
  collapseTableView_->setTag(kTableTag);
  collapseTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // A default only: heightForRowAtIndexPath gives the height of each row.
  collapseTableView_->setRowHeight(kOpenHeight);
  collapseTableView_->setShowsVerticalScrollIndicator(false);
  collapseTableView_->setBackgroundColor(gfx::Color::white());
  collapseTableView_->setDataSource(self);
  collapseTableView_->setTableDelegate(self);
  collapseTableView_->setRefreshTableViewDelegate(self);
  view()->addSubview(collapseTableView_);
  UIViewController_HUD::initHUDAtView(*this, view());
  UIViewController_KeyboardManager::buildKeyboardManager(*this);
  loadUINavigationBar();
}

void YRKLTTogetherToBuyViewController::loadUINavigationBar() {
  auto weak = LTTB::weakOf(*this);
  // Builds one bar item whose button passes its own tag to barButtonAction. The button's closure
  // copies the weak reference and the tag, because it outlives this function.
  auto bar = [&](const char* title, double width, int64_t tag) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame({0, 0, width, 30});
    b->setTitle(std::string(title));
    b->setTitleColor(gfx::Color::white());
    b->titleLabel()->setFont(gfx::Font::systemFont(16));
    b->setTag(tag);
    b->addTarget([weak, tag](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->barButtonAction(tag);
    }, ui::ControlEvents::TouchUpInside);
    return std::make_shared<ui::BarButtonItem>(b);
  };
  navigationItem().setLeftBarButtonItem(bar("筛选", 46, kFilterButtonTag));
  // "搜索" beside "红人榜": the plan search.
  auto right = std::make_shared<ui::View>(gfx::Rect{0, 0, 100, 30});
  // The navigation item takes a single right item, so both buttons are taken out of their own
  // items and set side by side in one 100-point view, 40 for the search and 60 for the other.
  auto search = bar("搜索", 40, kSearchButtonTag)->customView();
  auto red = bar("红人榜", 60, kRedListButtonTag)->customView();
  red->setFrame({40, 0, 60, 30});
  right->addSubview(search);
  right->addSubview(red);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(right));
}

void YRKLTTogetherToBuyViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  const double now = fnd::Date::now().timeIntervalSince1970();
  if (now - lastForcedRefreshTime() > kForcedRefreshInterval) {
    // Stored when the request starts, not when it succeeds. After a failure a filled list
    // therefore waits out the interval, while an empty one asks again at the next appearance.
    setLastForcedRefreshTime(now);
    refreshData(fnd::Value::dictionary({{"forceRefresh", true}}));
  } else if (buyFollowArray_.empty()) {
    // The time is shared by every hall page: a page made within 360 s of another's refresh (the
    // tab page made again, a join page) would otherwise stay empty until pulled.
    refreshData(fnd::Value::dictionary());
  }
}

void YRKLTTogetherToBuyViewController::refreshData(const fnd::Value& userInfo) {
  YRKLotteryBaseViewController::refreshData(userInfo);
  const bool force = userInfo["forceRefresh"].isBool() && userInfo["forceRefresh"].boolValue();
  // Without force, a list that already has plans is left alone; an empty one is always asked for.
  if (!force && !buyFollowArray_.empty()) return;
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  // A refresh starts the list again: with the page reached by loading more, the list would be
  // replaced by that page alone and the plans before it lost.
  curPageNo_ = 1;
  isMore_ = false;
  doReq208Home();
  // The pull sends refreshType 1 and keeps its place, because the refresh control is moving the
  // list at that moment. Other refreshes scroll back to the top.
  if (userInfo["refreshType"].intValue() == 0 && collapseTableView_) collapseTableView_->setContentOffset({0, 0}, true);
}

// Takes the game, page and sort from the fields at the moment of the call, so callers set them
// first.
void YRKLTTogetherToBuyViewController::doReq208Home() {
  doReqLotteryNormalDataBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
      208, gameTypeId_, 100, fnd::Value(), fnd::Value(int64_t{curPageNo_}), fnd::Value(kPageSize),
      fnd::Value(int64_t{curSelectedIndex_}), fnd::Value(int64_t{curSortButtonType_}));
}

void YRKLTTogetherToBuyViewController::barButtonAction(int64_t tag) {
  if (tag == kRedListButtonTag) {
    auto& registry = fnd::ClassRegistry::shared();
    // The page is made by name from the registry, so this file needs no header for it. If the name
    // is not registered the tap does nothing.
    if (navigationController() && registry.contains("YRKLTRedListViewController"))
      navigationController()->pushViewController(registry.createAs<ui::ViewController>("YRKLTRedListViewController"), true);
    return;
  }
  if (tag == kSearchButtonTag) {
    if (auto nav = navigationController()) {
      // The search drops in from the top over half a second.
      nav->view()->layer()->addAnimation(
          std::make_shared<ui::Transition>(ui::TransitionType::MoveIn, ui::TransitionSubtype::FromTop, 0.5));
      // Pushed without the navigation controller's own animation, since the transition just added
      // to the layer does the moving.
      nav->pushViewController(CMViewController::create<YRKLTBuyFollowSearchViewController>(), false);
    }
    return;
  }
  if (tag != kFilterButtonTag) return;
  const double status = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : 20;
  // With the status bar shown, the pop-up's top lies at 37 + 20 = 57.
  auto filter = CMView::create<YRKLTFilterView>(gfx::Rect{7, 37 + status, LTTB::screenWidth() - 14, 198},
                                                Hall::filterTitles());
  filter->setDelegate(sharedAs<YRKLTTogetherToBuyViewController>());
  filterView_ = filter;
  addMenuToTouchView(filter, YRKLTFilterView::kTouchLayerTag);
}

void YRKLTTogetherToBuyViewController::statusBarWindowClick() {
  if (auto table = std::dynamic_pointer_cast<ui::TableView>(view()->viewWithTag(kTableTag)))
    table->setContentOffset({0, 0}, true);
}

// ---- replies

void YRKLTTogetherToBuyViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  // A message without an array of replies, or with an empty one, counts as a failure.
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  const bool answered = replies.isArray() && replies.count() > 0;
  auto weak = LTTB::weakOf(*this);
  // Only the work on views is queued for the main thread. The parsing of an answer starts below,
  // on the thread that delivered the notification.
  fnd::DispatchQueue::mainQueue().async([weak, answered] {
    auto page = weak.lock();
    if (!page) return;
    if (answered) {
      UIViewController_HUD::hideHudDefault(*page);
    } else {
      // A failure keeps the list: only the pull and the HUD end.
      UIViewController_HUD::hideHudDefault(*page);
      if (page->collapseTableView_) UIScrollView_RefreshControl::refreshDone(*page->collapseTableView_);
      // Otherwise a failed load of a further page would leave the flag set, and the next full list
      // would be added to the old one instead of replacing it.
      page->isMore_ = false;
      // The search page shows its failure message through this call.
      page->listRequestFailed();
    }
  });
  if (answered) matchingInter3004ResponseData(replies);
}

void YRKLTTogetherToBuyViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  // Replies of any other kind are ignored here.
  auto list = std::dynamic_pointer_cast<YRKLTInterface208SubType100>(reply);
  if (!list) return;
  auto self = sharedAs<YRKLTTogetherToBuyViewController>();
  // Holds the page itself, not a weak reference, so it lives until the queued block has run.
  fnd::DispatchQueue::mainQueue().async([self, list] {
    UIViewController_HUD::hideHudDefault(*self);
    // A late answer to an earlier filter is not this list's.
    if (list->bsType() != self->gameTypeId_) return;
    self->updateListData(list);
  });
}

void YRKLTTogetherToBuyViewController::updateListData(const std::shared_ptr<YRKLTInterface208SubType100>& reply) {
  if (!reply) return;
  // The old list is cleared only now, when the new one is there, so a refresh, sort or filter
  // keeps the rows on screen while it waits.
  if (!isMore_) {
    buyFollowArray_.clear();
    openFlagArray_.clear();
  }
  isMore_ = false;
  const size_t before = buyFollowArray_.size();
  if (reply->projectList)
    for (const auto& plan : *reply->projectList)
      if (plan) buyFollowArray_.push_back(plan);
  // Gives new rows a closed flag and leaves the existing ones alone. If row 3 is open among 20
  // plans and 20 more arrive, there are 40 flags and row 3 is still open.
  openFlagArray_.resize(buyFollowArray_.size(), false);
  // The end is reached when a page brought nothing new or the list holds as many plans as the
  // server's total. The first test also stops the loading when the total never matches.
  const bool atEnd = buyFollowArray_.size() == before || reply->total == buyFollowArray_.size();
  updateListDataOnMainThread(atEnd);
}

void YRKLTTogetherToBuyViewController::updateListDataOnMainThread(bool atEnd) {
  // Stored before the table is checked, so the state is right even when the views have been
  // dropped.
  isAtEnd_ = atEnd;
  if (!collapseTableView_) return;
  namespace RC = UIScrollView_RefreshControl;
  RC::refreshDone(*collapseTableView_);
  RC::setIsLoading(*collapseTableView_, false);
  // Pulling from the bottom is offered only when there are plans to continue; an empty list can
  // just be pulled from the top.
  RC::setPullDirection(*collapseTableView_, static_cast<int32_t>(CMScrollRefreshControl::kPullTop) |
                                                (buyFollowArray_.empty() ? 0 : static_cast<int32_t>(CMScrollRefreshControl::kPullBottom)));
  if (atEnd && !buyFollowArray_.empty()) RC::setHitTheEnd(*collapseTableView_);
  collapseTableView_->reloadData();
}

// Drops the views together with the list and flags, and the base class goes last. After this the
// table and sort bar are null, which is why the other methods test them before use.
void YRKLTTogetherToBuyViewController::receiveLowMemoryWarning() {
  UIViewController_KeyboardManager::destroyKeyboardManager(*this);
  if (sortView_) sortView_->removeFromSuperview();
  sortView_.reset();
  if (collapseTableView_) collapseTableView_->removeFromSuperview();
  collapseTableView_.reset();
  if (auto filter = filterView_.lock()) filter->removeFromSuperview();
  filterView_.reset();
  buyFollowArray_.clear();
  openFlagArray_.clear();
  curGameId_.clear();
  curProjectId_.clear();
  curGameAmount_.clear();
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
}

// ---- delegates

void YRKLTTogetherToBuyViewController::sortView(YRKLTSortView&, int32_t selectedIndex, int32_t direction) {
  isMore_ = false;
  curPageNo_ = 1;
  // The bar counts columns from 0 and the request from 1.
  curSelectedIndex_ = selectedIndex + 1;
  curSortButtonType_ = direction;
  YRKPageJumpServices::shared().addOperationItem(4512);
  doReq208Home();
}

void YRKLTTogetherToBuyViewController::filterView(YRKLTFilterView&, int64_t selectedIndex) {
  // Choosing a filter also returns to the first page and the first sort column, so nothing of the
  // old game's request carries over.
  gameTypeId_ = Hall::getBuyFollowType(selectedIndex);
  curPageNo_ = 1;
  curSelectedIndex_ = 1;
  curSortButtonType_ = 1;
  isMore_ = false;
  // The bar shows what the request asks for: the first column, descending.
  if (sortView_) sortView_->setSelection(0, 1);
  doReq208Home();
  // Guards the lookup in the table; index 1 records 4210.
  if (selectedIndex >= 0 && static_cast<size_t>(selectedIndex) < Hall::filterGames().size())
    YRKPageJumpServices::shared().addOperationItem(Hall::filterGames()[static_cast<size_t>(selectedIndex)].statisticsId);
}

// The page does not own the alert. This gives null once the alert is gone or no longer visible.
std::shared_ptr<ui::AlertView> YRKLTTogetherToBuyViewController::shownAlert() const {
  auto alert = alert_.lock();
  return alert && alert->isVisible() ? alert : nullptr;
}

// True means the plan may be used, in spite of the name. For a refused game it shows the alert
// itself and gives false, so callers just stop.
bool YRKLTTogetherToBuyViewController::hiddenInvaildLottery(const YRKLTToBuyListItem& item) {
  if (!Hall::isRefusedGame(item.gameTypeId)) return true;
  auto alert = std::make_shared<ui::AlertView>("", kRefusedGame, nullptr, "确定");
  alert_ = alert;
  alert->show();
  return false;
}

void YRKLTTogetherToBuyViewController::buyFollowCellIsOpen(YRKLTBuyFollowCell& cell, const ui::IndexPath& path,
                                                           bool isOpen) {
  // The row comes from a cell that may have been filled before the list changed, so it is checked
  // against both arrays.
  if (path.row < 0 || static_cast<size_t>(path.row) >= openFlagArray_.size() ||
      static_cast<size_t>(path.row) >= buyFollowArray_.size())
    return;
  // Dereferenced without a test because updateListData stores no null plans. A refused game stops
  // here and its flag keeps its old value.
  if (!hiddenInvaildLottery(*buyFollowArray_[static_cast<size_t>(path.row)])) return;
  openFlagArray_[static_cast<size_t>(path.row)] = isOpen;
  if (!collapseTableView_) return;
  // Has to come before the frame is read, so that rectForRowAtIndexPath measures the row at its
  // open height.
  collapseTableView_->reloadData();
  if (isOpen) {
    gfx::Rect frame = collapseTableView_->rectForRowAtIndexPath(path);
    // Scrolls 55.5 points further than the row's own bottom edge, which leaves space under the
    // opened panel.
    frame.size.height += 55.5;
    collapseTableView_->scrollRectToVisible(frame, true);
  }
  (void)cell;
}

void YRKLTTogetherToBuyViewController::buyFollowCellAmount(YRKLTBuyFollowCell&, const ui::IndexPath& path,
                                                           const std::string& amount) {
  if (buyFollowArray_.empty() || path.row < 0 || static_cast<size_t>(path.row) >= buyFollowArray_.size()) return;
  const auto& plan = buyFollowArray_[static_cast<size_t>(path.row)];
  if (!plan) return;
  // The text is checked again here, because the field can be filled by its buttons as well as by
  // typing. Any refusal, an empty field included, gives the same message with the largest amount.
  const auto shares = Hall::sharesToBuy(amount, plan->remainder());
  if (!shares) {
    ui::ToastCenter::shared().show(Hall::maxBuyToast(plan->remainder()));
    return;
  }
  UIViewController_KeyboardManager::textFieldResignFirstResponse(*this);
  // requestTokenByGameId reads these three fields, so they are set before it is called.
  curGameAmount_ = std::to_string(*shares);
  curGameId_ = plan->gameTypeId;
  curProjectId_ = plan->projectId;
  int64_t game = 0;
  // Reads the leading digits: "120" gives 120, "12a" gives 12 and an empty id gives 0. Stopping
  // once the value is above 1,000,000 keeps a long id from overflowing.
  for (char c : curGameId_) {
    if (c < '0' || c > '9' || game > 1'000'000) break;
    game = game * 10 + (c - '0');
  }
  requestTokenByGameId(game);
  YRKPageJumpServices::shared().addOperationItem(4205);
}

void YRKLTTogetherToBuyViewController::requestTokenByGameId(int64_t gameId) {
  auto order = YRKLTRequestOrderData::defaultResquestData();
  order->projectId = curProjectId_;
  order->joinType = 1;
  order->type = 115;
  // std::stoull throws on text that is no number, so this must follow buyFollowCellAmount, which
  // writes the field from a checked count of shares.
  order->totalAmount = std::stoull(curGameAmount_);
  order->isUserCoin = "true";
  order->buyMethodId = 54;
  order->gameTypeId = std::to_string(gameId);
  jumpToNextPayController(order, 208, 3, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// A true loadType asks for the next page and a false one is the pull from the top. The result
// tells the control whether a load has begun.
bool YRKLTTogetherToBuyViewController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  auto weak = LTTB::weakOf(*this);
  if (loadType) {
    // With the end reached or nothing loaded there is no next page, and the page number stays as
    // it is.
    if (isAtEnd_ || buyFollowArray_.empty()) return false;
    ++curPageNo_;
    isMore_ = true;
    doReq208Home();
    return true;
  }
  curPageNo_ = 1;
  isMore_ = false;
  // Queued, so the refresh starts after this callback has returned. The force flag is needed
  // because refreshData leaves a filled list alone.
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock()) self->refreshData(fnd::Value::dictionary({{"refreshType", 1}, {"forceRefresh", true}}));
  });
  return true;
}

void YRKLTTogetherToBuyViewController::textFieldDidBeginEditing(ui::TextField& field) {
  UIViewController_KeyboardManager::setSelectedTextField(*this, std::static_pointer_cast<ui::TextField>(field.shared_from_this()));
  if (tapGesture_) tapGesture_->setEnabled(true);
}

void YRKLTTogetherToBuyViewController::textFieldDidEndEditing(ui::TextField&) {
  if (tapGesture_) tapGesture_->setEnabled(false);
}

bool YRKLTTogetherToBuyViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    ui::TextField& field, gfx::TextRange, const std::string& replacement) {
  // A deletion arrives as an empty replacement and is always allowed, whatever the length.
  if (replacement.empty()) return true;
  // Whole shares, and no more digits than an amount can hold.
  return replacement.find_first_not_of("0123456789") == std::string::npos && field.text().size() + replacement.size() <= 15;
}

// ---- table

int64_t YRKLTTogetherToBuyViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  if (isFirstIn_) {
    isFirstIn_ = false;
    return 0;
  }
  // An empty list still has one row, which carries the message.
  return buyFollowArray_.empty() ? 1 : static_cast<int64_t>(buyFollowArray_.size());
}

std::optional<double> YRKLTTogetherToBuyViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (isFirstIn_) return 0.0;
  if (buyFollowArray_.empty()) return kEmptyHeight;
  // The flag is read only within range; a row without one counts as closed.
  if (path.row >= 0 && static_cast<size_t>(path.row) < openFlagArray_.size() && openFlagArray_[static_cast<size_t>(path.row)])
    return kOpenHeight;
  return kClosedHeight;
}

ui::TableViewCellPtr YRKLTTogetherToBuyViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  if (buyFollowArray_.empty()) {
    auto cell = std::dynamic_pointer_cast<YRKLTSolutionContentCell>(table.dequeueReusableCellWithIdentifier("identifierSolutionContent"));
    if (!cell) cell = std::make_shared<YRKLTSolutionContentCell>(ui::TableViewCellStyle::Default, "identifierSolutionContent");
    // The text goes in as the message with no reply, so the cell shows it unchanged.
    cell->updateData(nullptr, std::string(emptyText()));
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<YRKLTBuyFollowCell>(table.dequeueReusableCellWithIdentifier("cell"));
  if (!cell) {
    auto self = sharedAs<YRKLTTogetherToBuyViewController>();
    cell = std::make_shared<YRKLTBuyFollowCell>("cell", self, self);
    // Done only for new cells, since a reused cell brings a field that was added when the cell was
    // made.
    UIViewController_KeyboardManager::addTextFieldToManager(*this, cell->amountField());
  }
  if (path.row < 0 || static_cast<size_t>(path.row) >= buyFollowArray_.size()) return cell;
  const size_t row = static_cast<size_t>(path.row);
  // The open state comes from the page and not from the cell, so a reused cell does not carry over
  // the state of the row it served before.
  cell->updateData(buyFollowArray_[row], path, row < openFlagArray_.size() && openFlagArray_[row]);
  return cell;
}

void YRKLTTogetherToBuyViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
  openRow(path.row);
}

// The checks run in order: a refused game shows its alert and stops, and only then is the
// navigation controller looked at. The detail page gets its ids and names before it is pushed.
void YRKLTTogetherToBuyViewController::openRow(int64_t row) {
  if (row < 0 || static_cast<size_t>(row) >= buyFollowArray_.size()) return;
  const auto& plan = buyFollowArray_[static_cast<size_t>(row)];
  if (!plan || !hiddenInvaildLottery(*plan) || !navigationController()) return;
  auto detail = CMViewController::create<YRKLTSolutionDetailViewController>();
  detail->setCurGameTypeId(plan->gameTypeId);
  detail->setCurProjectId(plan->projectId);
  detail->setCurGameTypeName(plan->gameTypeName);
  detail->setCurBuyType(plan->projectBuyTypeId);
  navigationController()->pushViewController(detail, true);
  YRKPageJumpServices::shared().addOperationItem(4206);
}

void YRKLTTogetherToBuyViewController::scrollViewDidScroll(ui::ScrollView&) {}

// Gives null without a table, and also for the row that shows the empty message, since that is
// another kind of cell.
std::shared_ptr<YRKLTBuyFollowCell> YRKLTTogetherToBuyViewController::cellAt(int64_t row) const {
  if (!collapseTableView_) return nullptr;
  return std::dynamic_pointer_cast<YRKLTBuyFollowCell>(collapseTableView_->cellForRowAtIndexPath({0, row}));
}

// ---------------------------------------------------------------- one game

void YRKLTJoinBuyViewController::applyJumpArguments(const fnd::Value& arguments) {
  // A negative number becomes 0 instead of wrapping to a huge unsigned id; an argument that is
  // missing or not a number leaves the game as it was.
  if (arguments["gameTypeId"].isNumber()) setGameTypeId(static_cast<uint64_t>(std::max<int64_t>(0, arguments["gameTypeId"].intValue())));
}

// Replaces the hall's filter and search buttons with a back button and builds the title from the
// game's name.
void YRKLTJoinBuyViewController::loadUINavigationBar() {
  auto weak = LTTB::weakOf(*this);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock(); self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
  setTitle(YRKLTLotteryInfoGetAndConvert::lotteryNameFromGameTypeId(static_cast<int64_t>(gameTypeId())) + "合买");
}

void YRKLTJoinBuyViewController::loadUIData() {
  YRKLTTogetherToBuyViewController::loadUIData();
  // The table's height is the screen less the status bar, a 44-point navigation bar and the
  // 30-point sort bar: 568 - 20 - 44 - 30 = 474.
  const double status = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : 20;
  if (collapseTableView_)
    collapseTableView_->setFrame({0, 30, LTTB::screenWidth(), ui::Screen::main().bounds().height() - status - 44 - 30});
  // Asks for the list as soon as the views exist, whatever the shared refresh time says.
  doReq208Home();
  if (const int64_t id = YRKLTJointHall::joinStatisticsId(gameTypeId())) YRKPageJumpServices::shared().addOperationItem(id);
}

// ---------------------------------------------------------------- the search

void YRKLTBuyFollowSearchViewController::initExtendedData() {
  YRKLTTogetherToBuyViewController::initExtendedData();
  setTitle("搜索");
  setShowTabBar(false);
  // Must follow the base call, which sets the game from the hall's kept filter; the search is not
  // tied to that filter.
  gameTypeId_ = 0;
}

void YRKLTBuyFollowSearchViewController::loadUINavigationBar() {
  auto weak = LTTB::weakOf(*this);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->barButtonAction(0);
  }));
  navigationItem().setRightBarButtonItem(nullptr);
}

// Keeps the hall's table and its delegates and lays a search field over the place of the sort bar.
void YRKLTBuyFollowSearchViewController::loadUIData() {
  YRKLTTogetherToBuyViewController::loadUIData();
  const double w = LTTB::screenWidth();
  view()->setBackgroundColor(gfx::Color::fromRGB(255, 231, 197));
  // Hidden and not removed, so the inherited code that uses the bar still finds it.
  if (sortView_) sortView_->setHidden(true);
  auto folder = YRKLTSportsLotteryImageCache::imagesFolder("YRKLTBuyFollow");
  // The field's frame, drawn under it (the field itself draws no image).
  inputBox_ = std::make_shared<ui::ImageView>(gfx::Rect{5, 5, w - 45, 35});
  inputBox_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName("inputBox.png", folder).stretchableWithLeftCap(8, 24));
  view()->addSubview(inputBox_);
  contentTF_ = std::make_shared<YRKLTCustomTextField>(gfx::Rect{5, 5, w - 45, 35});
  // The offsets keep the text off the frame's left edge and leave room on the right, where the
  // clear button stands.
  contentTF_->setLeftOffset(10);
  contentTF_->setRightOffset(23);
  contentTF_->setBackgroundColor(gfx::Color::clear());
  contentTF_->setFont(gfx::Font::systemFont(15));
  contentTF_->setPlaceholder("请输入用户名");
  contentTF_->setClearButtonMode(ui::TextFieldViewMode::Always);
  contentTF_->setReturnKeyType(ui::ReturnKeyType::Done);
  contentTF_->setDelegate(sharedAs<YRKLTBuyFollowSearchViewController>());
  view()->addSubview(contentTF_);
  UIViewController_KeyboardManager::addTextFieldToManager(*this, contentTF_);
  searchBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  searchBtn_->setFrame({w - 40, 6, 35, 35});
  searchBtn_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName("searchButton.png", folder));
  auto weak = LTTB::weakOf(*this);
  searchBtn_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->buttonAction();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(searchBtn_);
  if (collapseTableView_) {
    const double status = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : 20;
    // Starts under the field at y 45; on a 568-point screen with a status bar its height is 568 -
    // 20 - 44 - 45 = 459.
    collapseTableView_->setFrame({0, 45, w, ui::Screen::main().bounds().height() - status - 44 - 45});
    collapseTableView_->setBackgroundColor(gfx::Color::fromRGB(255, 231, 197));
  }
  // Comes last, when the field is in the view and known to the keyboard manager.
  contentTF_->becomeFirstResponder();
}

void YRKLTBuyFollowSearchViewController::viewWillAppear(bool animated) {
  // Not the hall's appearance refresh: this page sends only searches.
  YRKLotteryBaseViewController::viewWillAppear(animated);
}

// Ignores the tag, as the only button left on this page's bar goes back. The fade on the layer
// takes the place of the pop's own animation.
void YRKLTBuyFollowSearchViewController::barButtonAction(int64_t) {
  auto nav = navigationController();
  if (!nav) return;
  nav->view()->layer()->addAnimation(
      std::make_shared<ui::Transition>(ui::TransitionType::Fade, ui::TransitionSubtype::FromTop, 0.5));
  nav->popViewController(false);
}

void YRKLTBuyFollowSearchViewController::buttonAction() {
  std::string text = contentTF_ ? contentTF_->text() : std::string();
  // Cuts by UTF-16 units and only in the copy that is sent; the field keeps showing the full text.
  if (fnd::text::utf16Length(text) > kMaxSearchLength) text = fnd::text::utf16Substring(text, 0, kMaxSearchLength);
  // Remembers the text that was searched, so further pages ask for the same condition even if the
  // field has been edited since.
  contentText_ = text;
  // The stored text is empty by now too, so after this alert a pull or a load of more sends
  // nothing until the next real search.
  if (contentText_.empty()) {
    auto alert = std::make_shared<ui::AlertView>("提示", "输入不能为空", nullptr, "确定");
    alert_ = alert;
    alert->show();
    return;
  }
  curPageNo_ = 1;
  isMore_ = false;
  requestSearchList();
  if (contentTF_) contentTF_->resignFirstResponder();
}

// Sends the stored text and the current page. Callers set curPageNo_ and isMore_ first, since the
// reply is added to the list or replaces it by that flag.
void YRKLTBuyFollowSearchViewController::requestSearchList() {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  YRKAppContext& app = YRKAppContext::sharedInstance();
  const fnd::Value header = fnd::Value::dictionary({{"service", "208"},
                                                    {"channelNum", app.channelNo()},
                                                    {"client", "54"},
                                                    {"clientVersion", app.currentVersionNum()},
                                                    {"apiVersion", "1.0"}});
  // The condition travels as a JSON string whatever it holds.
  doReqLotteryNormalData(header, fnd::Value::dictionary({{"type", 103},
                                                         {"searchType", "0"},
                                                         {"condition", contentText_},
                                                         {"pageNumber", int64_t{curPageNo_}},
                                                         {"pageSize", kPageSize}}));
}

// Takes a list reply without comparing its game, unlike the hall, because a search has no filter
// that could change while it waits.
void YRKLTBuyFollowSearchViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto list = std::dynamic_pointer_cast<YRKLTInterface208SubType100>(reply);
  if (!list) return;
  auto self = sharedAs<YRKLTBuyFollowSearchViewController>();
  fnd::DispatchQueue::mainQueue().async([self, list] {
    self->updateListData(list);
    UIViewController_HUD::hideHudDefault(*self);
  });
}

bool YRKLTBuyFollowSearchViewController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  // Before the first search there is no condition to repeat, so both the pull and loading more are
  // refused.
  if (contentText_.empty()) return false;
  if (loadType) {
    if (isAtEnd_) return false;
    ++curPageNo_;
    isMore_ = true;
  } else {
    curPageNo_ = 1;
    isMore_ = false;
  }
  // Goes straight to the search request and not through refreshData, which would send the hall's
  // list request.
  requestSearchList();
  return true;
}

bool YRKLTBuyFollowSearchViewController::textFieldShouldReturn(ui::TextField& field) {
  // The Done key just puts the keyboard away; the search starts from the button beside the field.
  field.resignFirstResponder();
  return true;
}

void YRKLTBuyFollowSearchViewController::listRequestFailed() { ui::ToastCenter::shared().show(kSearchFailed); }

// Each second template argument names the parent class, and the hall is registered before the two
// pages that build on it. The test before the cell lets the function run again without adding the
// cell twice.
void registerJointHallPages(fnd::ClassRegistry& registry) {
  // The row by class, so that lookups by kind ("TableViewCell") find it.
  if (!registry.contains(YRKLTBuyFollowCell::staticClassName())) registry.add<YRKLTBuyFollowCell, ui::TableViewCell>();
  YRKLotteryBaseViewController::registerPageClass<YRKLTTogetherToBuyViewController, YRKLotteryBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTJoinBuyViewController, YRKLTTogetherToBuyViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTBuyFollowSearchViewController, YRKLTTogetherToBuyViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTSolutionAgentViewController, YRKLotteryBaseViewController>(registry);
}

}  // namespace yrk
