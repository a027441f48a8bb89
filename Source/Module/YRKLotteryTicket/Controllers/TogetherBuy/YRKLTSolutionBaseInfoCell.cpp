/*
 * Lays out one plan's summary row once, in the constructor; afterwards only texts, images, colours
 * and visibility change as replies arrive. The merge flag, fixed at construction, decides which
 * subviews exist, and updateData tests the same flag before it touches them. The ticket button
 * starts disabled until updateData finds a reply that allows it, and a tap then goes through
 * buttonAction to the weakly held delegate. The static functions need no cell: they map game ids
 * to names and services and build the sample page from a reply.
 */
#include "YRKLTSolutionBaseInfoCell.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "CMViewController.h"
#include "CommonFormatFunc.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTLotteryStyleVC.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTProgressView.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSolutionBaseInfoCell_detail {

constexpr gfx::Color kGrey = gfx::Color::fromRGB(130, 130, 130);
constexpr gfx::Color kRed = gfx::Color::fromRGB(220, 40, 5);
constexpr gfx::Color kDisabled = gfx::Color::fromRGB(170, 170, 170);

gfx::Image picture(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(name,
                                                                        YRKLTSportsLotteryImageCache::imagesFolder("YRKLTBuyFollow"));
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return YRKLTUIUtil::plainLabel(frame, size, colour, alignment);
}

std::string yuan(double amount) { return CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(amount), true) + "元"; }

// Drops the year and the seconds. When the formatter returns no value the result is "", so the
// label goes blank rather than showing the raw text.
std::string time(const std::string& text) {
  return CommonFormatFunc::formatDateSrcFormatDestFormat(text, "yyyy'-'MM'-'dd' 'HH':'mm':'ss", "MM'-'dd' 'HH':'mm")
      .value_or("");
}

// The can-buy value in 13 points, centred; a money text has every character but its last in red.
gfx::AttributedString canBuy(const std::string& text) {
  gfx::TextAttributes plain;
  plain.font = gfx::Font::systemFont(13);
  plain.foregroundColor = gfx::Color::black();
  plain.paragraphStyle = gfx::ParagraphStyle{gfx::TextAlignment::Center};
  gfx::AttributedString out(text, plain);
  // The red range stops one short of the end, so in an amount from yuan() the closing "元" stays
  // black. "--" stays wholly black, and the length test keeps the range from being empty.
  if (text != "--" && out.length() > 1) {
    gfx::TextAttributes red;
    red.foregroundColor = kRed;
    out.addAttributes(red, {0, out.length() - 1});
  }
  return out;
}

}  // namespace YRKLTSolutionBaseInfoCell_detail

namespace SBIC = YRKLTSolutionBaseInfoCell_detail;

// The table is built on the first call and shared by later ones. It is searched with find, so an
// unknown id gives "" and adds no entry.
std::string YRKLTSolutionBaseInfoCell::getGameSubName(int64_t id) {
  static const std::map<int64_t, const char*> names = {
      {1, "福彩3D"},           {2, "双色球"},           {3, "七乐彩"},           {4, "大乐透"},
      {5, "排列三"},           {6, "排列五"},           {7, "七星彩"},           {101, "足彩 胜负彩"},
      {102, "足彩 任选九"},    {103, "足彩 半全场"},    {104, "足彩 进球彩"},    {110, "北京单场"},
      {111, "北京单场 胜负平"}, {112, "北京单场 上下单双"}, {113, "北京单场 总进球"}, {114, "北京单场 比分"},
      {115, "北京单场 半全场"}, {120, "竞彩足球"},         {121, "竞彩足球 让球胜负平"}, {122, "竞彩足球 比分"},
      {123, "竞彩足球 总进球"}, {124, "竞彩足球 半全场"}, {127, "竞彩足球 混投"},   {128, "竞彩足球 胜负平"},
      {130, "竞彩篮球"},       {131, "竞彩篮球 胜负"},   {132, "竞彩篮球 让分胜负"}, {133, "竞彩篮球 胜分差"},
      {134, "竞彩篮球 大小分"}, {135, "竞彩篮球 混投"},   {204, "11选5"},          {205, "快3"},
      {207, "扑克三"}};
  const auto it = names.find(id);
  return it == names.end() ? std::string() : it->second;
}

// Ids outside the three groups give 0 even when getGameSubName knows them: 120 and 130 have names,
// yet their service is 0, while 121 gives 200 and 131 gives 202.
int32_t YRKLTSolutionBaseInfoCell::getServerId(int32_t id) {
  if (id >= 101 && id <= 104) return 203;
  if ((id >= 121 && id <= 124) || id == 127 || id == 128) return 200;
  if (id >= 131 && id <= 135) return 202;
  return 0;
}

