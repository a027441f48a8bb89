/*
 * Builds the views of a three-card lottery game: a strip with the last draw and a countdown, a
 * table of recent draws, a one-line draw, the selectable bet items and the card picture they use.
 * Replies and result strings are parsed into YRKLTPoker3ResultEntity, and the labels and pictures
 * are filled from that. The strip runs a half-second timer on another thread; the time left, the
 * half-second flag and the timer holder are shared with it under lock_, while label changes go to
 * the main queue. A bet item keeps its choice in node_ and posts a notification when its button is
 * tapped.
 */
#include "YRKLTPoker3Views.h"

#include <cmath>

#include "CommonFormatFunc.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Graphics/Font.h"
#include "ThreadTimer.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTPoker3Views_detail {

constexpr gfx::Color kYellow = gfx::Color::fromRGB(252, 252, 96);
constexpr gfx::Color kRed = gfx::Color::fromRGB(169, 39, 37);

// Takes the font before the colour, while createLabelWithFrame takes the colour first.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, gfx::Font font, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = YRKLTUIUtil::createLabelWithFrame(frame, text, colour, font);
  l->setBackgroundColor(gfx::Color::clear());
  l->setTextAlignment(alignment);
  return l;
}

// A rank as the cards show it: "1".."13" or "A", "J", "Q", "K" in, "A".."K" out ("" otherwise).
std::string rankText(int rank) { return YRKLTPoker3Util::convertWithDigitalNumber(rank).value_or(""); }

// Gives 0 when the text has no rank, so callers get a number in either case.
int rankOf(const std::string& text) {
  const auto digits = YRKLTPoker3Util::convertWithPokerNumber(text);
  return digits ? std::atoi(digits->c_str()) : 0;
}

// What the timer holds in place of the view. With a strong pointer here, a running countdown would
// keep the view alive, and the destructor that ends the timer would not run.
struct CountdownTarget : fnd::Object {
  std::weak_ptr<YRKLTLastPoker3ResultView> view;
};

}  // namespace YRKLTPoker3Views_detail

namespace P3V = YRKLTPoker3Views_detail;

// ---- the last-draw strip ----

YRKLTLastPoker3ResultView::YRKLTLastPoker3ResultView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double w = frame.width(), h = frame.height();
  // The label is wide enough to run under the cards, which begin at 47. The longer "drawing" text
  // set by showDrawing needs that width, and the cards are hidden while it shows.
  periodNumber = P3V::label({10, 2, 120, h}, "--期", gfx::Font::systemFont(13), P3V::kYellow);
  addSubview(periodNumber);
  for (int i = 0; i < 3; ++i) {
    // Card slots start at 47, 83 and 119, each 35 wide with a 1-point gap. Inside a slot the suit
    // takes x+2 to x+14 and the rank x+14 to x+34. The background is added first so that it lies
    // beneath both.
    const double x = 47 + 36 * i;
    bgImage[i] = YRKLTUIUtil::createImageView({x, (h - 24) / 2 + 2, 35, 24}, YRKLTPoker3Pictures::imageNamed("poker3ResultBG.png"));
    preImage[i] = YRKLTUIUtil::createImageView({x + 2, (h - 17) / 2 + 2, 12, 17}, YRKLTPoker3Pictures::suitImage("R"));
    tailNumber[i] = P3V::label({x + 14, (h - 24) / 2 + 2, 20, 24}, "-", gfx::Font::systemFont(17), P3V::kRed,
                               gfx::TextAlignment::Center);
    addSubview(bgImage[i]);
    addSubview(preImage[i]);
    addSubview(tailNumber[i]);
  }
  // The clock covers this label from w-66 on, leaving 58 points for the caption. When the clock is
  // hidden, the rest of the width is free for the next game's name.
  deadlineText = P3V::label({w - 124, 2, 130, h - 2}, "--期截止", gfx::Font::systemFont(13), P3V::kYellow);
  addSubview(deadlineText);
  countDownClock = YRKLTUIUtil::createImageView({w - 66, (h - 25) / 2 + 1, 64, 25},
                                                YRKLTPoker3Pictures::imageNamed("poker3DeadLineBG.png"));
  addSubview(countDownClock);
  deadlineDate = P3V::label({w - 66, (h - 25) / 2 - 1, 64, h - 2}, "00:00", gfx::Font::boldSystemFont(18),
                            gfx::Color::white(), gfx::TextAlignment::Center);
  addSubview(deadlineDate);
}

