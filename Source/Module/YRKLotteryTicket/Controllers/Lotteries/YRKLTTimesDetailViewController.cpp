/*
 * Shows one draw of a lottery game as a card and two prize grids above a bet button. loadUIData
 * builds the views from the game, name and issue set beforehand and sends the request;
 * vcMsgCenterProcess handles its end, and matchingSubInterResponseData stores the draw or the
 * failure text. Those two results are guarded by mutex_, while view work is posted to the main
 * queue. The table methods read the draw through detail(), so without one the table has no rows.
 */
#include "YRKLTTimesDetailViewController.h"

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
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
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTLotteryResultCell.h"
#include "YRKLTRequestData.h"
#include "YRKLTResultGridView.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTTimesDetail_detail {

constexpr gfx::Color kPaper = gfx::Color::fromRGB(255, 231, 197);
constexpr gfx::Color kBorder = gfx::Color::fromRGB(236, 207, 162);
constexpr gfx::Color kOrange = gfx::Color::fromRGB(255, 128, 0);
constexpr const char* kFailed = "期次详情获取失败";

// The reply classes each carry their own detailInfo, so the casts are tried in turn. Null means
// either another class or a reply whose detailInfo is null, and the caller treats both as a
// failure.
std::shared_ptr<YRKLTAnnouncementBaseInfo> detailOf(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface204SubType1119>(reply)) return r->detailInfo;
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface204SubType6119>(reply)) return r->detailInfo;
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface204SubType7119>(reply)) return r->detailInfo;
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface205SubType4119>(reply)) return r->detailInfo;
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface205SubType2119>(reply)) return r->detailInfo;
  return nullptr;
}

// Goes by the class name: "YRKLTInterface204SubType6119" has the right start and ends in "119", so
// it passes. The length test comes first because size() - 3 would wrap around for a shorter name.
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

// Call this before the view loads: loadUIData reads the game and the name for the button and the
// request, and nothing here refreshes them later. An empty issue id is accepted and passed on to
// the request.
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

  // The table and the button share the height: in a view 603 high the table gets 570 and the
  // button starts at 570. The flexible height here and the flexible top margin of the button keep
  // the two edges together when the view is resized.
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
  // The page owns the button and the button keeps this closure, so a strong reference would form a
  // cycle.
  betButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->betAction();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(betButton_);

  UIViewController_HUD::initHUD(*this);
  // For other game numbers, such as 204, nothing is sent and the table stays empty.
  if (game_ >= 1 && game_ <= 7) doRequest();
}

void YRKLTTimesDetailViewController::doRequest() {
  const fnd::Value header = YRKLTDrawFormat::detailRequestHeader(game_, YRKAppContext::sharedInstance().channelNo(),
                                                                 YRKAppContext::sharedInstance().currentVersionNum());
  // Leaves before the indicator goes up, since without a request no message would come to take it
  // down.
  if (header.isNil()) return;
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  doReqLotteryNormalData(header, YRKLTDrawFormat::detailRequestData(game_, issueId_));
}

// The names are lookup keys for the class registry, so their uneven capitals have to match the
// registered names exactly.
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

// Hands out its own shared_ptr, so a caller's draw stays alive even if a later reply replaces
// detail_ in the meantime.
std::shared_ptr<YRKLTAnnouncementBaseInfo> YRKLTTimesDetailViewController::detail() const {
  std::lock_guard lock(mutex_);
  return detail_;
}

std::string YRKLTTimesDetailViewController::failureText() const {
  std::lock_guard lock(mutex_);
  return failure_;
}

void YRKLTTimesDetailViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  bool answered = false;
  if (replies.isArray() && replies.count() > 0) {
    // A refusal counts as answered too, since this looks at the kind of reply and not at its error
    // code.
    for (const auto& item : replies.items())
      if (auto reply = item.objectAs<YRKLTSubInterfaceBase>(); reply && TD::isDetailReply(*reply)) answered = true;
    // The replies are handed on before the lock below is taken, because
    // matchingSubInterResponseData locks mutex_ itself.
    matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(message));
  }
  std::string failure;
  {
    std::lock_guard lock(mutex_);
    // A request that ended without its answer (time-out, lost channel, an answer that could not
    // be read) is a failure like a refusal; a draw already on show stays.
    if (!answered && !detail_) failure_ = TD::kFailed;
    // A refusal shows its own text even over an earlier draw. A request without an answer shows
    // the general text if there is no draw, and nothing if there is one.
    if (answered || !detail_) failure = failure_;
  }
  // Whatever the message, the indicator goes.
  std::weak_ptr<YRKLTTimesDetailViewController> weak = sharedAs<YRKLTTimesDetailViewController>();
  // The text is captured by value, so the block needs no lock, and a page that has gone by then is
  // skipped.
  fnd::DispatchQueue::mainQueue().async([weak, failure] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudDefault(*self);
    if (!failure.empty()) UIViewController_HUD::showHudWithAnimationAnimatedDimBackgroundHidenAfterDelay(*self, failure, true, false, 2);
  });
}

void YRKLTTimesDetailViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  if (!reply) return;
  if (TD::isDetailReply(*reply)) {
    auto found = TD::detailOf(reply);
    // An empty error and "0" both mean success. With error "1", a reply shows its errmsg, or the
    // general text if that is empty.
    const bool refused = !reply->error().empty() && reply->error() != "0";
    std::string failure;
    if (refused || !found) failure = reply->errmsg().empty() ? TD::kFailed : reply->errmsg();
    std::lock_guard lock(mutex_);
    // A refusal leaves the earlier draw in place, while a success also clears the old failure
    // text. The lock ends with this block, before the reload, whose row methods lock mutex_ again
    // through detail().
    if (failure.empty()) detail_ = found;
    failure_ = failure;
  }
  std::weak_ptr<YRKLTTimesDetailViewController> weak = sharedAs<YRKLTTimesDetailViewController>();
  onMain([weak] {
    auto self = weak.lock();
    if (self && self->table_) self->table_->reloadData();
  });
}

std::shared_ptr<YRKLTAnnouncementItem> YRKLTTimesDetailViewController::getAnnouncementItem(
    const YRKLTAnnouncementBaseInfo& detail) const {
  auto item = std::make_shared<YRKLTAnnouncementItem>();
  item->result = detail.result;
  item->gameName = detail.gameName;
  item->gameTypeId = game_;
  item->drawTime = detail.drawTime;
  item->lotteryName = lotteryName_;
  // Game 5 uses the same detail type, so the cast alone would let its preview through; the game
  // number has to be checked as well.
  if (game_ == 1)
    if (const auto* fc3d = dynamic_cast<const YRKLTFC3DAnnouncementDetail*>(&detail)) item->resultPreview = fc3d->resultPreview;
  return item;
}

int64_t YRKLTTimesDetailViewController::numberOfRowsInSection(ui::TableView&, int64_t) { return detail() ? 3 : 0; }

std::optional<double> YRKLTTimesDetailViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.row == 0) return 100;
  // The height needs just the number of lines, so no draw is passed. With 16 lines the row is 15 *
  // 25 + 30.5 = 405.5 high.
  const auto grid = YRKLTDrawFormat::detailGrid(game_, static_cast<int>(ip.row), nullptr);
  return YRKLTDrawFormat::gridRowHeight(grid.lines);
}

ui::TableViewCellPtr YRKLTTimesDetailViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // One copy serves the whole cell, so a reply arriving meanwhile cannot mix two draws in it.
  const auto d = detail();
  const auto plainCell = [&ip] {
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default,
                                                    "resultTimeCell0" + std::to_string(ip.row));
    cell->setBackgroundColor(TD::kPaper);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    return cell;
  };
  if (!d) return plainCell();
  if (ip.row == 0) {
    // The draw as the result lists show it: the game, the issue, the time and the balls.
    const std::string identifier = "resultTimeCell0" + std::to_string(ip.row);
    auto drawCell = std::dynamic_pointer_cast<YRKLTLotteryResultCell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!drawCell) {
      drawCell = std::make_shared<YRKLTLotteryResultCell>(ui::TableViewCellStyle::Default, identifier, 3);
      // Subviews are loaded once when the cell is made; a reused cell just receives the new item
      // below.
      drawCell->loadUISubviews(game_, d->result);
      drawCell->setBackgroundColor(TD::kPaper);
      drawCell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    }
    drawCell->setAnnouncementItem(getAnnouncementItem(*d));
    return drawCell;
  }
  // Grid rows get a fresh cell on each call, so an old grid cannot remain under the new one.
  auto cell = plainCell();
  const double w = table.bounds().width();
  ui::View& content = *cell->contentView();
  const auto grid = YRKLTDrawFormat::detailGrid(game_, static_cast<int>(ip.row), d.get());
  // Row 1's labels head its columns; row 2's also head its lines.
  const int dataType = ip.row == 2 ? 1 : 0;
  // The grid ends flush with its row: for 16 lines it is 401.5 high and starts at 4, which gives
  // the row height of 405.5.
  auto view = CMView::create<YRKLTResultGridView>(gfx::Rect{4, 4, w - 8, (grid.lines - 1) * 25 + 26.5});
  // In row 2 the first column is taken by labels, so the values are cut into rows one shorter than
  // the column count: with 3 columns they are taken in pairs.
  view->gridWithLevelRowCount(grid.columns, grid.lines, grid.labels,
                              YRKLTResultGridView::rowsOf(grid.values, dataType == 1 ? grid.columns - 1 : grid.columns),
                              dataType, 1);
  view->setViewBorderWidth(1, TD::kBorder, 3);
  view->setTag(kGridTag);
  content.addSubview(view);
  return cell;
}

// Drops the table but keeps the draw and the failure text. A reload already queued finds table_
// null and does nothing.
void YRKLTTimesDetailViewController::receiveLowMemoryWarning() {
  YRKLTDrawDetailBaseViewController::receiveLowMemoryWarning();
  if (table_) {
    table_->removeFromSuperview();
    table_.reset();
  }
}

}  // namespace yrk
