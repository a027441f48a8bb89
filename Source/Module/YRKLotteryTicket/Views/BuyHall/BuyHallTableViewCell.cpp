/*
 * Fills one row of the buy hall and keeps its countdown running. The constructor builds all views
 * once; setLotteryType then looks the game up through rowOf, sets texts, badges and overlay, and
 * decides whether the cell listens to ticks. Each tick goes through updateBuyHallCell to the main
 * queue and ends in refreshDetail, which rewrites only the third line. deadLine_ is the switch
 * between them: while it is empty, refreshDetail does nothing. The reply must be set before the
 * type, and since it is held weakly its owner has to keep it alive.
 */
#include "BuyHallTableViewCell.h"

#include <algorithm>

#include "NSDate+Convenience.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "NSString+Util.h"
#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {

namespace BuyHallTableViewCell_detail {

constexpr gfx::Color kName = gfx::Color::fromRGB(95, 95, 95);
constexpr gfx::Color kSecond = gfx::Color::fromRGB(121, 121, 121);
constexpr gfx::Color kThird = gfx::Color::fromRGB(148, 148, 148);
constexpr double kHour = 3600;

// Decides the third line: Countdown rows show the time left, Sports rows a match, and Unknown rows
// get neither an item nor an icon.
enum class Kind { Countdown, Sports, Unknown };

// What a game type stands for in the row. The defaults are what an unknown type ends up with: the
// name "---" and no item.
struct Row {
  std::shared_ptr<YRKLTBuyHallBasicItem> item;
  const char* name = "---";
  bool jackpot = false;
  Kind kind = Kind::Unknown;
  // Number put into the icon's file name. It can differ from the game type, as several types may
  // share one picture.
  int icon = 0;
  bool alwaysListen = false;
  bool football = false;
};

Row rowOf(const YRKLTInterface209SubType101* reply, int64_t t) {
  Row r;
  // Without a reply every lookup gives null, so a row still gets its name and icon but no item.
  const auto item = [&](int32_t type) { return reply ? reply->basicItemWithType(type) : nullptr; };
  r.kind = Kind::Countdown;
  // The type is its own icon number unless a case below replaces it: 113 stays 113, while 122
  // becomes 121 and 133 becomes 132.
  r.icon = static_cast<int>(t);
  switch (t) {
    case 1: r.name = "福彩3D"; break;
    case 2: r.name = "双色球"; r.jackpot = true; break;
    case 3: r.name = "七乐彩"; break;
    case 4: r.name = "大乐透"; r.jackpot = true; break;
    case 5: r.name = "排列三"; break;
    case 6: r.name = "排列五"; break;
    case 7: r.name = "七星彩"; break;
    case 101: r.name = "胜负彩"; break;
    case 102: r.name = "任选九"; break;
    case 204: r.name = "11选5"; break;
    case 205: r.name = "快3"; r.alwaysListen = true; break;
    case 207: r.name = "快乐扑克"; r.alwaysListen = true; break;
    case 111: case 112: case 113: case 114: case 115:
      r.name = "北京单场";
      r.kind = Kind::Sports;
      break;
    case 121: case 122: case 123: case 124: case 127: case 128:
      r.name = "竞彩足球";
      r.kind = Kind::Sports;
      r.icon = 121;
      r.football = true;
      break;
    case 131: case 132: case 133: case 134: case 135:
      r.name = "竞彩篮球";
      r.kind = Kind::Sports;
      r.icon = 132;
      break;
    default:
      r.kind = Kind::Unknown;
      r.icon = 0;
      // Returns before the lookup below, so an unknown type never carries an item.
      return r;
  }
  // Looked up by the type itself, not by the shared icon number: 122 asks for 122 although its
  // picture is 121.
  r.item = item(static_cast<int32_t>(t));
  return r;
}

gfx::Image homeImage(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("YRKLTHome"));
}

std::shared_ptr<ui::Label> label(double size, gfx::Color color, const std::string& text) {
  auto l = std::make_shared<ui::Label>(gfx::Rect{});
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setBackgroundColor(gfx::Color::clear());
  l->setText(text);
  return l;
}