YRKLTLastPoker3ResultView::~YRKLTLastPoker3ResultView() {
  // By now the weak pointer in the target has expired, so a tick that still fires finds no view to
  // call.
  if (countdownThreadTimer_) ThreadTimer::endThreadTimer(*countdownThreadTimer_);
}

// Reads -20 after the countdown has run out, until a later reply on sale sets a new time.
double YRKLTLastPoker3ResultView::timeSpace() const {
  std::lock_guard hold(lock_);
  return timeSpace_;
}

bool YRKLTLastPoker3ResultView::countdownRunning() const {
  std::lock_guard hold(lock_);
  return countdownThreadTimer_ != nullptr;
}

void YRKLTLastPoker3ResultView::updateData(const std::shared_ptr<YRKLTInterface204SubType1100>& reply) {
  // Without a reply the strip keeps what it shows. Otherwise a fresh entity is parsed, so no field
  // of the previous draw is carried over.
  if (!reply) return;
  YRKLTPoker3ResultEntity entity;
  entity.parseEntityWith207100(reply.get());
  curData_ = entity;
  displayLastestLottery();
}

void YRKLTLastPoker3ResultView::displayLastestLottery() {
  const auto& e = curData_;
  periodNumber->setText(fnd::format("%@期", e.periodNumber));
  for (int i = 0; i < 3; ++i) {
    preImage[i]->setImage(YRKLTPoker3Pictures::suitImage(e.suit(i)));
    tailNumber[i]->setText(e.result(i));
    tailNumber[i]->setTextColor(YRKLTPoker3Util::getTextColorWithSuit(e.suit(i)));
  }
  // The simple name is turned into a number to pad it to two digits: "7" gives "07期截止".
  deadlineText->setText(
      fnd::format("%02d期截止", std::atoi(YRKLTBetQuick3SepcialUtil::getSimpleGameName(e.gameName).c_str())));
  deadlineDate->setText("");
  // An empty time is passed as "no value" rather than as an empty string to parse.
  const bool onSale = YRKLTBetQuick3SepcialUtil::checkActiveTime(
      e.serverTime.empty() ? std::nullopt : std::optional<std::string>(e.serverTime),
      e.combinationBuyDeadline.empty() ? std::nullopt : std::optional<std::string>(e.combinationBuyDeadline));
  deadlineDate->setHidden(!onSale);
  countDownClock->setHidden(!onSale);
  if (onSale) {
    const double left = CommonFormatFunc::getDateFrom(e.serverTime, e.combinationBuyDeadline);
    bool start = false;
    {
      // The tick reads and changes these fields on its own thread. If a countdown is already
      // running, the new time just replaces the old one and the same timer carries on. A timer is
      // started only when there is none and time is left.
      std::lock_guard hold(lock_);
      timeSpace_ = left;
      start = left > 0 && !countdownThreadTimer_;
      if (start) isHalf_ = true;
    }
    deadlineDate->setText(CommonFormatFunc::getDataStrWithMS(left));
    // Called after the lock is released, because startTimer and the stopTimer inside it take the
    // lock themselves.
    if (start) startTimer();
  } else {
    stopTimer();
    deadlineText->setText(YRKLTBetQuick3SepcialUtil::nextGameName(e.gameName).value_or(""));
  }
  // Has to come last: with no result yet it replaces the period text set above, and with a result
  // it brings back cards hidden by an earlier drawing state.
  showDrawing(e.result1.empty());
}

void YRKLTLastPoker3ResultView::showDrawing(bool drawing) {
  if (drawing) periodNumber->setText(fnd::format("%@期开奖中...", curData_.periodNumber));
  for (int i = 0; i < 3; ++i) {
    bgImage[i]->setHidden(drawing);
    preImage[i]->setHidden(drawing);
    tailNumber[i]->setHidden(drawing);
  }
}

