#include "YRKLTTimesDetailViewController.h"

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "Foundation/Text.h"
#include "Foundation/Thread.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TableViewCell.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTResultGridView.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTTimesDetail_detail {

constexpr gfx::Color kPaper = gfx::Color::fromRGB(255, 231, 197);
constexpr gfx::Color kBorder = gfx::Color::fromRGB(236, 207, 162);
constexpr gfx::Color kRed = gfx::Color::fromRGB(255, 59, 60);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(23, 137, 236);
constexpr gfx::Color kOrange = gfx::Color::fromRGB(255, 128, 0);
constexpr const char* kFailed = "期次详情获取失败";

int64_t utf16Length(const std::string& s) { return static_cast<int64_t>(fnd::text::utf16Length(s)); }

std::shared_ptr<YRKLTAnnouncementBaseInfo> detailOf(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface204SubType1119>(reply)) return r->detailInfo;
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface204SubType6119>(reply)) return r->detailInfo;
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface204SubType7119>(reply)) return r->detailInfo;
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface205SubType4119>(reply)) return r->detailInfo;
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface205SubType2119>(reply)) return r->detailInfo;
  return nullptr;
}

bool isDetailReply(const YRKLTSubInterfaceBase& reply) {
  const std::string name(reply.className());
  return name.size() > 3 && name.compare(name.size() - 3, 3, "119") == 0 && name.rfind("YRKLTInterface20", 0) == 0;
}

}  // namespace YRKLTTimesDetail_detail

namespace TD = YRKLTTimesDetail_detail;

void YRKLTTimesDetailViewController::initExtendedData() {
  YRKLTDrawDetailBaseViewController::initExtendedData();
  setTitle("期次详情");
}

void YRKLTTimesDetailViewController::setCurrentGameTypeIdWithLotteryNameWithGameId(int64_t game, const std::string& name,
                                                                                 const std::string& issue) {
  game_ = game;
  lotteryName_ = name;
  issueId_ = issue;
}

void YRKLTTimesDetailViewController::loadUIData() {
  YRKLTDrawDetailBaseViewController::loadUIData();
  const gfx::Rect b = view()->bounds();
  view()->setBackgroundColor(TD::kPaper);
  std::weak_ptr<YRKLTTimesDetailViewController> weak = sharedAs<YRKLTTimesDetailViewController>();
  addNavigationButtons("lottery-detail-share");

  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, b.width(), b.height() - 33}, ui::TableViewStyle::Plain);
  table_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  table_->setBackgroundColor(TD::kPaper);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setBounces(false);
  table_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  table_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(table_);

  betButton_ = std::make_shared<ui::Button>(gfx::Rect{0, b.height() - 33, b.width(), 33});
  betButton_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  betButton_->setBackgroundColor(TD::kOrange);
  betButton_->setTitle(lotteryName_ + " 投注", ui::ControlState::Normal);
  betButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Normal);
  betButton_->titleLabel()->setFont(gfx::Font::systemFont(16));
  betButton_->setTag(game_);
  betButton_->setIdentifier("lottery-detail-bet");
  betButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->betAction();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(betButton_);

  UIViewController_HUD::initHUD(*this);
  if (game_ >= 1 && game_ <= 7) doRequest();
}

void YRKLTTimesDetailViewController::doRequest() {
  const fnd::Value header = YRKLTDrawFormat::detailRequestHeader(game_, YRKAppContext::sharedInstance().channelNo(),
                                                                 YRKAppContext::sharedInstance().currentVersionNum());
  if (header.isNil()) return;
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  doReqLotteryNormalData(header, YRKLTDrawFormat::detailRequestData(game_, issueId_));
}

std::string YRKLTTimesDetailViewController::selectionPageName(int64_t game) {
  switch (game) {
    case 1: return "YRKLTWelFareTickets3DViewController";
    case 2: return "YRKLTDoubleColorBallViewConTroller";
    case 3: return "YRKLTSeVenHappyLotteryViewController";
    case 4: return "YRKLTBigHappyBetViewController";
    case 5: return "YRKLTRankThreeViewController";
    case 6: return "YRKLTRankFiveViewController";
    case 7: return "YRKLTSevenStarTicketsViewConTroller";
    default: return {};
  }
}

void YRKLTTimesDetailViewController::betAction() {
  const std::string name = selectionPageName(game_);
  if (name.empty()) return;
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(name);
  if (!page) {
    CMLOG(CMLogLevelInfo, "the selection page %@ is not registered", name);
    return;
  }
  presentInOwnNavigation(page);
}

std::shared_ptr<YRKLTAnnouncementBaseInfo> YRKLTTimesDetailViewController::detail() const {
  std::lock_guard lock(mutex_);
  return detail_;
}

std::string YRKLTTimesDetailViewController::failureText() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

void YRKLTTimesDetailViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  if (!reply || !TD::isDetailReply(*reply)) return;
  auto found = TD::detailOf(reply);
  const bool refused = !reply->error().empty() && reply->error() != "0";
  std::string failure;
  if (refused || !found) failure = reply->errmsg().empty() ? TD::kFailed : reply->errmsg();
  {
    std::lock_guard lock(mutex_);
    if (failure.empty()) detail_ = found;
    failure_ = failure;
  }
  std::weak_ptr<YRKLTTimesDetailViewController> weak = sharedAs<YRKLTTimesDetailViewController>();
  onMain([weak, failure] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudDefault(*self);
    if (!failure.empty()) UIViewController_HUD::showHudWithAnimationAnimatedDimBackgroundHidenAfterDelay(*self, failure, true, false, 2);
    if (self->table_) self->table_->reloadData();
  });
}

int64_t YRKLTTimesDetailViewController::numberOfRowsInSection(ui::TableView&, int64_t) { return detail() ? 3 : 0; }

std::optional<double> YRKLTTimesDetailViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.row == 0) return 100;
  const auto grid = YRKLTDrawFormat::detailGrid(game_, static_cast<int>(ip.row), nullptr);
  return YRKLTDrawFormat::gridRowHeight(grid.lines);
}

ui::TableViewCellPtr YRKLTTimesDetailViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const auto d = detail();
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default,
                                                  "resultTimeCell0" + std::to_string(ip.row));
  cell->setBackgroundColor(TD::kPaper);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  if (!d) return cell;
  const double w = table.bounds().width();
  ui::View& content = *cell->contentView();
  if (ip.row == 0) {
    auto box = YRKLTUIUtil::createView({4, 4, w - 8, 92}, gfx::Color::white());
    box->layer()->setBorderWidth(1);
    box->layer()->setBorderColor(TD::kBorder);
    box->layer()->setCornerRadius(3);
    auto name = YRKLTUIUtil::createLeftAlignLabelWithFrame({12, 10, 90, 20}, lotteryName_, gfx::Color::black(),
                                                           gfx::Font::systemFont(14));
    const std::string issue = d->gameName.empty() ? std::string() : "第" + d->gameName + "期";
    auto issueLabel = YRKLTUIUtil::createLeftAlignLabelWithFrame({102, 10, 130, 20}, issue, gfx::Color::fromRGB(90, 90, 90),
                                                                 gfx::Font::systemFont(12));
    auto time = YRKLTUIUtil::createLabelWithFrame({w - 140, 10, 120, 20}, d->drawTime.substr(0, 16),
                                                  gfx::Color::fromRGB(90, 90, 90), gfx::Font::systemFont(12));
    const auto line = YRKLTDrawFormat::resultLine(game_, d->result);
    auto result = std::make_shared<YRKLTAttributedLabel>(gfx::Rect{12, 44, w - 32, 30});
    std::string text = line.line.text;
    if (!line.tryNumber.empty()) text += "  试机号:" + line.tryNumber;
    const int64_t all = TD::utf16Length(text), red = TD::utf16Length(line.line.text.substr(0, line.line.frontLength));
    result->setText(text);
    result->setFont(gfx::Font::systemFont(19), 0, all);
    result->setColor(TD::kRed, 0, red);
    if (all > red) result->setColor(TD::kBlue, red, all - red);
    if (!line.tryNumber.empty()) {
      const int64_t shown = TD::utf16Length(line.line.text);
      result->setColor(gfx::Color::fromRGB(140, 140, 140), shown, all - shown);
      result->setFont(gfx::Font::systemFont(14), shown, all - shown);
    }
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{name, issueLabel, time, result}) box->addSubview(v);
    content.addSubview(box);
    return cell;
  }
  const auto grid = YRKLTDrawFormat::detailGrid(game_, static_cast<int>(ip.row), d.get());
  // Row 1's labels head its columns; row 2's also head its lines.
  const int dataType = ip.row == 2 ? 1 : 0;
  auto view = CMView::create<YRKLTResultGridView>(gfx::Rect{4, 4, w - 8, (grid.lines - 1) * 25 + 26.5});
  view->gridWithLevelRowCount(grid.columns, grid.lines, grid.labels,
                              YRKLTResultGridView::rowsOf(grid.values, dataType == 1 ? grid.columns - 1 : grid.columns),
                              dataType, 1);
  view->setViewBorderWidth(1, TD::kBorder, 3);
  view->setTag(kGridTag);
  content.addSubview(view);
  return cell;
}

void YRKLTTimesDetailViewController::receiveLowMemoryWarning() {
  YRKLTDrawDetailBaseViewController::receiveLowMemoryWarning();
  if (table_) {
    table_->removeFromSuperview();
    table_.reset();
  }
}

}  // namespace yrk