// Names the first match only, away team before home team. A home name 湖人 with an empty away name
// gives 热门赛事:--vs湖人; anything but an array with a dictionary in front gives dashes on both sides.
std::string hotMatch(const fnd::Value& matchs) {
  const fnd::Value first = matchs.isArray() ? matchs[0] : fnd::Value();
  if (!first.isDictionary()) return "热门赛事:--vs--";
  const auto name = [&](const char* key) {
    const fnd::Value v = first[key];
    return v.isString() && !v.str().empty() ? v.str() : std::string("--");
  };
  return "热门赛事:" + name("AwayName") + "vs" + name("HomeName");
}

}  // namespace BuyHallTableViewCell_detail

namespace BHC = BuyHallTableViewCell_detail;

BuyHallTableViewCell::BuyHallTableViewCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  gfx::Rect f = frame();
  // The width has to be set before setupCell, which measures the card and the sales-stopped
  // picture from frame().
  f.size = {ui::Screen::main().bounds().width(), kRowHeight};
  setFrame(f);
  setupCell();
}

BuyHallTableViewCell::~BuyHallTableViewCell() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

// Runs once, from the constructor. Each label is placed under the one before, so they must be made
// in this order; their texts are placeholders that give the first heights and are replaced when a
// type is set.
void BuyHallTableViewCell::setupCell() {
  setBackgroundColor(gfx::Color::white());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const double width = frame().width();
  // 13 points free on the left and 10 on the right. The card is 82 - 10 = 72 high, which puts the
  // 50-point icon at (72 - 50) / 2 = 11 inside it.
  card_ = std::make_shared<ui::View>(gfx::Rect{13, 5, width - 23, kRowHeight - 10});
  card_->setBackgroundColor(gfx::Color::clear());
  contentView()->addSubview(card_);
  const double cardH = card_->frame().height();
  iconView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, (cardH - 50) / 2, 50, 50});
  iconView_->setImage(BHC::homeImage("quick3Icon.png"));
  card_->addSubview(iconView_);
  const double left = 50 + 17;
  content_ = std::make_shared<ui::View>(gfx::Rect{left, 0, card_->frame().width() - left, cardH});
  content_->setBackgroundColor(gfx::Color::clear());
  card_->addSubview(content_);

  labelTitle_ = BHC::label(18, BHC::kName, "快三");
  labelTitle_->sizeToFit();
  labelTitle_->setFrame({0, iconView_->frame().minY(), labelTitle_->frame().width(), labelTitle_->frame().height()});
  content_->addSubview(labelTitle_);
  labelSubTitle_ = BHC::label(12, BHC::kSecond, "10分钟一期 返奖率高达59%");
  labelSubTitle_->sizeToFit();
  labelSubTitle_->setFrame({0, labelTitle_->frame().maxY() + 5, labelSubTitle_->frame().width(),
                            labelSubTitle_->frame().height()});
  content_->addSubview(labelSubTitle_);
  labelDetail_ = BHC::label(11, BHC::kThird, "距--期截止:--小时--分--秒");
  labelDetail_->sizeToFit();
  labelDetail_->setFrame({0, labelSubTitle_->frame().maxY() + 3, content_->frame().width(),
                          labelDetail_->frame().height()});
  content_->addSubview(labelDetail_);

  // Makes a hidden badge level with the name, shifted by dy. Without a given size it takes that of
  // its picture. The x of 0 is provisional: layoutSubviews places the badge once it is shown.
  const auto badge = [&](const char* name, std::optional<gfx::Size> size, double dy) {
    auto view = std::make_shared<ui::ImageView>(gfx::Rect{});
    view->setImage(BHC::homeImage(name));
    gfx::Size s = size ? *size : view->image().size();
    view->setFrame({0, labelTitle_->frame().minY() + dy, s.width, s.height});
    view->setHidden(true);
    content_->addSubview(view);
    return view;
  };
  plusAwardView_ = badge("plus_award.png", gfx::Size{52, 18}, 0);
  aNewIcon_ = badge("new_lottery.png", std::nullopt, -5);
  tonightKJ_ = badge("tonight_kj.png", std::nullopt, 0);
  dgIcon_ = badge("dggdIcon@2x.png", std::nullopt, 0);

  closeOverlay_ = std::make_shared<ui::View>(bounds());
  closeOverlay_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  closeOverlay_->setHidden(true);
  // The dimming is a view of its own because alpha also applies to subviews; set on the overlay,
  // it would fade the sales-stopped picture as well.
  auto shade = std::make_shared<ui::View>(closeOverlay_->bounds());
  shade->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  shade->setBackgroundColor(gfx::Color::black());
  shade->setAlpha(0.1);
  closeOverlay_->addSubview(shade);
  auto stop = std::make_shared<ui::ImageView>(gfx::Rect{});
  stop->setImage(BHC::homeImage("stop_sell.png"));
  stop->setFrame({width * 0.8, 11, stop->image().size().width, stop->image().size().height});
  closeOverlay_->addSubview(stop);
  // Added to the cell itself, not to contentView, and after the row's views, so that it covers the
  // whole row.
  addSubview(closeOverlay_);
  layoutLines();
}