std::shared_ptr<YRKLTLotteryStyleVC> YRKLTSolutionBaseInfoCell::ticketSamplePage(int64_t gameTypeId,
                                                                                 const YRKLTInterface208SubType1101* reply,
                                                                                 const std::string& projectId) {
  // The upper bound must be tested before the cast to int32_t below, which could otherwise turn a
  // large id into a different game.
  if (!reply || !reply->projectInfo || gameTypeId <= 0 || gameTypeId > INT32_MAX) return nullptr;
  const std::string& id = reply->projectInfo->projectId.empty() ? projectId : reply->projectInfo->projectId;
  // Digits only, and at most 18 of them: the largest int64_t has 19 digits, so std::stoll below
  // can neither fail to parse nor overflow.
  if (id.empty() || id.size() > 18 || id.find_first_not_of("0123456789") != std::string::npos) return nullptr;
  const auto game = static_cast<int32_t>(gameTypeId);
  auto page = CMViewController::create<YRKLTLotteryStyleVC>();
  page->getLotteryStyle(game, std::stoll(id), getServerId(game));
  return page;
}

YRKLTSolutionBaseInfoCell::YRKLTSolutionBaseInfoCell(ui::TableViewCellStyle style, std::string reuseIdentifier,
                                                     const std::string& gameTypeName, const std::string& gameTypeId,
                                                     bool isMergeType)
    : ui::TableViewCell(style, std::move(reuseIdentifier)), curGameTypeName_(gameTypeName), isMergeType_(isMergeType) {
  // An id that is empty, longer than six characters or not all digits counts as 0, which has no
  // name in the table. The length limit also keeps std::stoll in range.
  const bool digits = !gameTypeId.empty() && gameTypeId.size() <= 6 && gameTypeId.find_first_not_of("0123456789") == std::string::npos;
  // Despite its name, this member holds the display name, not the id: "2" is stored as "双色球".
  // updateData puts it in front of the issue number.
  curGameTypeId_ = getGameSubName(digits ? std::stoll(gameTypeId) : 0);
  const double w = ui::Screen::main().bounds().width();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::white());
  auto content = contentView();
  content->setBackgroundColor(gfx::Color::white());
  auto add = [&](const std::shared_ptr<ui::View>& v) {
    content->addSubview(v);
    return v;
  };
  nameLabel_ = SBIC::label({5, 0, w / 2 + 30, 30}, 15, gfx::Color::black());
  nameLabel_->setText(curGameTypeId_);
  add(nameLabel_);
  if (isMergeType_) {
    // Ends at w - 75, five points before the button: on a width of 320 it runs from 190 to 245 and
    // the button starts at 250.
    solutionStateLabel_ = SBIC::label({w / 2 + 30, 0, w / 2 - 105, 30}, 15, gfx::Color::black());
    add(solutionStateLabel_);
  }
  lotteryStateButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  lotteryStateButton_->setFrame({w - 70, 2, 60, 25});
  lotteryStateButton_->titleLabel()->setFont(gfx::Font::systemFont(15));
  lotteryStateButton_->setTitleColor(SBIC::kDisabled);
  lotteryStateButton_->setBackgroundImage(SBIC::picture("solutionAmountBG.png").stretchable({8, 8, 8, 8}));
  lotteryStateButton_->setEnabled(false);
  add(lotteryStateButton_);
  auto dash = std::make_shared<ui::ImageView>(gfx::Rect{0, 30, w, 1});
  dash->setImage(SBIC::picture("dashLine.png"));
  add(dash);
  // Left edge of the amounts block; a joint purchase leaves 75 points for the ring and the head
  // count.
  const double x0 = isMergeType_ ? 75 : 3;
  if (isMergeType_) {
    progressView_ = std::make_shared<YRKLTProgressView>(gfx::Rect{0, 35, 75, 65});
    add(progressView_);
    auto people = std::make_shared<ui::ImageView>(gfx::Rect{20, 103, 9, 9});
    people->setImage(SBIC::picture("people.png"));
    add(people);
    buyNoLabel_ = SBIC::label({30, 100, 45, 15}, 10, gfx::Color::black());
    add(buyNoLabel_);
  }
  auto block = std::make_shared<ui::ImageView>(gfx::Rect{x0, 35, w - x0 - 3, 75});
  block->setImage(SBIC::picture("solutionAmountBG.png").stretchable({10, 10, 10, 10}));
  add(block);
  // Joint purchases have four columns, three of 67 and a last one that takes the rest: at width
  // 320 they start at 75, 142, 209 and 276, the last being 44 wide. Otherwise three equal columns
  // share the width less 6.
  const double cw = isMergeType_ ? 67 : (w - 6) / 3;
  auto column = [&](int i) { return gfx::Rect{x0 + cw * i, 0, i == 3 ? w - (x0 + cw * 3) : cw, 20}; };
  // Takes the rectangle by value, so one column can be placed at both the title height (45) and
  // the value height (70).
  auto at = [](gfx::Rect r, double y) {
    r.origin.y = y;
    return r;
  };
  projectAmountTitleLabel_ = SBIC::label(at(column(0), 45), 12, SBIC::kGrey, gfx::TextAlignment::Center);
  afterNoPeriods_ = SBIC::label(at(column(1), 45), 12, SBIC::kGrey, gfx::TextAlignment::Center);
  afterNoPeriods_->setText(std::string("注数*倍数"));
  canBuyTitleLabel_ = SBIC::label(at(column(2), 45), 12, SBIC::kGrey, gfx::TextAlignment::Center);
  totalAmountLabel_ = SBIC::label(at(column(0), 70), 12, gfx::Color::black(), gfx::TextAlignment::Center);
  timesLabel_ = SBIC::label(at(column(1), 70), 12, gfx::Color::black(), gfx::TextAlignment::Center);
  canBuyLabel_ = std::make_shared<YRKLTAttributedView>(at(column(2), 70));
  canBuyLabel_->setBackgroundColor(gfx::Color::clear());
  // The loop list holds labels only; canBuyLabel_ is of another view type and is added on its own.
  for (const auto& v : {projectAmountTitleLabel_, afterNoPeriods_, canBuyTitleLabel_, totalAmountLabel_, timesLabel_}) add(v);
  add(canBuyLabel_);
  if (isMergeType_) {
    auto title = SBIC::label(at(column(3), 45), 12, SBIC::kGrey, gfx::TextAlignment::Center);
    title->setText(std::string("佣金"));
    add(title);
    commissionLabel_ = SBIC::label(at(column(3), 70), 12, gfx::Color::black(), gfx::TextAlignment::Center);
    add(commissionLabel_);
  }
  // Added after the block and the column labels, so the stamp is drawn over them.
  winIV_ = std::make_shared<ui::ImageView>(gfx::Rect{w - 53, 45, 48, 28});
  winIV_->setHidden(true);
  add(winIV_);
  if (isMergeType_) {
    auto line = std::make_shared<ui::View>(gfx::Rect{0, 132, w, 1});
    line->setBackgroundColor(gfx::Color::fromRGB(217, 217, 217));
    add(line);
  } else {
    auto saw = std::make_shared<ui::ImageView>(gfx::Rect{0, 125, w, 17});
    saw->setImage(SBIC::picture("serration_bg.png"));
    add(saw);
  }
  // The two times share the width right of the ring (the whole width without one).
  const double tx = isMergeType_ ? 75 : 0, tw = (w - tx) / 4;
  auto startTitle = SBIC::label({tx, 113, tw, 15}, 10, SBIC::kGrey, gfx::TextAlignment::Right);
  startTitle->setText(std::string("发起时间: "));
  auto endTitle = SBIC::label({tx + 2 * tw, 113, tw, 15}, 10, SBIC::kGrey, gfx::TextAlignment::Right);
  endTitle->setText(std::string("截止时间: "));
  startTimeLabel_ = SBIC::label({tx + tw, 113, tw, 15}, 10, gfx::Color::black());
  deadLineLabel_ = SBIC::label({tx + 3 * tw, 113, tw, 15}, 10, gfx::Color::black());
  for (const auto& v : {startTitle, endTitle, startTimeLabel_, deadLineLabel_}) add(v);
}

