/*
 * Lets a shareholder choose a meeting, vote on its motions and send the votes one request at a
 * time. The meeting list pushes the voting page with the meeting's record, and the code list does
 * the same after writing the picked code into that record. The voting page loads the motions in
 * one request and splits them into two record arrays, held by its ordinary and its cumulative
 * table. Taps and typing write "votetype" or "votenumber" straight into those records, and
 * submitting reads the same records back. After a confirmation the table calls its delegate, the
 * page, which starts a chain where the answer to one vote sends the next, and closing the final
 * alert reloads the motions. Request and tap callbacks hold weak pointers, while alerts hold a raw
 * delegate that is cleared before its owner goes.
 */
#include "VotingPages.h"

#include <algorithm>
#include <cmath>

#include "Graphics/TextLayout.h"
#include "TradeArtwork.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace voting_pages {

namespace scroll = UIScrollView_RefreshControl;
constexpr gfx::Color kSubmitColor = gfx::Color::fromRGB(248, 127, 80);
constexpr gfx::Color kListGround = gfx::Color::fromRGB(242, 242, 242);
constexpr gfx::Color kStrip = gfx::Color::fromWhite(0.9);

// Record fields are addressed by tag strings such as "2529" or by the local keys "votetype" and
// "votenumber". The result is plain text, which callers test with empty() or join to a caption.
std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

// The parent holds the label from here on; the returned pointer is for callers that restyle it or
// lay it out again. Passing 0 for lines lets the text wrap to as many lines as it needs.
std::shared_ptr<ui::Label> label(ui::View& parent, const gfx::Rect& frame, const std::string& s, double size,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left, int64_t lines = 1) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(s);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(gfx::Color::black());
  l->setBackgroundColor(gfx::Color::clear());
  l->setTextAlignment(alignment);
  l->setNumberOfLines(lines);
  parent.addSubview(l);
  return l;
}

// The tap closure lives as long as the button does. Callers therefore capture weak pointers to the
// view or page that holds the button, since a strong one would close a cycle and keep both alive.
std::shared_ptr<ui::Button> button(ui::View& parent, const gfx::Rect& frame, const std::string& title, gfx::Color ground,
                                   std::function<void()> tap) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setTitle(title);
  b->setTitleColor(gfx::Color::black());
  b->setTitleColor(gfx::Color::gray(), ui::ControlState::Disabled);
  b->titleLabel()->setFont(gfx::Font::systemFont(14));
  b->setBackgroundColor(ground);
  b->layer()->setBorderWidth(1);
  b->layer()->setBorderColor(gfx::Color::lightGray());
  b->addTarget([tap = std::move(tap)](ui::Control&, const ui::Event*) { tap(); }, ui::ControlEvents::TouchUpInside);
  parent.addSubview(b);
  return b;
}

// Sets both direction bits (1 | 2 = 3), so the refresh delegate has to handle a pull to refresh
// (loadType false) and a load of more rows (loadType true). The data source and the delegates are
// left to the caller, which sets them once it has a shared pointer to itself.
std::shared_ptr<CMTableView> list(ui::View& parent, const gfx::Rect& frame) {
  auto t = CMTableView::initWithFramePullDirection(frame, 1 | 2);
  t->setBackgroundColor(kListGround);
  t->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  t->setTag(10001);
  parent.addSubview(t);
  return t;
}

// The lottery's pull arrows. The state and date lines keep the control's colour: white, they
// would not show on the light grey.
void pullArrows(CMTableView& list) {
  if (auto control = list.scrollControl()) control->useLotteryArrowImages();
}

// Starts hidden and is added after the list, so it lies over the list's area once an answer leaves
// no records and its owner shows it.
std::shared_ptr<ui::ImageView> emptyImage(ui::View& parent, const gfx::Rect& frame) {
  auto v = std::make_shared<ui::ImageView>(frame);
  v->setImage(TradeArtwork::image("WT_NoRecord.png"));
  v->setContentMode(ui::ContentMode::Center);
  v->setHidden(true);
  parent.addSubview(v);
  return v;
}

// Makes a new cell for each call instead of reusing one. No label, button or handler of another
// row can linger, but whatever a row shows has to be rebuilt from its record.
ui::TableViewCellPtr plainCell() {
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "Cell");
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(gfx::Color::white());
  return cell;
}

// The delegate is a raw pointer, so whoever passes itself must keep the returned alert and call
// forget() on it before it is destroyed. In the callback the cancel button has index 0 and the
// others count from 1.
std::shared_ptr<ui::AlertView> alert(ui::AlertViewDelegate* delegate, const std::string& title,
                                     const std::string& message, const std::string& cancel,
                                     std::vector<std::string> others = {}) {
  auto a = std::make_shared<ui::AlertView>(title, message, delegate, cancel, std::move(others));
  a->show();
  return a;
}

// Detaches an alert that may still be on screen, so that a later tap does not call a destroyed
// owner. Null is fine, as an owner may never have shown one.
void forget(const std::shared_ptr<ui::AlertView>& a) {
  if (a) a->setDelegate(nullptr);
}

}  // namespace voting_pages

namespace vp = voting_pages;
namespace HUD = UIViewController_HUD;

// ---- VoteByPhoneController ----

VoteByPhoneController::~VoteByPhoneController() { vp::forget(emptyAlert_); }

// The list takes the screen height less 44 points and the status bar: on a 667-point screen with a
// 20-point status bar, 667 - 44 - 20 = 603. The paging state and the array are reset before the
// first request, because its answer appends to the one and counts up the other.
void VoteByPhoneController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle("股东大会");
  const auto screen = ui::Screen::main().bounds();
  view()->setBackgroundColor(gfx::Color::white());
  const gfx::Rect frame{0, 0, screen.width(), screen.height() - 44 - WTMenuBases::statusBarHeight()};
  tableView_ = vp::list(*view(), frame);
  tableView_->setIdentifier("VoteMeetingList");
  auto self = sharedAs<VoteByPhoneController>();
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  tableView_->setRefreshTableViewDelegate(self);
  vp::pullArrows(*tableView_);
  emptyImageView_ = vp::emptyImage(*view(), frame);
  HUD::initHUD(*this);
  paging_.pageNumber = 0;
  voteInfoArray_ = fnd::Value::array();
  requestList12880(0, kPageSize);
}

void VoteByPhoneController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  setTitle("股东大会");
}

// Closes a successful load. The caller must have set returnCount and stored the rows beforehand,
// as this decides the page number and the end of the list from the count and then redraws the
// table.
void VoteListPaging::loaded(CMTableView& table) {
  if (refreshing) {
    // After a pull to refresh the list holds just its first page again, whatever number had been
    // reached before.
    pageNumber = 1;
    refreshing = false;
  } else {
    // An answer with rows moves the number on, from 0 to 1 for the first page and from 1 to 2 for
    // the next. One without rows takes a step back, from 2 to 1.
    pageNumber += returnCount != 0 ? 1 : -1;
  }
  vp::scroll::refreshDone(table);
  if (returnCount == 0) vp::scroll::setHitTheEnd(table);
  table.reloadData();
}