void YRKLTLastPoker3ResultView::startTimer() {
  // Ends any earlier timer first, so that its holder is not overwritten while it still ticks.
  stopTimer();
  auto target = std::make_shared<P3V::CountdownTarget>();
  // shared_from_this needs a shared_ptr that already owns the view, so the countdown cannot be
  // started from the constructor.
  target->view = std::static_pointer_cast<YRKLTLastPoker3ResultView>(shared_from_this());
  auto holder = ThreadTimer::detachThreadTimer(
      0.5, target,
      ThreadTimer::Action{"getCountDown",
                          [](const fnd::ObjectPtr& t, fnd::Timer& timer) {
                            // A tick can still arrive after the countdown was told to stop; the
                            // running flag kept with the holder turns it away.
                            auto held = timer.userInfo().objectAs<fnd::Object>();
                            if (held && !ThreadTimer::threadRunning(*held)) return;
                            // The locked pointer keeps the view alive until this tick returns.
                            if (auto view = static_cast<P3V::CountdownTarget&>(*t).view.lock()) view->getCountDown();
                          }},
      false);
  std::lock_guard hold(lock_);
  countdownThreadTimer_ = holder;
}

void YRKLTLastPoker3ResultView::stopTimer() {
  std::shared_ptr<fnd::Object> holder;
  {
    std::lock_guard hold(lock_);
    // Swapping under the lock lets just one caller get the holder, whether this method or the tick
    // that finds the time passed. The timer is then ended outside the lock, since a tick needs the
    // same lock to finish.
    holder.swap(countdownThreadTimer_);
  }
  if (holder) ThreadTimer::endThreadTimer(*holder);
}

// Runs every half second but takes a second off only on every other tick. Starting with 2 seconds,
// ticks one and two show 2, three and four show 1, five and six show 0; the sixth brings the time
// to -1 and marks the deadline as passed.
void YRKLTLastPoker3ResultView::getCountDown() {
  std::weak_ptr<YRKLTLastPoker3ResultView> weak = std::static_pointer_cast<YRKLTLastPoker3ResultView>(shared_from_this());
  bool passed = false;
  std::optional<std::string> shown;
  {
    std::lock_guard hold(lock_);
    if (timeSpace_ > -1) {
      // The text is made before the subtraction, so the starting value is shown too.
      shown = CommonFormatFunc::getDataStrWithMS(timeSpace_);
      if (!isHalf_) timeSpace_ -= 1;
      isHalf_ = !isHalf_;
    }
    if (timeSpace_ < 0 && timeSpace_ > -10) {
      // -20 lies outside both tests, so further ticks neither change the label nor report the
      // deadline again.
      timeSpace_ = -20;
      passed = true;
    }
  }
  // Labels change on the main thread; the tick does not wait for it, so that a main thread
  // ending the countdown never waits on a tick that waits on it.
  if (shown)
    fnd::DispatchQueue::mainQueue().async([weak, text = *shown] {
      if (auto v = weak.lock()) v->deadlineDate->setText(text);
    });
  if (!passed) return;
  std::shared_ptr<fnd::Object> holder;
  {
    std::lock_guard hold(lock_);
    holder.swap(countdownThreadTimer_);
  }
  // The tick only clears the running flag here and does not call endThreadTimer on the timer it is
  // running in. With the holder gone, the next reply can start a new countdown.
  if (holder) ThreadTimer::setThreadRunning(*holder, false);
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto v = weak.lock()) v->showDrawing(true);
  });
  // Posted from the tick's thread, with the lock released, so an observer may call timeSpace or
  // countdownRunning. It must not count on being on the main thread.
  fnd::NotificationCenter::defaultCenter().post(kObservePoker3Notification);
}

// ---- the recent draws ----

YRKLTRecentPoker3ResultView::YRKLTRecentPoker3ResultView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  tableView_ = std::make_shared<ui::TableView>(bounds());
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(30);
  addSubview(tableView_);
}

void YRKLTRecentPoker3ResultView::updateData(const std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>>& list) {
  // Set on the first update because shared_from_this is not usable in the constructor.
  if (!tableView_->dataSource()) {
    tableView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
    tableView_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  }
  dataArray_.clear();
  for (const auto& item : list) {
    // Empty entries are dropped, so row numbers follow dataArray_ and can differ from positions in
    // the list.
    if (!item) continue;
    YRKLTPoker3ResultEntity e;
    e.parseEntity(*item);
    dataArray_.push_back(e);
  }
  tableView_->reloadData();
}

int64_t YRKLTRecentPoker3ResultView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