void YRKLTSolutionBaseInfoCell::setCellDelegate(const std::shared_ptr<YRKLTSolutionBaseInfoCellDelegate>& delegate) {
  cellDelegate_ = delegate;
  // The target is added once. Later calls only replace the delegate, which buttonAction reads at
  // the moment of the tap, so a tap is never reported twice.
  if (buttonWired_) return;
  buttonWired_ = true;
  // Needs a cell already held by a shared_ptr, which is why this is not done in the constructor.
  // The weak capture avoids a cycle, since the cell owns the button and the button keeps the
  // closure.
  std::weak_ptr<YRKLTSolutionBaseInfoCell> weak = sharedAs<YRKLTSolutionBaseInfoCell>();
  lotteryStateButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->buttonAction();
      },
      ui::ControlEvents::TouchUpInside);
}

void YRKLTSolutionBaseInfoCell::buttonAction() {
  if (auto delegate = cellDelegate_.lock()) delegate->solutionBaseInfoCellToPublish(*this);
}

void YRKLTSolutionBaseInfoCell::updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply, bool isValidGameId) {
  // Without these parts the row keeps what it showed before. The follow data may be absent; a
  // default object then stands in for it.
  if (!reply || !reply->projectInfo || !reply->betDescription) return;
  const auto& p = *reply->projectInfo;
  const YRKLTFollowsData empty;
  const auto& f = reply->followsData ? *reply->followsData : empty;
  if (!p.gameName.empty()) nameLabel_->setText(curGameTypeId_ + " 第" + p.gameName + "期");
  if (isMergeType_) solutionStateLabel_->setText(p.pName);
  lotteryStateButton_->setTitle(p.tName);
  // The state code is compared as text, so both spellings of four are accepted.
  const bool printed = p.tCode == "4" || p.tCode == "04";
  const bool enabled = printed && isValidGameId && reply->betDescription->isCanVisit;
  lotteryStateButton_->setEnabled(enabled);
  lotteryStateButton_->setTitleColor(enabled ? SBIC::kRed : SBIC::kDisabled);
  if (isMergeType_) {
    // The division comes before the conversion to double, so the percent is cut, not rounded: 1999
    // of 3000 gives 66. A total of zero gives 0 instead of dividing by zero.
    const auto rate = [&](uint64_t n) { return p.totalAmount ? static_cast<double>(n * 100 / p.totalAmount) : 0.0; };
    progressView_->setBuyRate(rate(p.buyedAmount), rate(p.filledAmount));
    buyNoLabel_->setText(std::to_string(p.joinCount) + "人");
  }
  if (f.buyType == 1 && f.followStatusId == 1) {
    projectAmountTitleLabel_->setText(std::string("实际金额"));
    totalAmountLabel_->setText(SBIC::yuan(f.actualAmount));
  } else if (f.buyType == 1 && f.followStatusId == 0) {
    projectAmountTitleLabel_->setText(std::string("方案预算"));
    totalAmountLabel_->setText(SBIC::yuan(static_cast<double>(p.totalAmount)));
  } else if (f.buyType != 1) {
    projectAmountTitleLabel_->setText(std::string("方案总额"));
    totalAmountLabel_->setText(SBIC::yuan(static_cast<double>(p.totalAmount)));
  }
  if (reply->isFollowProject) {
    afterNoPeriods_->setText(std::string("追号期数"));
    timesLabel_->setText(std::to_string(f.totalPeriod));
  } else {
    timesLabel_->setText(std::to_string(p.quantity) + "*" + std::to_string(p.multiple));
  }
  canBuyTitleLabel_->setText(std::string(p.projectStatusId == 1 ? "可认购" : "奖金"));
  // Below step 6 an open project (status 1) shows the amount left and any other status shows "--";
  // from step 6 on the win amount is shown.
  if (p.sysProcessStepId < 6)
    canBuyText_ = p.projectStatusId == 1 ? SBIC::yuan(static_cast<double>(p.remainder())) : "--";
  else
    canBuyText_ = SBIC::yuan(p.winAmount);
  canBuyLabel_->setText(SBIC::canBuy(canBuyText_));
  if (isMergeType_) {
    char rate[32];
    // The rate is a fraction: 0.05 becomes "5.0%".
    std::snprintf(rate, sizeof rate, "%.1f%%", p.commisionRate * 100);
    commissionLabel_->setText(std::string(rate));
  }
  // Step above 5 is the same boundary as for the win amount above, so a stamp never appears beside
  // "--".
  stampName_ = p.sysProcessStepId > 5 && p.isWined ? (printed ? "prize_tamp_red.png" : "prize_tamp_gray.png") : "";
  // Set on every update, so a cell that showed a winning plan loses its stamp when it is filled
  // with another that has none.
  winIV_->setHidden(stampName_.empty());
  if (!stampName_.empty()) winIV_->setImage(SBIC::picture(stampName_));
  startTimeLabel_->setText(SBIC::time(p.insertTime));
  deadLineLabel_->setText(SBIC::time(p.endTime));
}

}  // namespace yrk
