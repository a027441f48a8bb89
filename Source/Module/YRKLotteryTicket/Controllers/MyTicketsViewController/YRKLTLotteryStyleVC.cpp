/*
 * Loads a plan's tickets page by page and draws each one as a block of text over a footer with its
 * multiple. getLotteryStyle stores the ids and sends the first request; vcMsgCenterProcess takes
 * the answer, notes the next page number and passes the replies on, and upDataWithArray appends
 * the tickets on the main queue. The table then asks rowAt for each row, which works out text and
 * height together so that both delegate calls agree. Requests and answers may come while there is
 * no table, so table_ is tested before use and the list is kept apart from it.
 */
#include "YRKLTLotteryStyleVC.h"

#include <cmath>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/NavigationController.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKLTLotteryCells.h"
#include "YRKLTRequestData.h"
#include "YRKLTTicketReplies.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTLotteryStyleVC_detail {

constexpr gfx::Color kPage = gfx::Color::fromRGB(255, 230, 200);

// The characters of a text (UTF-8 sequences kept whole).
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = 1;
    // The lead byte gives the sequence length: 0x33 ('3') is below 0xC0 and counts as one byte,
    // 0xE5 starts three. The cast matters, since a signed char would make such bytes negative and
    // fail every comparison.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

using fnd::text::split;

// The separator goes before each part except the first, so an empty list gives an empty text and a
// single part gets none.
std::string joined(const std::vector<std::string>& parts, const char* with) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? with : "") + parts[i];
  return out;
}

}  // namespace YRKLTLotteryStyleVC_detail

namespace LTSV = YRKLTLotteryStyleVC_detail;

void YRKLTLotteryStyleVC::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("票样");
}

void YRKLTLotteryStyleVC::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  // The page's own navigation item holds this button, so a strong capture would keep the page
  // alive.
  std::weak_ptr<YRKLTLotteryStyleVC> weak = sharedAs<YRKLTLotteryStyleVC>();
  navigationItem().setTitle("票样");
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->back();
  }));
  view()->setBackgroundColor(LTSV::kPage);
  currentStyleTotal_ = 0;
  const gfx::Rect area = visibleRect();
  table_ = CMTableView::initWithFrameCmStyle({5, 5, area.width() - 10, area.height() - 10},
                                             CMTableView::kStyleHeader | CMTableView::kStyleFooter);
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setShowsVerticalScrollIndicator(false);
  auto self = sharedAs<YRKLTLotteryStyleVC>();
  table_->setDataSource(self);
  table_->setTableDelegate(self);
  table_->setRefreshTableViewDelegate(self);
  view()->addSubview(table_);
  UIViewController_HUD::initHUDAtView(*this, view());
  // The first page may have come before the view.
  if (!infoArray_.empty()) table_->reloadData();
  // A request sent before the view existed had no HUD to show; the two counters tell that it is
  // still waiting.
  if (requestsSent_ > answered_) UIViewController_HUD::showHudWithAnimation(*this, true);
}

// Can run before the view is loaded, as nothing on this path touches table_. The ids and page
// number are stored first because the request is built from them.
void YRKLTLotteryStyleVC::getLotteryStyle(int32_t lotterTypeId, int64_t projectid, int32_t serverId) {
  lotterTypeId_ = lotterTypeId;
  projectid_ = projectid;
  serverId_ = serverId;
  pageNumber_ = "1";
  doRequestLotteryStrle();
}

void YRKLTLotteryStyleVC::requestLotteryResults(int32_t service, uint64_t bsType, int32_t operationType, const std::string& data) {
  doReqLotteryNormalDataBsTypeOperationTypeRequestDataApiVersion(service, bsType, operationType, data, "");
}

// Builds the body as bare JSON members without the outer braces. The type is the game number times
// 1000 plus 104, so game 127 sends 127104 and game 101 sends 101104; these match the numbers in
// the reply class names tested in matchingSubInterResponseData.
void YRKLTLotteryStyleVC::doRequestLotteryStrle() {
  // A total of 0 means no count is known yet, so the first request always passes.
  if (total_ > 0 && infoArray_.size() >= total_) return;
  // The server knows the viewer from the login on the connection.
  const std::string data = "\"type\":" + std::to_string(static_cast<int64_t>(lotterTypeId_) * 1000 + 104) +
                           ",\"projectid\":" + std::to_string(projectid_) + ",\"pageNumber\":" +
                           fnd::json::write(fnd::Value(pageNumber_)) + ",\"pageSize\":\"20\"";
  ++requestsSent_;
  requestLotteryResults(serverId_, static_cast<uint64_t>(lotterTypeId_), 104, data);
}

void YRKLTLotteryStyleVC::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  if (replies.isArray() && replies.count() > 0) {
    if (auto first = replies[int64_t{0}].objectAs<YRKLTSubInterfaceBase>()) {
      // The next page the header names; a reply without one keeps the page.
      if (first->nextPage() > 0) pageNumber_ = std::to_string(first->nextPage());
    }
    matchingInter3004ResponseData(replies);
  }
  // Queued even when the reply held nothing usable, so a failed request still stops the loading
  // signs. It comes after the replies are handled, so table updates already queued by then run
  // first.
  std::weak_ptr<YRKLTLotteryStyleVC> weak = sharedAs<YRKLTLotteryStyleVC>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock()) self->endLoading();
  });
}