ui::TableViewCellPtr YRKLTRecentPoker3ResultView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<YRKLTRecentPoker3ResultCell>(table.dequeueReusableCellWithIdentifier("cell"));
  if (!cell) cell = std::make_shared<YRKLTRecentPoker3ResultCell>("cell");
  // The pointer goes into dataArray_ and is valid only until the next updateData refills the
  // vector.
  if (ip.row >= 0 && static_cast<size_t>(ip.row) < dataArray_.size()) cell->updateData(&dataArray_[static_cast<size_t>(ip.row)]);
  return cell;
}

// ---- one draw on one line ----

YRKLTPoker3LotteryView::YRKLTPoker3LotteryView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double y = (frame.height() - 17) / 2 + 2;
  // Columns are 42 points apart: the suit takes 0 to 14 and the rank 16 to 40 of each. The third
  // ends at 124, and the kind follows at 144.
  for (int i = 0; i < 3; ++i) {
    suits[i] = YRKLTUIUtil::createImageView({42.0 * i, y, 14, 17}, gfx::Image());
    // 17 points high around the suit's middle, with room for the 18-point figures' line.
    ranks[i] = P3V::label({16 + 42.0 * i, y - 3, 24, 23}, "", gfx::Font::systemFont(18), gfx::Color::clear(),
                          gfx::TextAlignment::Center);
    addSubview(suits[i]);
    addSubview(ranks[i]);
  }
  kind = P3V::label({144, y, 120, 17}, "", gfx::Font::systemFont(13), gfx::Color::fromRGB(140, 140, 140));
  addSubview(kind);
}

void YRKLTPoker3LotteryView::loadPoker3Result(const std::string& result) {
  YRKLTPoker3ResultEntity e;
  e.parseResult(result);
  // A result that yields no type name leaves the line as it was. "---" counts as a result: the
  // cards are shown, but the kind stays blank.
  if (e.typeName.empty()) return;
  for (int i = 0; i < 3; ++i) {
    suits[i]->setImage(YRKLTPoker3Pictures::suitImage(e.suit(i)));
    ranks[i]->setTextColor(YRKLTPoker3Util::getTextColorWithSuit(e.suit(i)));
    ranks[i]->setText(e.result(i));
  }
  kind->setText(e.typeName == "---" ? "" : e.typeName);
}

// ---- an item of the bet view ----

YRKLTPoker3ItemView::YRKLTPoker3ItemView(const gfx::Rect& frame, int poker3ItemType, const std::string& startNumber,
                                         std::optional<gfx::Color> textColor, int64_t amount, bool isFirst,
                                         int poker3GameType, int64_t tag)
    : ui::View(frame), type_(poker3ItemType) {
  setTag(tag);
  layer()->setBorderWidth(2);
  layer()->setBorderColor(gfx::Color::fromRGB(99, 192, 225));
  const double w = frame.width(), h = frame.height();
  // Types 0 to 2 show cards and types 4 to 6 get a button. Any other type has just the border and
  // the miss text.
  if (type_ >= 0 && type_ <= 2) addCards(startNumber, poker3GameType);
  if (type_ >= 4 && type_ <= 6) {
    button_ = std::make_shared<ui::Button>(gfx::Rect{2, 2, w - 4, h - 4});
    button_->setTag(5000);
    button_->setBackgroundColor(gfx::Color::clear());
    button_->layer()->setBorderWidth(2);
    button_->layer()->setBorderColor(gfx::Color::clear());
    // Captures the plain pointer, since a shared one would make the view and its button own each
    // other.
    button_->addTarget([this](ui::Control&, const ui::Event*) { buttonAction(); }, ui::ControlEvents::TouchUpInside);
    addSubview(button_);
  }
  if (type_ == 4) {
    button_->setTitle(startNumber);
    button_->setTitleColor(textColor.value_or(gfx::Color::white()));
    button_->titleLabel()->setFont(gfx::Font::systemFont(20));
    addSubview(YRKLTUIUtil::createImageView({(w - 50) / 2, 7, 50, 14}, YRKLTPoker3Pictures::imageNamed("poker3ItemDefault.png")));
  } else if (type_ == 5) {
    static const char* const names[] = {"poker3SameSpade.png", "poker3SameHeart.png", "poker3SameClub.png",
                                        "poker3SameDiamond.png"};
    const int suit = YRKLTPoker3Util::convertPokerSuitWithString(startNumber);
    // The suit number is the index into names, so the order of the pictures must match it. A
    // number of 4 or more adds no pictures.
    if (suit < 4) {
      for (int i = 0; i < 3; ++i) {
        auto img = YRKLTUIUtil::createImageView({w / 2 - 10 - 40 + 30.0 * i, (h - 24) / 2 - 8, 20, 24},
                                                YRKLTPoker3Pictures::imageNamed(names[suit]));
        addSubview(img);
      }
    }
  } else if (type_ == 6) {
    allLabel_ = P3V::label({0, 0, w, h - 20}, startNumber, gfx::Font::systemFont(20), textColor.value_or(gfx::Color::white()),
                           gfx::TextAlignment::Center);
    allLabel_->setTag(5001);
    // The label lies over the button and must let touches through to it.
    allLabel_->setUserInteractionEnabled(false);
    addSubview(allLabel_);
    static const char* const all[] = {"poker3AllSpade.png", "poker3AllHeart.png", "poker3AllClub.png", "poker3AllDiamond.png"};
    // Two suits are placed from the left edge and two from the right, leaving the middle to the
    // text.
    const double xs[] = {20, 58, w - 90, w - 52};
    for (int i = 0; i < 4; ++i)
      addSubview(YRKLTUIUtil::createImageView({xs[i], (h - 20) / 2 - 10, 18, 20}, YRKLTPoker3Pictures::imageNamed(all[i])));
  }
  const gfx::Color missColour = gfx::Color::fromRGB(255, 242, 137);
  missLabel_ = P3V::label({5, h - 20, w - 10, 20}, "", gfx::Font::systemFont(10), missColour, gfx::TextAlignment::Center);
  addSubview(missLabel_);
  // Shares the miss label's frame but is left-aligned, so the caption stands before the centred
  // value.
  if (isFirst) addSubview(P3V::label({5, h - 20, w - 10, 20}, "漏值", gfx::Font::systemFont(10), missColour));
  node_.thePoker3GameType = poker3GameType;
  node_.betNumber = startNumber;
  // Narrowed to 32 bits, so the amount has to fit that range.
  node_.amount = static_cast<int32_t>(amount);
  node_.hasMissString = isFirst;
}