// Asks for count meetings from start and appends the answer to those already held. The page may be
// gone by the time the answer comes, so both handlers lock a weak pointer first.
void VoteByPhoneController::requestList12880(int32_t start, int32_t count) {
  std::weak_ptr<VoteByPhoneController> weak = sharedAs<VoteByPhoneController>();
  requests_.requestRows(*this, YRKTradeDataInterface::makeRequestStockConferenceList(start, count, "", "1", "1", "0"),
                        TradeProgress::Shown, [weak](const TradeRows& rows) {
                          auto p = weak.lock();
                          if (!p) return;
                          p->voteInfoArray_.appendAll(rows.records);
                          p->paging_.returnCount = rows.totalCount;
                          // Emptiness is judged on the whole list, not on this answer. A load of
                          // more rows that brings none ends the list quietly, without the image or
                          // the alert.
                          const bool empty = p->voteInfoArray_.count() == 0;
                          p->emptyImageView_->setHidden(!empty);
                          if (empty) p->emptyAlert_ = vp::alert(p.get(), "提示", "未获取到数据", "返回");
                          p->paging_.loaded(*p->tableView_);
                        },
                        [weak](const std::string& text) {
                          auto p = weak.lock();
                          if (!p) return;
                          vp::scroll::refreshDone(*p->tableView_);
                          // Without this, the next successful load of more rows would be taken for
                          // the end of a refresh and set the page number back to 1. The number
                          // itself is left alone, since no page was added.
                          p->paging_.refreshing = false;
                          p->showAlertMessage(text);
                        });
}

// A refresh empties the array before asking from 0, otherwise the first page would be appended
// behind the old rows and appear twice. Setting refreshing tells paging_.loaded() to restart its
// count; a load of more rows takes its start from the paging state instead.
bool VoteByPhoneController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  if (!loadType) {
    paging_.refreshing = true;
    voteInfoArray_ = fnd::Value::array();
    requestList12880(0, kPageSize);
  } else {
    requestList12880(paging_.nextStart(kPageSize), kPageSize);
  }
  return true;
}

ui::TableViewCellPtr VoteByPhoneController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  auto cell = vp::plainCell();
  auto& c = *cell->contentView();
  const double W = ui::Screen::main().bounds().width();
  auto strip = std::make_shared<ui::View>(gfx::Rect{0, 0, W, 5});
  strip->setBackgroundColor(vp::kStrip);
  c.addSubview(strip);
  if (ip.row < 0 || size_t(ip.row) >= voteInfoArray_.count()) return cell;
  const fnd::Value m = voteInfoArray_[size_t(ip.row)];
  vp::label(c, {5, 5, W - 100, 30}, vp::text(m, "2532"), 14);
  std::weak_ptr<VoteByPhoneController> weak = sharedAs<VoteByPhoneController>();
  // The button remembers the row, not the record. A refresh can empty the list between drawing and
  // tapping, which is why loginVoteButtonPressed() checks the range again.
  const int64_t row = ip.row;
  auto enter = vp::button(c, {W - 100, 7, 90, 26}, "进入投票", vp::kSubmitColor, [weak, row] {
    if (auto p = weak.lock()) p->loginVoteButtonPressed(row);
  });
  enter->titleLabel()->setFont(gfx::Font::boldSystemFont(14));
  enter->setTag(row);
  enter->setIdentifier("VoteEnter" + std::to_string(row));
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 35, W, 1});
  line->setBackgroundColor(gfx::Color::lightGray());
  c.addSubview(line);
  vp::label(c, {0, 35, W, 40}, "股东大会名称：" + vp::text(m, "2527"), 14, gfx::TextAlignment::Left, 0);
  vp::label(c, {0, 68, W, 30}, "股东大会召开日：" + vp::text(m, "1022"), 14);
  vp::label(c, {0, 95, W, 30}, "最后交易日：" + vp::text(m, "1023"), 14);
  return cell;
}

void VoteByPhoneController::loginVoteButtonPressed(int64_t tag) {
  // A button outside the list opens nothing: a voting page without its meeting shows nothing.
  if (tag < 0 || size_t(tag) >= voteInfoArray_.count()) return;
  auto page = CMViewController::create<VoteDecideController>();
  // The record must be set before the push: the voting page reads it in viewWillAppear() and
  // requests no motions without it.
  page->setSelfStockHolderInfo(voteInfoArray_[size_t(tag)]);
  if (auto nav = navigationController()) nav->pushViewController(page, true);
}

// ---- VoteStockChoseController ----

VoteStockChoseController::~VoteStockChoseController() { vp::forget(emptyAlert_); }

// Same build-up as the meeting list, but the rows are plain code strings and an empty result is
// told by the alert alone, with no image behind it.
void VoteStockChoseController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle("股东大会");
  const auto screen = ui::Screen::main().bounds();
  view()->setBackgroundColor(gfx::Color::white());
  tableView_ = vp::list(*view(), {0, 0, screen.width(), screen.height() - 44 - WTMenuBases::statusBarHeight()});
  tableView_->setIdentifier("VoteStockList");
  auto self = sharedAs<VoteStockChoseController>();
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  tableView_->setRefreshTableViewDelegate(self);
  vp::pullArrows(*tableView_);
  HUD::initHUD(*this);
  paging_.pageNumber = 0;
  voteInfoArray_.clear();
  requestList12882(0, kPageSize);
}

void VoteStockChoseController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  setTitle("股东大会");
}

// Asks for the motions of the meeting in stockHolderInfo_ and reduces the answer to the codes to
// choose from. The paging count is that of the answer, not the number of codes added, so an answer
// that has rows does not end the list even if it adds no code.
void VoteStockChoseController::requestList12882(int32_t start, int32_t) {
  std::weak_ptr<VoteStockChoseController> weak = sharedAs<VoteStockChoseController>();
  requests_.requestRows(*this, TradeVoteModel::meetingMotionsRequest(stockHolderInfo_, start), TradeProgress::Shown,
                        [weak](const TradeRows& rows) {
                          auto p = weak.lock();
                          if (!p) return;
                          p->paging_.returnCount = rows.totalCount;
                          TradeVoteModel::appendCodes(p->voteInfoArray_, rows.records);
                          if (p->voteInfoArray_.empty()) p->emptyAlert_ = vp::alert(p.get(), "提示", "未获取到数据", "返回");
                          p->paging_.loaded(*p->tableView_);
                        },
                        [weak](const std::string& text) {
                          auto p = weak.lock();
                          if (!p) return;
                          vp::scroll::refreshDone(*p->tableView_);
                          // A failed refresh must not leave the flag set, or the next load of more
                          // rows would reset the page number to 1.
                          p->paging_.refreshing = false;
                          p->showAlertMessage(text);
                        });
}