// The three lines fitted to their texts, hanging from the icon's top; the badges' tops at the
// name's (the new-game badge 5 points higher).
void BuyHallTableViewCell::layoutLines() {
  const double width = content_->frame().width();
  // Each label still has the width its last text needed, so it gets the full line back before
  // being fitted to the new text.
  for (const auto& label : {labelTitle_, labelSubTitle_, labelDetail_}) {
    gfx::Rect f = label->frame();
    f.size.width = width;
    label->setFrame(f);
    label->sizeToFit();
  }
  const double h1 = labelTitle_->frame().height(), h2 = labelSubTitle_->frame().height();
  const double h3 = labelDetail_->frame().height();
  double y = iconView_->frame().minY();
  labelTitle_->setFrame({0, y, std::min(width, labelTitle_->frame().width()), h1});
  y += h1 + 5;
  labelSubTitle_->setFrame({0, y, std::min(width, labelSubTitle_->frame().width()), h2});
  y += h2 + 3;
  // The third line keeps the full width instead of the fitted one: refreshDetail changes its text
  // on every tick without coming back here.
  labelDetail_->setFrame({0, y, width, h3});
  for (const auto& badge : {plusAwardView_, aNewIcon_, tonightKJ_, dgIcon_}) {
    gfx::Rect f = badge->frame();
    // Only the height is settled here; x depends on which badges are visible and is left to
    // layoutSubviews.
    f.origin.y = labelTitle_->frame().minY() + (badge == aNewIcon_ ? -5 : 0);
    badge->setFrame(f);
  }
}

void BuyHallTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // Starts from the fitted width of the name, so layoutLines must have run for the current text;
  // setLotteryType does that before it asks for layout.
  double x = labelTitle_->frame().maxX() + 12;
  for (const auto& badge : {aNewIcon_, plusAwardView_, tonightKJ_}) {
    // Hidden badges take no room. A visible plus-award badge, 52 wide, moves the next one by 57
    // points.
    if (badge->isHidden()) continue;
    gfx::Rect f = badge->frame();
    f.origin.x = x;
    badge->setFrame(f);
    x += f.width() + 5;
  }
  if (!dgIcon_->isHidden()) {
    gfx::Rect f = dgIcon_->frame();
    f.origin.x = x;
    dgIcon_->setFrame(f);
  }
}

void BuyHallTableViewCell::registCellUpdatingNotify() {
  // Guards against a second registration, which would refresh the row twice per tick.
  if (listening_) return;
  listening_ = true;
  // The callback holds the cell weakly, so listening does not keep it alive. sharedAs needs a cell
  // already owned by a shared_ptr, so this cannot run from the constructor.
  std::weak_ptr<BuyHallTableViewCell> weak = sharedAs<BuyHallTableViewCell>();
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kUpdateNotification, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto self = weak.lock()) self->updateBuyHallCell(&n);
                                                       });
}

void BuyHallTableViewCell::unregistCellUpdatingNotify() {
  if (!listening_) return;
  listening_ = false;
  fnd::NotificationCenter::defaultCenter().removeObserver(this, kUpdateNotification);
}