// Type 0 shows three cards, type 1 a pair and type 2 a single card. For type 0, game 1002 counts
// upwards (rank 5 gives 5, 6, 7), game 1000 repeats the rank, and other games show blank cards.
void YRKLTPoker3ItemView::addCards(const std::string& startNumber, int poker3GameType) {
  const int rank = P3V::rankOf(startNumber);
  std::vector<std::string> ranks;
  if (type_ == 0) {
    if (poker3GameType == 1002) ranks = {P3V::rankText(rank), P3V::rankText(rank + 1), P3V::rankText(rank + 2)};
    else if (poker3GameType == 1000) ranks.assign(3, P3V::rankText(rank));
    else ranks.assign(3, "");
  } else {
    ranks.assign(type_ == 1 ? 2 : 1, P3V::rankText(rank));
  }
  const gfx::Color ink = gfx::Color::fromRGB(70, 70, 70);
  for (const auto& r : ranks) cards_.push_back(YRKLTPokerView::createPokerViewWithOrigin({0, 7}, r, ink, type_));
  // Each branch above adds at least one card, so front() exists. All share one type and so one
  // picture size. Three cards 30 wide take 92 points with their gaps; in a frame of 100 they start
  // at 4, 35 and 66.
  const double cardWidth = cards_.front()->frame().width();
  const double total = cardWidth * cards_.size() + (cards_.size() - 1);
  double x = std::round((frame().width() - total) / 2);
  for (auto& card : cards_) {
    card->setFrame({x, 7, cardWidth, card->frame().height()});
    addSubview(card);
    x += cardWidth + 1;
  }
}

void YRKLTPoker3ItemView::refreshLook() {
  if (!button_) return;
  const bool on = isSelect();
  button_->setBackgroundColor(on ? gfx::Color::fromRGB(10, 81, 109) : gfx::Color::clear());
  button_->layer()->setBorderColor(on ? gfx::Color::fromRGB(255, 250, 136) : gfx::Color::clear());
}

void YRKLTPoker3ItemView::buttonAction() {
  // The state is flipped before the notification, so observers already read the new choice from
  // isSelect and countMoney.
  node_.jetonArray[0] = node_.jetonArray[0] ? 0 : 1;
  refreshLook();
  fnd::NotificationCenter::defaultCenter().post(kNotificationPoker3Item, shared_from_this());
}