bool VoteStockChoseController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  if (!loadType) {
    // A pull starts the list again.
    paging_.refreshing = true;
    clearListData();
    requestList12882(0, kPageSize);
  } else {
    requestList12882(paging_.nextStart(kPageSize), kPageSize);
  }
  return true;
}

// With no codes held, a row that the table still asks about collapses to nothing.
std::optional<double> VoteStockChoseController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return voteInfoArray_.empty() ? 0 : kRowHeight;
}

// Here the row itself is what the user taps, hence the grey selection that the shared plain cell
// switches off.
ui::TableViewCellPtr VoteStockChoseController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  auto cell = vp::plainCell();
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::Gray);
  auto& c = *cell->contentView();
  const double W = ui::Screen::main().bounds().width();
  auto strip = std::make_shared<ui::View>(gfx::Rect{0, 0, W, 5});
  strip->setBackgroundColor(vp::kStrip);
  c.addSubview(strip);
  if (ip.row < 0 || size_t(ip.row) >= voteInfoArray_.size()) return cell;
  auto code = vp::label(c, {0, 5, W, 50}, voteInfoArray_[size_t(ip.row)], 16, gfx::TextAlignment::Center);
  code->setBackgroundColor(gfx::Color::white());
  return cell;
}

void VoteStockChoseController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // A tap can arrive for a row that a refresh has just removed. The highlight is taken off and no
  // page opens.
  if (ip.row < 0 || size_t(ip.row) >= voteInfoArray_.size()) {
    table.deselectRowAtIndexPath(ip, true);
    return;
  }
  // The meeting record keeps the code picked last; the voting page reads it from there.
  if (stockHolderInfo_.isDictionary()) stockHolderInfo_.set("1036", voteInfoArray_[size_t(ip.row)]);
  auto page = CMViewController::create<VoteDecideController>();
  // Without a record the voting page still opens but requests no motions, since its
  // viewWillAppear() asks for a dictionary first.
  if (!stockHolderInfo_.isNil()) page->setSelfStockHolderInfo(stockHolderInfo_);
  if (auto nav = navigationController()) nav->pushViewController(page, true);
}

// ---- VoteTableView ----

VoteTableView::~VoteTableView() { vp::forget(lastAlert_); }

// Shared by both tables, and within each by the row height and the cell, which must agree or the
// row's contents would be cut off or leave a gap. The text is measured at a fixed width of 180
// points and gets at least 30: a text 17 points high yields 30, one of 50 yields 50.
double VoteTableView::nameHeight(const std::string& name) {
  return std::max(30.0, gfx::measureText(name, gfx::Font::systemFont(14), {180, 0}).height);
}

// Finishes what the constructor cannot do: the table's data source and delegates and the weak
// captures need a shared pointer to the view, which exists only once make_shared has returned.
// Build the view through here, as one made directly has neither bars nor rows.
std::shared_ptr<VoteTableView> VoteTableView::create(const gfx::Rect& frame) {
  auto v = std::make_shared<VoteTableView>(frame);
  v->tableView_->setDataSource(v);
  v->tableView_->setTableDelegate(v);
  v->tableView_->setRefreshTableViewDelegate(v);
  vp::pullArrows(*v->tableView_);
  std::weak_ptr<VoteTableView> weak = v;
  const double H = frame.height(), W = frame.width();
  // Both bars share one place under the list. With a height of 573 the list runs from 44 to 44 +
  // 463 = 507 and the bars from 508 to 552.
  v->onceVoteView_ = std::make_shared<ui::View>(gfx::Rect{0, H - 65, W, 44});
  v->sortVoteView_ = std::make_shared<ui::View>(gfx::Rect{0, H - 65, W, 44});
  // The order matters: neither bar is hidden here, so the one-key bar, added last and with an
  // opaque ground, covers the choice bar until onceAction() swaps them.
  for (const auto& bar : {v->sortVoteView_, v->onceVoteView_}) {
    bar->setBackgroundColor(gfx::Color::white());
    v->addSubview(bar);
  }
  v->onceButton_ = vp::button(*v->onceVoteView_, {10, 7, 100, 30}, "一键表决", gfx::Color::white(), [weak] {
    if (auto p = weak.lock()) p->onceAction();
  });
  v->onceButton_->setIdentifier("VoteOnceButton");
  auto submit = vp::button(*v->onceVoteView_, {110, 7, W - 120, 30}, "提交", vp::kSubmitColor, [weak] {
    if (auto p = weak.lock()) p->submitAction();
  });
  submit->setIdentifier("VoteSubmit");
  submit->layer()->setBorderColor(gfx::Color::green());
  v->submitButton_ = submit;
  const char* titles[] = {"同意", "反对", "弃权", "取消"};
  // The index doubles as the choice handed to iconAction(): 0 to 2 are votes, 3 leaves without
  // voting. A width of 375 gives four buttons of 93.75 points.
  for (int64_t i = 0; i < 4; ++i) {
    auto b = vp::button(*v->sortVoteView_, {W / 4 * double(i), 0, W / 4, 44}, titles[i], gfx::Color::white(), [weak, i] {
      if (auto p = weak.lock()) p->iconAction(i);
    });
    b->setIdentifier(std::string("VoteOnce") + titles[i]);
    v->sortButtons_.push_back(b);
  }
  return v;
}

VoteTableView::VoteTableView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
  const double W = frame.width(), H = frame.height();
  // One point wider than the view on either side, which puts the left and right border lines out
  // of sight and leaves those above and below.
  header_ = vp::label(*this, {-1, 0, W + 2, 44}, "议案序号              议案名称              投票表决", 14,
                      gfx::TextAlignment::Center);
  header_->layer()->setBorderWidth(1);
  header_->layer()->setBorderColor(gfx::Color::black());
  tableView_ = vp::list(*this, {0, 44, W, H - 110});
  tableView_->setIdentifier("VoteNoAddList");
  emptyImageView_ = vp::emptyImage(*this, tableView_->frame());
}

// The frame may be set before create() has made the bars, and layOut() would then dereference null
// pointers. The bar pointer serves as the sign that they exist.
void VoteTableView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  if (onceVoteView_) layOut();
}

// Repeats the geometry given in the constructor and in create(). A change to a number there has to
// be made here too, or the layout jumps at the first change of frame.
void VoteTableView::layOut() {
  const double W = bounds().width(), H = bounds().height();
  header_->setFrame({-1, 0, W + 2, 44});
  tableView_->setFrame({0, 44, W, H - 110});
  emptyImageView_->setFrame(tableView_->frame());
  onceVoteView_->setFrame({0, H - 65, W, 44});
  sortVoteView_->setFrame({0, H - 65, W, 44});
  onceButton_->setFrame({10, 7, 100, 30});
  submitButton_->setFrame({110, 7, W - 120, 30});
  for (size_t i = 0; i < sortButtons_.size(); ++i) sortButtons_[i]->setFrame({W / 4 * double(i), 0, W / 4, 44});
}