void BuyHallTableViewCell::setBuyHallObj(const std::shared_ptr<YRKLTInterface209SubType101>& reply) {
  // Only stores the reply; the row changes when setLotteryType is called next. Once the owner
  // drops the reply, items are no longer found and the clock offset falls back to 0.
  if (reply != buyHallObj_.lock()) buyHallObj_ = reply;
}

void BuyHallTableViewCell::setLotteryType(int64_t type) {
  lotteryType_ = type;
  iconName_ = fnd::format("%dLotteryIcon.png", type);
  // Cells are reused, so listening, deadline and badges of the previous game are cleared before
  // the new one decides on them.
  unregistCellUpdatingNotify();
  deadLine_.reset();
  plusAwardView_->setHidden(true);
  tonightKJ_->setHidden(true);
  dgIcon_->setHidden(true);
  const auto reply = buyHallObj_.lock();
  const BHC::Row row = BHC::rowOf(reply.get(), type);
  // For an unknown type model_ keeps the earlier item, which is why the steps below test row.kind
  // as well as model_.
  if (row.kind != BHC::Kind::Unknown) model_ = row.item;
  labelTitle_->setText(row.name);
  if (row.kind == BHC::Kind::Unknown) {
    iconName_.clear();
  } else {
    iconName_ = fnd::format("%dLotteryIcon.png", row.icon);
    if (row.jackpot) {
      const auto lt = std::dynamic_pointer_cast<YRKLTBuyHallLTCItem>(model_);
      // The cast gives null for a missing item or one of another class, and both end as "--", like
      // an empty surplus. A surplus of 123456789 reads 1亿2345万.
      const std::string amount = lt && !lt->surplus.empty() ? NSString_Util::cnNumber(lt->surplus) : std::string();
      labelSubTitle_->setText("奖池滚存：" + (amount.empty() ? std::string("--") : amount));
    } else {
      labelSubTitle_->setText(model_ ? model_->title : std::string());
    }
  }
  if (row.kind == BHC::Kind::Sports) {
    const auto sports = std::dynamic_pointer_cast<YRKLTBuyHallSportsItem>(model_);
    // Cleared on the item itself and before it is copied to deadLine_ below. With no deadline
    // refreshDetail returns at once and leaves the match text standing.
    if (model_) model_->deadLine.reset();
    labelDetail_->setText(BHC::hotMatch(sports ? sports->matchs : fnd::Value()));
    dgIcon_->setHidden(!row.football);
  }
  if (model_ && row.kind == BHC::Kind::Countdown) {
    // The difference is negative for a deadline already passed, so a closed issue counts as soon
    // too. 59 minutes is 3540 seconds and listens, two hours is 7200 and does not. This is decided
    // only when the row is filled.
    const bool soon = model_->deadLine && onDeviceClock(*model_->deadLine).timeIntervalSinceNow() < BHC::kHour;
    if (row.alwaysListen || soon) registCellUpdatingNotify();
  }
  if (model_ && row.kind != BHC::Kind::Unknown) {
    // A copy, so that refreshDetail can clear the cell's deadline without touching the item.
    deadLine_ = model_->deadLine;
    plusAwardView_->setHidden(!model_->isPlusAward);
    tonightKJ_->setHidden(!model_->isTonight);
    closeOverlay_->setHidden(!model_->isClosed);
  } else if (row.kind != BHC::Kind::Unknown) {
    // A known game without an item must not keep the sales-stopped overlay of the row shown
    // before.
    closeOverlay_->setHidden(true);
  }
  // Shows the time left at once instead of waiting for a tick. Without a source it never asks for
  // a reload, so a closed issue keeps its deadline for the hall's first tick.
  refreshDetail(nullptr);
  // Has to follow the last text change, as it measures the labels.
  layoutLines();
  iconView_->setImage(iconName_.empty() ? gfx::Image() : BHC::homeImage(iconName_));
  setNeedsLayout();
}

void BuyHallTableViewCell::updateBuyHallCell(const fnd::Notification* notification) {
  // Held strongly into the queued block, so the sender is still there when the main queue gets to
  // it; the cell is held only weakly and may be gone by then.
  std::shared_ptr<fnd::Object> source = notification ? notification->object : nullptr;
  std::weak_ptr<BuyHallTableViewCell> weak = sharedAs<BuyHallTableViewCell>();
  auto& main = fnd::DispatchQueue::mainQueue();
  if (main.isCurrent()) {
    refreshDetail(source);
    return;
  }
  main.async([weak, source] {
    if (auto self = weak.lock()) self->refreshDetail(source);
  });
}