// Any non-zero flag selects. Unlike a tap it posts nothing, so an observer can call it without
// setting off another notification.
void YRKLTPoker3ItemView::selectItem(int flag) {
  node_.jetonArray[0] = flag ? 1 : 0;
  refreshLook();
}

bool YRKLTPoker3ItemView::isSelect() const { return node_.jetonArray[0] != 0; }

int YRKLTPoker3ItemView::countMoney() const { return isSelect() ? node_.amount : 0; }

void YRKLTPoker3ItemView::updateMissText(const std::string& text) { missLabel_->setText(text); }

void YRKLTPoker3ItemView::updateButtonTitle(const std::string& text) {
  // Type 6 has both a label and a button, and its text is in the label, so the label is tried
  // first; title() uses the same order. Items with neither ignore the text.
  if (allLabel_) allLabel_->setText(text);
  else if (button_) button_->setTitle(text);
}

std::string YRKLTPoker3ItemView::title() const {
  if (allLabel_) return allLabel_->text();
  return button_ ? button_->titleForState(ui::ControlState::Normal).value_or("") : "";
}

// ---- a playing card ----

YRKLTPokerView::YRKLTPokerView(const gfx::Rect& frame) : ui::View(frame) { setBackgroundColor(gfx::Color::clear()); }

YRKLTPokerView::YRKLTPokerView(const gfx::Point& origin, const std::string& number, gfx::Color color, int type)
    : ui::View(gfx::Rect{origin.x, origin.y, 0, 0}), type_(type) {
  setBackgroundColor(gfx::Color::clear());
  const bool big = type == 2;
  // For other types the frame stays 0 by 0, and no picture or labels are created.
  if (type < 0 || type > 2) return;
  const gfx::Image image = YRKLTPoker3Pictures::imageNamed(big ? "poker3DefaultBig.png" : "poker3DefaultMiddle.png");
  // The pictures are drawn at twice the point size.
  const double w = std::round(image.pixelWidth() / 2.0), h = std::round(image.pixelHeight() / 2.0);
  setFrame({std::round(origin.x), std::round(origin.y), w, h});
  picture_ = YRKLTUIUtil::createImageView({0, 0, w, h}, image);
  addSubview(picture_);
  const bool ten = number == "10";
  const double smallW = big ? 10 : 8, smallH = big ? 5 : 4;
  // "10" is the only rank with two figures, so it starts a little further left.
  const double smallX = big ? (ten ? 1.7 : 2.3) : (ten ? 1 : 1.5), smallY = big ? 0.5 : 1;
  const gfx::Font smallFont = gfx::Font::systemFont(big ? 5 : 4);
  smallRank = P3V::label({smallX, smallY, smallW, smallH}, number, smallFont, color);
  // The corner label mirrored through the card's centre. On a middle card 30 wide with rank "7", x
  // is 30 - 1.5 - 8 = 20.5, which leaves 1.5 points at the right as at the left. The half turn is
  // about the label's own centre, so it stays in place.
  turnedRank = P3V::label({w - smallX - smallW, h - smallY - smallH, smallW, smallH}, number, smallFont, color);
  turnedRank->setTransform(gfx::AffineTransform::rotation(M_PI));
  // Centred on the card; taller than the figures' 25 (27) points, so that the line of this font
  // is not cut, and a "10" shrinks to the card's width.
  const double largeH = std::max(big ? 27.0 : 25.0, h - 2 * (smallY + smallH)), inset = big ? 2 : 3;
  largeRank = P3V::label({inset / 2, (h - largeH) / 2, w - inset, largeH}, number, gfx::Font::systemFont(big ? 26 : 23), color,
                         gfx::TextAlignment::Center);
  largeRank->setAdjustsFontSizeToFitWidth(true);
  largeRank->setMinimumScaleFactor(0.6);
  for (const auto& l : {smallRank, turnedRank, largeRank}) addSubview(l);
}

std::shared_ptr<YRKLTPokerView> YRKLTPokerView::createPokerViewWithOrigin(const gfx::Point& origin, const std::string& number,
                                                                          gfx::Color color, int type) {
  return std::make_shared<YRKLTPokerView>(origin, number, color, type);
}

}  // namespace yrk