// Drops the data without redrawing the table; reloadData() does that once new records have been
// put in. The value -1 means that no row has its choices open.
void VoteTableView::clearListData() {
  records_ = fnd::Value::array();
  shownTitles_.clear();
  selectedRow_ = -1;
}

// Writes an empty vote type into each record. The loop variable is a copy, so this relies on a
// copied fnd::Value still referring to the same dictionary.
void VoteTableView::clearVotes() {
  for (fnd::Value r : records_.items()) r.set(fnd::Value("votetype"), fnd::Value(""));
  // A head's title shown for its members' common vote goes with the votes.
  shownTitles_.assign(records_.count(), std::nullopt);
  tableView_->reloadData();
}

// Call this after records were put in through voteNoAddArray(). The titles run parallel to the
// records: resizing keeps those of the rows that stay and gives new rows none.
void VoteTableView::reloadData() {
  shownTitles_.resize(records_.count());
  tableView_->reloadData();
}

// Passes the pull on to the page, by its kind. Once the page is gone there is nobody to serve it
// and the answer is false.
bool VoteTableView::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  auto d = delegate_.lock();
  if (!d) return false;
  return loadType ? d->loadMoreVoteTableView(*this) : d->startRefreshVoteTableView(*this);
}

void VoteTableView::showEmptyImage() { emptyImageView_->setHidden(records_.count() != 0); }

// Three sources in order of weight: a vote already cast at the counter, then a title set for this
// row alone, then the record's own vote type. A row past the end gives an empty title.
std::string VoteTableView::buttonTitle(size_t row) const {
  if (row >= records_.count()) return "";
  const fnd::Value r = records_[row];
  // A motion voted at the counter reads "已表决" at once, also right after a one-key vote gave
  // its record a vote type (its disabled button would otherwise show a vote nobody can change).
  if (TradeVoteModel::votedAtCounter(r)) return "已表决";
  if (row < shownTitles_.size() && shownTitles_[row]) return *shownTitles_[row];
  return TradeVoteModel::voteTitle(vp::text(r, "votetype"));
}

// Must match the cell's layout. For a group head below the first row with a name 30 points high, a
// closed row takes 5 + 30 + 20 = 55 and an open one 5 + 30 + 45 = 80, where the three choices
// occupy 55 to 80.
std::optional<double> VoteTableView::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (records_.count() == 0 || ip.row < 0 || size_t(ip.row) >= records_.count()) return 0.0;
  const fnd::Value r = records_[size_t(ip.row)];
  const std::string name = vp::text(r, "2529");
  if (name.empty()) return 75.0;
  const bool head = TradeVoteModel::isGroupHead(vp::text(r, "6076"));
  const double gap = head && ip.row > 0 ? 5 : 0;
  return gap + nameHeight(name) + (selectedRow_ == ip.row ? 45 : 20);
}

ui::TableViewCellPtr VoteTableView::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  auto cell = vp::plainCell();
  if (ip.row < 0 || size_t(ip.row) >= records_.count()) return cell;
  auto& c = *cell->contentView();
  const double W = bounds().width();
  const size_t row = size_t(ip.row);
  const fnd::Value r = records_[row];
  const bool head = TradeVoteModel::isGroupHead(vp::text(r, "6076"));
  // A head opens its group with a wider strip; other rows, and a head in the first row, get a thin
  // line of one point. What follows in the cell is shifted down by this amount.
  const double s = head && row > 0 ? 5 : 1;
  auto strip = std::make_shared<ui::View>(gfx::Rect{0, 0, W, s});
  strip->setBackgroundColor(vp::kStrip);
  c.addSubview(strip);
  const std::string name = vp::text(r, "2529");
  const double h = nameHeight(name);
  if (!name.empty()) vp::label(c, {80, s + 10, W - 160, h}, name, 14, gfx::TextAlignment::Left, 0);
  vp::label(c, {0, s + 10, 80, h}, vp::text(r, "6076"), 14, gfx::TextAlignment::Center);
  std::weak_ptr<VoteTableView> weak = sharedAs<VoteTableView>();
  const int64_t tag = ip.row;
  // Centred on the name: for a name 30 points high under a 5-point strip, the top is (30 - 25) / 2
  // + 10 + 5 = 17.5.
  auto vote = WTUIUtil::createButtonTextTextColorBgColor({W - 70, (h - 25) / 2 + 10 + s, 60, 25}, buttonTitle(row),
                                                         gfx::Color::black(), gfx::Color::white());
  vote->setTitleColor(gfx::Color::gray(), ui::ControlState::Disabled);
  vote->addTarget([weak, tag](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->voteActionButtonPressed(tag);
  }, ui::ControlEvents::TouchUpInside);
  c.addSubview(vote);
  vote->setIdentifier("VoteButton" + vp::text(r, "6076"));
  // A motion voted at the counter keeps its grey button, so its choices cannot be opened from
  // here.
  vote->setEnabled(!TradeVoteModel::votedAtCounter(r));
  if (selectedRow_ == ip.row) {
    // The three choices overlap by a point, so that neighbours share one border line.
    const char* titles[] = {"同意", "反对", "弃权"};
    // With a width of 375 the step is 376 / 3, about 125.33. The buttons start at -1, 124.33 and
    // 249.67 and are 126.33 wide, so the last ends at 376 and the outermost borders fall just
    // outside the view.
    const double step = (W + 1) / 3;
    for (int32_t i = 0; i < 3; ++i)
      vp::button(c, {-1 + step * i, h + 20 + s, step + 1, 25}, titles[i], gfx::Color::white(), [weak, tag, i] {
        // Vote types count from 1: index 0, 同意, becomes 1, 反对 becomes 2 and 弃权 becomes 3.
        if (auto p = weak.lock()) p->sortActionButtonPressed(tag, i + 1);
      })->setIdentifier(std::string("VoteChoice") + titles[i]);
  }
  return cell;
}

// At most one row is open. With row 2 open, a tap on row 4 opens 4 and closes 2, and a second tap
// on 4 gives -1, none open. The reload is needed because the row heights change with it.
void VoteTableView::voteActionButtonPressed(int64_t row) {
  selectedRow_ = selectedRow_ == row ? -1 : row;
  tableView_->reloadData();
}