void YRKLTLotteryStyleVC::endLoading() {
  // Counts all requests so far as answered, so a view loaded later does not raise the HUD again.
  answered_ = requestsSent_;
  UIViewController_HUD::hideHudWithAnimation(*this, false);
  if (!table_) return;
  UIScrollView_RefreshControl::refreshDone(*table_);
  UIScrollView_RefreshControl::setIsLoading(*table_, false);
}

// The reply's class decides which list is read; other classes are ignored. A missing list counts
// as no tickets, but the total is still passed on.
void YRKLTLotteryStyleVC::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::vector<std::shared_ptr<fnd::Object>> tickets;
  uint32_t total = 0;
  if (auto betting = std::dynamic_pointer_cast<YRKLTInterface200SubType121104>(reply)) {
    if (betting->ticketList) tickets.assign(betting->ticketList->begin(), betting->ticketList->end());
    total = betting->total;
  } else if (auto pools = std::dynamic_pointer_cast<YRKLTInterface203SubType101104>(reply)) {
    if (pools->list) tickets.assign(pools->list->begin(), pools->list->end());
    total = pools->total;
  } else {
    return;
  }
  std::weak_ptr<YRKLTLotteryStyleVC> weak = sharedAs<YRKLTLotteryStyleVC>();
  // The list is captured by value because the block outlives this call, and the weak pointer drops
  // the update if the page has gone.
  fnd::DispatchQueue::mainQueue().async([weak, tickets, total] {
    if (auto self = weak.lock()) self->upDataWithArray(tickets, total);
  });
}

// Appends one page and replaces the total with the latest reply's. With 45 tickets at 20 a page
// the running count goes 20, 40, 45, and isMore_ turns false at the third.
void YRKLTLotteryStyleVC::upDataWithArray(const std::vector<std::shared_ptr<fnd::Object>>& tickets, uint32_t total) {
  total_ = total;
  infoArray_.insert(infoArray_.end(), tickets.begin(), tickets.end());
  currentStyleTotal_ += static_cast<uint32_t>(tickets.size());
  isMore_ = currentStyleTotal_ < total_;
  if (table_) table_->reloadData();
}

void YRKLTLotteryStyleVC::refreshStypeData(const fnd::Value&) {
  if (isMore_) {
    UIViewController_HUD::showHudWithAnimation(*this, true);
    doRequestLotteryStrle();
    return;
  }
  if (!table_) return;
  UIScrollView_RefreshControl::setHitTheEnd(*table_);
  endLoading();
}

// A true loadType asks for the next page, false starts again from the first.
bool YRKLTLotteryStyleVC::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  std::weak_ptr<YRKLTLotteryStyleVC> weak = sharedAs<YRKLTLotteryStyleVC>();
  if (loadType) {
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto self = weak.lock()) self->refreshStypeData(fnd::Value::dictionary({{"refreshType", 1}, {"forceRefresh", true}}));
    });
    return true;
  }
  infoArray_.clear();
  if (table_) table_->reloadData();
  pageNumber_ = "1";
  // Without this reset the old rows would still count: 20 old and 20 new of 40 would look complete
  // after one page.
  currentStyleTotal_ = 0;
  total_ = 0;
  doRequestLotteryStrle();
  return true;
}

void YRKLTLotteryStyleVC::scrollViewDidScroll(ui::ScrollView&) {
  // An empty list is skipped so that the end is not marked while a restarted load is still waiting
  // for its first rows.
  if (table_ && !isMore_ && !infoArray_.empty()) UIScrollView_RefreshControl::setHitTheEnd(*table_);
}

void YRKLTLotteryStyleVC::back() {
  UIViewController_HUD::hideHudWithAnimation(*this, false);
  if (navigationController()) navigationController()->popViewController(true);
}

void YRKLTLotteryStyleVC::receiveLowMemoryWarning() {
  // From here table_ is null until loadUIData builds a new one.
  if (table_) table_->removeFromSuperview();
  table_.reset();
  infoArray_.clear();
  pageNumber_ = "1";
}

// ---------------------------------------------------------------- rows