// Main thread.
void BuyHallTableViewCell::refreshDetail(const std::shared_ptr<fnd::Object>& tickSource) {
  // Empty for sports rows, unknown types and issues whose reload has been dealt with; the third
  // line then stays as it is.
  if (!deadLine_) return;
  const auto left = NSDate_Convenience::descriptionFromNow(onDeviceClock(*deadLine_));
  // No text, or an empty one, means the deadline has passed, and the closed line is shown instead.
  if (left && !left->empty()) {
    const std::string phase = model_ && !model_->phase.empty() ? model_->phase : std::string("--");
    labelDetail_->setText(fnd::format("距%@期截止：%@", phase, *left));
    return;
  }
  labelDetail_->setText(kClosedText);
  // Null for a direct refresh and for a sender that is not a refresh target; both stop at the
  // closed text.
  auto* hall = dynamic_cast<BuyHallRefreshTarget*>(tickSource.get());
  // A row filled with a closed issue keeps its deadline until the hall's tick has asked for the
  // next issue.
  if (!hall || (lotteryType_ != 205 && lotteryType_ != 207)) return;
  {
    // All three times are on the device's clock, as lotteryBeginTime and lotteryEndTime already
    // take the offset off.
    const double now = fnd::Date::now().timeIntervalSince1970();
    const double begin = lotteryBeginTime().timeIntervalSince1970();
    const double end = lotteryEndTime().timeIntervalSince1970();
    std::optional<double> delay;
    // 100 seconds before opening the delay is 100; at any time from opening until the end it is
    // 10; from the end on it stays empty and nothing is scheduled.
    if (now < begin) delay = begin - now;
    else if (now < end) delay = 10;
    if (delay) {
      // The hall may be closed while the delay runs, so the block must not keep it alive. It runs
      // on a global queue, so refreshData is called off the main thread.
      std::weak_ptr<fnd::Object> target = tickSource;
      fnd::dispatchAfter(*delay, fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High), [target] {
        auto page = target.lock();
        if (auto* h = dynamic_cast<BuyHallRefreshTarget*>(page.get()))
          h->refreshData(fnd::Value::dictionary({{kUpdateNotification, true}}));
      });
    }
  }
  // The reload is asked for once per closed issue.
  deadLine_.reset();
}

double BuyHallTableViewCell::serverClockOffset() const {
  // The weak reply may have expired; the server's clock is then taken to agree with the device's.
  const auto reply = buyHallObj_.lock();
  return reply && reply->serverClockOffset ? *reply->serverClockOffset : 0;
}

// With the server 600 seconds ahead, its 12:20 is 12:10 on the device.
fnd::Date BuyHallTableViewCell::onDeviceClock(fnd::Date serverTime) const { return serverTime - serverClockOffset(); }

// Takes the date from the server's clock, not the device's: at 23:55 on a device 600 seconds
// behind, the server is at 00:05, so the next day's hours are meant. The result is shifted back by
// the offset, turning 09:00 into 08:50. If the text cannot be parsed, the device's present time is
// returned.
fnd::Date BuyHallTableViewCell::serverToday(int hour, int minute) const {
  const double offset = serverClockOffset();
  const fnd::Date serverNow = fnd::Date::now() + offset;
  const std::string day = fnd::DateFormatter::format(serverNow, "yyyy-MM-dd");
  const auto at = fnd::DateFormatter::parse(fnd::format("%@ %02d:%02d:00", day, hour, minute), "yyyy-MM-dd HH:mm:ss");
  return at ? *at - offset : serverNow - offset;
}

fnd::Date BuyHallTableViewCell::lotteryBeginTime() const { return serverToday(9, 0); }

fnd::Date BuyHallTableViewCell::lotteryEndTime() const {
  // Only 205 has the later end. Other types get 22:05 as well, but refreshDetail asks for these
  // hours only for 205 and 207.
  return lotteryType_ == 205 ? serverToday(22, 35) : serverToday(22, 5);
}

}  // namespace yrk