// Records a vote chosen in an open row. TradeVoteModel::choose() writes the vote types and may
// name a row, with a title, whose button should read differently from its own vote; the rest keeps
// shownTitles_ in step with that.
void VoteTableView::sortActionButtonPressed(int64_t row, int32_t voteType) {
  if (row < 0 || size_t(row) >= records_.count()) return;
  // The titles are indexed by record below, so their number is brought level first.
  shownTitles_.resize(records_.count());
  const std::string number = vp::text(records_[size_t(row)], "6076");
  auto shown = TradeVoteModel::choose(records_, size_t(row), voteType);
  if (TradeVoteModel::isGroupHead(number)) {
    // A vote on a head discards the special titles of the whole group, so that its rows show their
    // own votes again.
    const int64_t group = TradeVoteModel::groupOf(number);
    for (size_t i = 0; i < records_.count(); ++i)
      if (TradeVoteModel::groupOf(vp::text(records_[i], "6076")) == group) shownTitles_[i].reset();
  } else if (shown) {
    // A special title is stored only where it differs from what the row's own vote type would
    // show. Otherwise the entry stays empty and the button follows the record.
    const std::string own = TradeVoteModel::voteTitle(vp::text(records_[shown->row], "votetype"));
    shownTitles_[shown->row] = shown->title == own ? std::nullopt : std::optional<std::string>(shown->title);
  }
  selectedRow_ = -1;
  tableView_->reloadData();
}

// The button's title is the state: "一键表决" opens the choice bar, anything else takes the one-key
// vote back. The text compared here must therefore stay the same as the one set in create() and at
// the end of this method.
void VoteTableView::onceAction() {
  if (onceButton_->currentTitle() == "一键表决") {
    sortVoteView_->setHidden(false);
    onceVoteView_->setHidden(true);
    return;
  }
  // Type "0" stands for the withdrawn vote, next to 1 to 3 for the real choices.
  TradeVoteModel::chooseAll(records_, "0");
  shownTitles_.assign(records_.count(), std::nullopt);
  onceButton_->setTitle("一键表决");
  tableView_->reloadData();
}

// Handles the bar of four choices. Tags 0 to 2 vote on the records with types "1" to "3", the same
// numbering as in a single row, and turn the one-key button into its own undo. Tag 3, 取消, merely
// brings the first bar back and leaves votes and title as they were.
void VoteTableView::iconAction(int64_t tag) {
  if (tag >= 0 && tag <= 2) {
    TradeVoteModel::chooseAll(records_, std::to_string(tag + 1));
    shownTitles_.assign(records_.count(), std::nullopt);
    onceButton_->setTitle("一键取消");
  }
  sortVoteView_->setHidden(true);
  onceVoteView_->setHidden(false);
  tableView_->reloadData();
}

// Keeps one alert that can answer. The previous one loses its delegate, so a late tap on it, say
// on an old confirmation, has no effect here.
void VoteTableView::showAlert(const std::string& title, const std::string& message, std::vector<std::string> others) {
  if (lastAlert_) lastAlert_->setDelegate(nullptr);
  // Worked out before the list is moved into the alert. An alert with nothing to confirm gets
  // "返回", one with a choice gets "取消".
  const std::string cancel = others.empty() ? "返回" : "取消";
  lastAlert_ = vp::alert(this, title, message, cancel, std::move(others));
}

// Sends nothing itself. If the model finds a problem its text is shown and the votes stay as
// entered; otherwise the user is asked, and clickedButtonAtIndex() goes on from there.
void VoteTableView::submitAction() {
  if (auto problem = TradeVoteModel::ordinaryProblem(records_)) {
    showAlert("提示", *problem);
    return;
  }
  showAlert("投票确认", "是否投票？", {"确认"});
  // The tag tells the confirmation from a plain notice, which has the same delegate. It is set on
  // lastAlert_, so it has to follow showAlert().
  lastAlert_->setTag(1);
}

// Goes on only for the confirmation (tag 1) and its second button (index 1). Index 0 is "取消", and
// notices carry no tag 1.
void VoteTableView::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() != 1 || index != 1) return;
  if (auto d = delegate_.lock()) d->submitNoAddVoteRequest();
}

// ---- VoteAddTableView ----

VoteAddTableView::~VoteAddTableView() { vp::forget(lastAlert_); }

// As with the ordinary table, the parts that need a shared pointer to the view are wired here and
// not in the constructor.
std::shared_ptr<VoteAddTableView> VoteAddTableView::create(const gfx::Rect& frame) {
  auto v = std::make_shared<VoteAddTableView>(frame);
  v->tableView_->setDataSource(v);
  v->tableView_->setTableDelegate(v);
  v->tableView_->setRefreshTableViewDelegate(v);
  vp::pullArrows(*v->tableView_);
  std::weak_ptr<VoteAddTableView> weak = v;
  const double H = frame.height(), W = frame.width();
  auto submit = vp::button(*v, {20, H - 65 + 7, W - 40, 30}, "提交", vp::kSubmitColor, [weak] {
    if (auto p = weak.lock()) p->submitAction();
  });
  submit->setIdentifier("VoteAddSubmit");
  submit->layer()->setBorderColor(gfx::Color::green());
  // Set last, as setFrame() takes this pointer as the sign that the view is complete and can be
  // laid out.
  v->submitButton_ = submit;
  return v;
}

// Builds the headings and the list. The order in headers_ is fixed, since layOut() addresses the
// four labels by index.
VoteAddTableView::VoteAddTableView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
  const double W = frame.width(), H = frame.height();
  headers_.push_back(vp::label(*this, {10, 0, 100, 44}, "议案序号", 14));
  headers_.push_back(vp::label(*this, {110, 0, W - 220, 44}, "议案名称", 14, gfx::TextAlignment::Center));
  headers_.push_back(vp::label(*this, {W - 110, 0, 100, 44}, "应选人数\n可投票数", 14, gfx::TextAlignment::Right, 2));
  // An empty label with a clear ground, laid over the three headings to draw one border around
  // them.
  auto frameLabel = vp::label(*this, {-1, 0, W + 2, 44}, "", 14);
  frameLabel->layer()->setBorderWidth(1);
  frameLabel->layer()->setBorderColor(gfx::Color::black());
  headers_.push_back(frameLabel);
  tableView_ = vp::list(*this, {0, 44, W, H - 110});
  tableView_->setIdentifier("VoteAddList");
  emptyImageView_ = vp::emptyImage(*this, tableView_->frame());
}

// Before create() has made the submit button there is nothing complete to lay out, and layOut()
// would dereference a null pointer.
void VoteAddTableView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  if (submitButton_) layOut();
}

void VoteAddTableView::layOut() {
  const double W = bounds().width(), H = bounds().height();
  headers_[0]->setFrame({10, 0, 100, 44});
  headers_[1]->setFrame({110, 0, W - 220, 44});
  headers_[2]->setFrame({W - 110, 0, 100, 44});
  headers_[3]->setFrame({-1, 0, W + 2, 44});
  tableView_->setFrame({0, 44, W, H - 110});
  emptyImageView_->setFrame(tableView_->frame());
  submitButton_->setFrame({20, H - 65 + 7, W - 40, 30});
}