YRKLTLotteryStyleVC::Row YRKLTLotteryStyleVC::poolsRow(const YRKLTFootballTicketItem& ticket, double w) {
  Row row;
  const std::vector<std::string> parts = LTSV::split(ticket.content, ',');
  // In a single ticket each part is a full line of picks, set out one character at a time: 310
  // becomes 3, 1 and 0, each after three spaces. A line takes 20 points and the footer 30.
  if (ticket.isSingle) {
    std::vector<std::string> lines;
    for (const auto& part : parts) {
      std::string line;
      for (const auto& c : LTSV::characters(part)) line += "   " + c;
      lines.push_back(line);
    }
    const double height = 20.0 * static_cast<double>(lines.size());
    row.info = LTSV::joined(lines, "\n");
    row.infoFrame = {15, 0, w - 20, height};
    row.value = "    单式      " + std::to_string(ticket.multiple) + "倍";
    row.height = height + 30;
    return row;
  }
  // In a multiple ticket each part is one match with all its picks, turned here into a column over
  // three rows. For 31,310,0 the rows read 3 3 . then 1 1 . then . 0 0; the dots keep the columns
  // aligned.
  std::string threes, ones, zeros;
  for (const auto& part : parts) {
    threes += std::string("   ") + (part.find('3') != std::string::npos ? "3" : ".");
    ones += std::string("   ") + (part.find('1') != std::string::npos ? "1" : ".");
    zeros += std::string("   ") + (part.find('0') != std::string::npos ? "0" : ".");
  }
  row.info = threes + "\n" + ones + "\n" + zeros;
  row.infoFrame = {5, 0, w - 10, 60};
  row.value = "   复式     " + std::to_string(ticket.multiple) + "倍";
  row.height = 90;
  return row;
}

YRKLTLotteryStyleVC::Row YRKLTLotteryStyleVC::bettingRow(const YRKLTTicketFormatInfo& ticket, int32_t game, double w) {
  Row row;
  std::vector<std::string> items;
  if (ticket.matchList)
    for (const auto& m : *ticket.matchList) {
      const std::string options = LTSV::joined(m->betOptions, ","), odds = LTSV::joined(m->sps, ",");
      // Only these two games name the play on each match; for others the prefix is empty.
      const bool mixed = game == 127 || game == 135;
      items.push_back("[" + (mixed ? m->gameType : std::string()) + m->orderNumberName + ":" + options + "@" + odds + "]");
    }
  row.info = LTSV::joined(items, "*\n");
  // Rounded up so the last line is not clipped: a measured 33.4 gives 34, and a row of 64. A
  // ticket without matches gets a fixed 30.
  const double height =
      row.info.empty() ? 30 : std::ceil(gfx::measureText(row.info, gfx::Font::systemFont(14), {300, 0}).height);
  row.infoFrame = {5, 0, w - 10, height};
  row.value = "   " + ticket.pass + "     " + std::to_string(ticket.multiple) + "倍";
  row.height = height + 30;
  return row;
}

YRKLTLotteryStyleVC::Row YRKLTLotteryStyleVC::rowAt(int64_t index) const {
  // The negative test must come first, as the cast would turn -1 into a huge index. Out-of-range
  // rows and unknown ticket classes both give a default Row.
  if (index < 0 || static_cast<size_t>(index) >= infoArray_.size()) return Row{};
  const double w = table_ ? table_->frame().width() : 365;
  const auto& ticket = infoArray_[static_cast<size_t>(index)];
  if (auto pools = std::dynamic_pointer_cast<YRKLTFootballTicketItem>(ticket)) return poolsRow(*pools, w);
  if (auto betting = std::dynamic_pointer_cast<YRKLTTicketFormatInfo>(ticket)) return bettingRow(*betting, lotterTypeId_, w);
  return Row{};
}

std::optional<double> YRKLTLotteryStyleVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  return rowAt(path.row).height;
}

ui::TableViewCellPtr YRKLTLotteryStyleVC::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  // The row number is part of the identifier, so a cell is reused only for the same position. The
  // ticket there may have changed after a refresh, so frames and texts are set again each time.
  const std::string identifier = "cell" + std::to_string(path.row);
  auto cell = std::dynamic_pointer_cast<YRKLTLotteryStyleCell>(table.dequeueReusableCellWithIdentifier(identifier));
  if (!cell) {
    cell = std::make_shared<YRKLTLotteryStyleCell>(ui::TableViewCellStyle::Default, identifier);
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  }
  const Row row = rowAt(path.row);
  const double w = table.frame().width();
  cell->setFrame({0, 0, w, row.height});
  auto info = cell->lotteryStyleInfoLabel();
  info->setFrame(row.infoFrame);
  info->setNumberOfLines(0);
  info->setText(row.info);
  // The divider is two points high and straddles the edge between text and footer: with text
  // ending at 140 it covers 139 to 141.
  cell->lineView()->setFrame({0, row.infoFrame.maxY() - 1, w + 1, 2});
  cell->lotteryStyleBackView()->setFrame({0, 0, w, row.infoFrame.height() + 30});
  auto value = cell->lotteryStyleValueLabel();
  // The footer fills the 30 points that poolsRow and bettingRow add to the text height; change
  // them together.
  value->setFrame({5, row.infoFrame.maxY(), w - 10, 30});
  value->setText(row.value);
  return cell;
}

void registerLotteryStylePage(fnd::ClassRegistry& registry) {
  YRKLotteryBaseViewController::registerPageClass<YRKLTLotteryStyleVC, YRKLotteryBaseViewController>(registry);
}

}  // namespace yrk