// The fields belong to the rows being dropped, so the list of them goes along with the records.
void VoteAddTableView::clearListData() {
  records_ = fnd::Value::array();
  voteLabArray_.clear();
}

void VoteAddTableView::reloadData() { tableView_->reloadData(); }

bool VoteAddTableView::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  auto d = delegate_.lock();
  if (!d) return false;
  return loadType ? d->loadMoreVoteAddTableView(*this) : d->startRefreshVoteAddTableView(*this);
}

void VoteAddTableView::showEmptyImage() { emptyImageView_->setHidden(records_.count() != 0); }

// A candidate with a name 30 points high takes 30 + 20 = 50, an election's head below the first
// row 5 more for the strip above it. There is no open state here, since votes are typed in the row
// itself.
std::optional<double> VoteAddTableView::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (records_.count() == 0 || ip.row < 0 || size_t(ip.row) >= records_.count()) return 0.0;
  const fnd::Value r = records_[size_t(ip.row)];
  const std::string name = vp::text(r, "2529");
  if (name.empty()) return 75.0;
  const bool head = TradeVoteModel::isGroupHead(vp::text(r, "6076"));
  return (head && ip.row > 0 ? 5 : 0) + VoteTableView::nameHeight(name) + 20;
}

// Draws two kinds of rows. A group head shows its election's two limits and returns early, so it
// gets no input; the rows after it, the candidates, get a number field whose text is written back
// into the record as it is typed.
ui::TableViewCellPtr VoteAddTableView::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  auto cell = vp::plainCell();
  if (ip.row < 0 || size_t(ip.row) >= records_.count()) return cell;
  auto& c = *cell->contentView();
  const double W = bounds().width();
  const size_t row = size_t(ip.row);
  const fnd::Value r = records_[row];
  const bool head = TradeVoteModel::isGroupHead(vp::text(r, "6076"));
  const std::string name = vp::text(r, "2529");
  const double h = VoteTableView::nameHeight(name);
  if (!name.empty()) vp::label(c, {80, 10, W - 160, h}, name, 14, gfx::TextAlignment::Left, 0);
  vp::label(c, {0, 10, 80, h}, vp::text(r, "6076"), 14, gfx::TextAlignment::Center);
  if (head) {
    // An election opens with a grey strip above it (none on the first row) and a thin line under
    // its limits.
    auto strip = [&](const gfx::Rect& frame, const char* identifier) {
      auto v = std::make_shared<ui::View>(frame);
      v->setBackgroundColor(vp::kStrip);
      v->setIdentifier(identifier);
      c.addSubview(v);
    };
    if (row > 0) strip({0, 0, W, 5}, "VoteAddTopStrip");
    strip({0, row > 0 ? h + 20 + 5 : h + 20 - 2, W, 1}, "VoteAddBottomStrip");
    // A limit the record leaves empty reads "0", so both lines stay filled under the two-line
    // heading of the column.
    auto zero = [](const std::string& s) { return s.empty() ? std::string("0") : s; };
    vp::label(c, {W - 70, (h - 44) / 2 + 15, 60, 44}, zero(vp::text(r, "2531")) + "\n" + zero(vp::text(r, "1462")), 14,
              gfx::TextAlignment::Center, 2);
    return cell;
  }
  auto field = WTUIUtil::createTextFieldFontTextColorKeyboardType({W - 80, (h - 25) / 2 + 10, 70, 25},
                                                                  gfx::Font::boldSystemFont(13), gfx::Color::black(),
                                                                  ui::KeyboardType::DecimalPad);
  field->setIdentifier("VoteNumber" + vp::text(r, "6076"));
  // The row is carried in the tag with an offset of 1000, row 3 as 1003. voteNumberBegin()
  // subtracts the same offset, and the clean-up below looks for the same tag.
  field->setTag(int64_t(row) + 1000);
  if (TradeVoteModel::votedAtCounter(r)) {
    field->setText("已表决");
    field->setEnabled(false);
  } else {
    // The record keeps the text as it was typed, while a redrawn row shows the number the model
    // reads from it. An empty entry stays empty instead of turning into 0.
    const std::string typed = vp::text(r, "votenumber");
    field->setText(typed.empty() ? "" : std::to_string(TradeVoteModel::votesOf(typed)));
  }
  std::weak_ptr<VoteAddTableView> weak = sharedAs<VoteAddTableView>();
  field->addTarget([weak, row](ui::Control& sender, const ui::Event*) {
    auto p = weak.lock();
    if (auto f = dynamic_cast<ui::TextField*>(&sender); p && f) p->voteNumberChanged(row, f->text());
  }, ui::ControlEvents::EditingChanged);
  // Runs when editing begins, so that needUp() is settled for this field when the page handles the
  // keyboard's notification.
  field->addTarget([weak](ui::Control& sender, const ui::Event*) {
    if (auto p = weak.lock()) p->voteNumberBegin(sender.tag());
  }, ui::ControlEvents::EditingDidBegin);
  c.addSubview(field);
  // A redraw makes a new field for the row. The old one with the same tag is taken out, along with
  // those already destroyed, so the list holds one field per row and clearFields() does not write
  // to a stale one.
  voteLabArray_.erase(std::remove_if(voteLabArray_.begin(), voteLabArray_.end(),
                                     [&](const std::weak_ptr<ui::TextField>& w) {
                                       auto f = w.lock();
                                       return !f || f->tag() == int64_t(row) + 1000;
                                     }),
                      voteLabArray_.end());
  voteLabArray_.push_back(field);
  return cell;
}

// Stores the text as typed, without checking it; the check comes in submitAction(). The local copy
// refers to the same dictionary as the array, so setting it changes the record. A motion voted at
// the counter is left untouched.
void VoteAddTableView::voteNumberChanged(size_t row, const std::string& text) {
  if (row >= records_.count()) return;
  fnd::Value r = records_[row];
  if (TradeVoteModel::votedAtCounter(r)) return;
  r.set(fnd::Value("votenumber"), fnd::Value(text));
}

// Empties what the fields show, not the records: the caller clears "votenumber" itself. Disabled
// fields are skipped because they hold "已表决", not a number.
void VoteAddTableView::clearFields() {
  for (const auto& w : voteLabArray_)
    if (auto f = w.lock(); f && f->isEnabled()) f->setText("");
}

// Asks every living field to give up the keyboard, which spares keeping track of the one being
// edited.
void VoteAddTableView::endEditing() {
  for (const auto& w : voteLabArray_)
    if (auto f = w.lock()) f->resignFirstResponder();
}

// True for the last three rows, which the keyboard would cover. With 10 records, row 7 gives 10 -
// 7 = 3, below 4, while row 6 gives 4 and the list stays in place.
void VoteAddTableView::voteNumberBegin(int64_t tag) {
  NeedUp_ = static_cast<int64_t>(records_.count()) - (tag - 1000) < 4;
}

void VoteAddTableView::showAlert(const std::string& title, const std::string& message,
                                 std::vector<std::string> others) {
  if (lastAlert_) lastAlert_->setDelegate(nullptr);
  const std::string cancel = others.empty() ? "返回" : "取消";
  lastAlert_ = vp::alert(this, title, message, cancel, std::move(others));
}

// Puts the keyboard away first, so that it does not stand under the alert. No typed digit is lost
// by this, as the records follow each change. The model returns either a problem to show or the
// text to confirm.
void VoteAddTableView::submitAction() {
  endEditing();
  const auto check = TradeVoteModel::cumulativeCheck(records_);
  if (check.problem) {
    showAlert("提示", *check.problem);
    return;
  }
  showAlert("投票确认", check.confirmation, {"确认"});
  lastAlert_->setTag(1);
}

void VoteAddTableView::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() != 1 || index != 1) return;
  if (auto d = delegate_.lock()) d->submitAddVoteRequest();
}

// ---- VoteDecideController ----

VoteDecideController::~VoteDecideController() {
  // One token stands for both keyboard observers, so a single call removes them. The two alerts
  // hold a raw pointer to this page and are detached as well.
  if (keyboardToken_) fnd::NotificationCenter::defaultCenter().removeObserver(keyboardToken_);
  vp::forget(message_);
  vp::forget(finishAlert_);
}

// Both tables are built at once in the same frame, and switching tabs only hides one and shows the
// other. The ordinary motions come first, matching the selected segment 0. No request goes out
// here; viewWillAppear() sends it.
void VoteDecideController::loadUIData() {
  WTViewBaseController::loadUIData();
  const auto screen = ui::Screen::main().bounds();
  const double W = screen.width(), H = screen.height() - 44 - WTMenuBases::statusBarHeight();
  view()->setBackgroundColor(gfx::Color::white());
  auto self = sharedAs<VoteDecideController>();
  tableView_ = VoteTableView::create({0, 30, W, H - 30});
  tableView_->setDelegate(self);
  addTableView_ = VoteAddTableView::create({0, 30, W, H - 30});
  addTableView_->setDelegate(self);
  addTableView_->setHidden(true);
  view()->addSubview(tableView_);
  view()->addSubview(addTableView_);
  segment_ = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"非累计投票议案", "累计投票议案"});
  // Reaches two points beyond the view on either side, so the control's outer edges are out of
  // sight.
  segment_->setFrame({-2, 0, W + 4, 30});
  segment_->setBackgroundColor(gfx::Color::white());
  segment_->setSelectedSegmentIndex(0);
  segment_->setIdentifier("VoteTabs");
  std::weak_ptr<VoteDecideController> weak = self;
  segment_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->segmentAction(p->segment_->selectedSegmentIndex());
  }, ui::ControlEvents::ValueChanged);
  view()->addSubview(segment_);
  closeBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  closeBtn_->setFrame({0, 0, 25, 25});
  closeBtn_->setImage(TradeArtwork::image("close.png"));
  closeBtn_->setIdentifier("VoteKeyboardClose");
  closeBtn_->setHidden(true);
  closeBtn_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->closeAction();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(closeBtn_);
  auto& center = fnd::NotificationCenter::defaultCenter();
  // If the page's interface is loaded again, the earlier observers are removed first. Otherwise
  // each keyboard notification would be handled twice.
  if (keyboardToken_) center.removeObserver(keyboardToken_);
  keyboardToken_ = std::make_shared<fnd::Object>();
  center.addObserver(keyboardToken_, fnd::UIKeyboardDidShowNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto p = weak.lock()) p->showCloseKeyBoard(n.userInfo);
  });
  center.addObserver(keyboardToken_, fnd::UIKeyboardWillHideNotification, nullptr, [weak](const fnd::Notification&) {
    if (auto p = weak.lock()) p->hideCloseKeyBoard();
  });
  HUD::initHUD(*this);
}

// Runs each time the keyboard reports itself shown. From its starting frame just x and height are
// used, since its y is the place it rises from and not where it rests.
void VoteDecideController::showCloseKeyBoard(const fnd::Value& userInfo) {
  if (!closeBtn_) return;
  const gfx::Rect keyboard = ui::rectFromValue(userInfo[fnd::UIKeyboardFrameBeginUserInfoKey]);
  if (closeBtn_->isHidden()) {
    const double screen = std::trunc(ui::Screen::main().bounds().height());
    // Given in the page's coordinates, which begin below the status bar and the 44 points. With a
    // 667-point screen, a 216-point keyboard and a 20-point status bar, y is 667 - 216 - 20 - 44 -
    // 32 = 355. The button's lower edge is then at 355 + 30 + 64 = 449 on the screen, two points
    // above the keyboard's top at 451.
    closeBtn_->setFrame({keyboard.x() + 4, screen - keyboard.height() - WTMenuBases::statusBarHeight() - 44 - 32, 30, 30});
    closeBtn_->setHidden(false);
    view()->bringSubviewToFront(closeBtn_.get());
  }
  // The keyboard shows again when the editing moves from field to field without going down: the
  // list follows the field now edited, lifted for the last three rows and back for the others
  // (lifted only when the keyboard first came up, a last row reached from an upper one stayed
  // under the keyboard).
  const gfx::Rect list = tableView_->tableView()->frame();
  const double lift = addTableView_->needUp() ? keyboard.height() : 0;
  // Reckoned from the other tab's list, which is not moved by the keyboard, so repeated
  // notifications do not add up: from y 44 with a 216-point keyboard the result is -172 every
  // time.
  addTableView_->tableView()->setFrame({list.x(), list.y() - lift, list.width(), list.height()});
}

// Puts the list back where the ordinary tab's list is, whether or not it had been lifted.
void VoteDecideController::hideCloseKeyBoard() {
  if (closeBtn_ && !closeBtn_->isHidden()) closeBtn_->setHidden(true);
  addTableView_->tableView()->setFrame(tableView_->tableView()->frame());
}

// Hides the button at once and has the fields give up the keyboard. The list returns to its place
// when the keyboard's hide notification reaches hideCloseKeyBoard().
void VoteDecideController::closeAction() {
  if (closeBtn_) closeBtn_->setHidden(true);
  addTableView_->endEditing();
}

namespace voting_pages {

// The motions arrive in a single request, so there is no further page to fetch and a pull in
// either direction is finished at once, with the entered votes left as they are.
bool endPullAtOnce(CMTableView& list) {
  scroll::refreshDone(list);
  scroll::setHitTheEnd(list);
  return true;
}

}  // namespace voting_pages

bool VoteDecideController::startRefreshVoteTableView(VoteTableView& table) {
  return vp::endPullAtOnce(*table.tableView());
}

bool VoteDecideController::loadMoreVoteTableView(VoteTableView& table) { return vp::endPullAtOnce(*table.tableView()); }

bool VoteDecideController::startRefreshVoteAddTableView(VoteAddTableView& table) {
  return vp::endPullAtOnce(*table.tableView());
}

bool VoteDecideController::loadMoreVoteAddTableView(VoteAddTableView& table) {
  return vp::endPullAtOnce(*table.tableView());
}

// Loads the motions anew whenever the page comes into view, which also drops votes entered but not
// sent.
void VoteDecideController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  setTitle("投票表决");
  // While votes are going out the rows stay as they are. The reload follows when the closing alert
  // is dismissed.
  if (chain_) return;
  tableView_->clearListData();
  addTableView_->clearListData();
  if (stockHolderInfo_.isDictionary()) requestList12882(0, TradeVoteModel::kMotionCount);
}

// The meeting is named by the record's "6075" and the code by its "1036", the field the code list
// fills in before it opens this page.
void VoteDecideController::requestList12882(int32_t start, int32_t count) {
  const fnd::Value request = YRKTradeDataInterface::makeRequestStockMotionList(
      start, count, vp::text(stockHolderInfo_, "6075"), "", "", vp::text(stockHolderInfo_, "1036"), "1", "0");
  std::weak_ptr<VoteDecideController> weak = sharedAs<VoteDecideController>();
  requests_.requestRows(*this, request, TradeProgress::Shown, [weak](const TradeRows& rows) {
    auto p = weak.lock();
    if (!p) return;
    // Puts the records into the two tables' own arrays, which both callers have cleared before
    // asking. The reloads have to come after it, as they bring the ordinary table's titles level
    // with its new records.
    TradeVoteModel::split(rows.records, p->tableView_->voteNoAddArray(), p->addTableView_->voteAddListArray());
    p->tableView_->reloadData();
    p->addTableView_->reloadData();
    p->tableView_->showEmptyImage();
    p->addTableView_->showEmptyImage();
  });
}

// Index 1 is the cumulative tab. Records and fields are cleared separately because the fields are
// just a display: with the fields alone emptied, submitting would still send the numbers left in
// the records.
void VoteDecideController::segmentAction(int64_t index) {
  // A switch discards every vote entered on either tab.
  for (fnd::Value r : addTableView_->voteAddListArray().items()) r.set(fnd::Value("votenumber"), fnd::Value(""));
  tableView_->clearVotes();
  addTableView_->clearFields();
  const bool cumulative = index == 1;
  // The keyboard belongs to the cumulative tab's fields, so it is put away on leaving that tab.
  if (!cumulative) closeAction();
  tableView_->setHidden(cumulative);
  addTableView_->setHidden(!cumulative);
  tableView_->reloadData();
  addTableView_->reloadData();
}

void VoteDecideController::submitNoAddVoteRequest() { startChain(tableView_->voteNoAddArray(), false); }

void VoteDecideController::submitAddVoteRequest() { startChain(addTableView_->voteAddListArray(), true); }

// Sends the votes of one table. While a chain exists a second submission is ignored, so the same
// votes cannot go out twice side by side. The alert put up here is also the way to stop: closing
// it ends in clickedButtonAtIndex().
void VoteDecideController::startChain(const fnd::Value& records, bool cumulative) {
  if (chain_) return;
  chain_.emplace(records, cumulative);
  message_ = vp::alert(this, "提示信息", "  正在发送请求，请稍后......", "返回");
  sendNext();
}

// Sends one vote, and its answer calls this method again. With three votes of which the second is
// refused, the chain notes 0 as taken, 1 as refused and 2 as taken; then next() yields nothing and
// finishChain() reports. The index is captured so that an answer is booked to its own vote.
void VoteDecideController::sendNext() {
  if (!chain_) return;
  auto index = chain_->next();
  if (!index) {
    finishChain();
    return;
  }
  std::weak_ptr<VoteDecideController> weak = sharedAs<VoteDecideController>();
  const size_t i = *index;
  // Set before sending, so that an answer delivered straight away finds it true and can clear it.
  // The alert's handler uses it to tell whether an answer is still to come.
  voteOut_ = true;
  requests_.sendFor<TRDSimplyResult>(
      *this, chain_->request(i), TradeProgress::Shown,
      [weak, i](const std::shared_ptr<TRDSimplyResult>&) {
        auto p = weak.lock();
        if (!p) return;
        p->voteOut_ = false;
        if (!p->chain_) return;
        p->chain_->taken(i);
        p->sendNext();
      },
      [weak, i](const std::string& text) {
        auto p = weak.lock();
        if (!p) return;
        p->voteOut_ = false;
        if (!p->chain_) return;
        // A lost answer ends the chain here and no further vote goes out. A refusal, by contrast,
        // is noted for that vote alone and the next one is sent.
        if (WTEntrustPages::isLostAnswer(text)) {
          p->chain_->lost(i, text);
          p->finishChain();
          return;
        }
        p->chain_->refused(i, text);
        p->sendNext();
      });
}

void VoteDecideController::finishChain() {
  if (!chain_) return;
  // Taken before the reset, which destroys the chain and the results it has gathered.
  const std::string closing = chain_->closingText();
  chain_.reset();
  if (message_) {
    // Detached before it is dismissed, so that this dismissal is not taken for the user closing
    // the alert. If the user closed it earlier, message_ is already null.
    message_->setDelegate(nullptr);
    message_->dismissWithClickedButtonIndex(0, false);
    message_.reset();
  }
  finishAlert_ = vp::alert(this, "提示", closing, "返回");
}

// Tells the two alerts apart by identity, as neither carries a tag. Closing the final one reloads
// the motions from the server; closing the progress alert stops further sending.
void VoteDecideController::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  if (&alert == finishAlert_.get()) {
    // This may release the alert that the reference points to, so alert must not be used after it.
    finishAlert_.reset();
    tableView_->clearListData();
    addTableView_->clearListData();
    requestList12882(0, TradeVoteModel::kMotionCount);
  } else if (&alert == message_.get()) {
    message_.reset();
    // Nothing more goes; the vote in flight still ends the chain when it answers. With none in
    // flight (a logged-out sender answers nothing) the chain ends here, without a closing text.
    if (chain_) chain_->stop();
    if (!voteOut_) chain_.reset();
  }
}

// Registers the three pages in the class registry under their base class; the two table views are
// left out, as VoteDecideController creates them itself.
void registerVotingPages(fnd::ClassRegistry& registry) {
  registerPageClass<VoteByPhoneController, WTViewBaseController>(registry);
  registerPageClass<VoteDecideController, WTViewBaseController>(registry);
  registerPageClass<VoteStockChoseController, WTViewBaseController>(registry);
}

}  // namespace yrk
