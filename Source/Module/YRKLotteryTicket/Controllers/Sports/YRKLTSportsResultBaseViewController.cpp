/*
 * Runs a sports results page: a title that opens a menu of plays, a table of results with a view
 * for the empty case, a button in the bar and a betting button at the bottom. initExtendedData()
 * fills the titles from playList(), and loadUIData() builds the views; setters such as
 * setRightItem() and setUpBetButton() do nothing while their view is missing. Choosing a play goes
 * from titleViewClick() through the menu to titleMenuClick(), which calls askForPlay().
 * sendResultRequest() shows the HUD and starts one page-wide timer, and the wait ends in
 * vcMsgCenterProcess() when a reply comes or in replyTimedOut() when none does. The remaining
 * helpers build striped rows, column headers, handicap texts and day strings.
 */
#include "YRKLTSportsResultBaseViewController.h"

#include <cstdlib>

#include "Foundation/DateFormatter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "JSONFormatFunc.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTRequestData.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsResultBaseViewController_detail {

// Together with the page's address this key identifies the pending time-out, so arming and
// cancelling must use the same constant.
constexpr char kTimeOutAction[] = "resultReplyTimeOut";
constexpr double kStatusBarHeight = 20, kNavigationBarHeight = 44;
constexpr double kRightBarWidth = 87, kRightButtonWidth = 80, kRightHeight = 30;

// Parsing and formatting of days share this one zone. With two different zones, a day read as
// midnight could be written out as the day before or after.
fnd::TimeZone zone() { return fnd::TimeZone::utc(); }

// The handicap's number: its leading integer ("+1", "-1", "-1.5" read as -1.5); empty for none.
std::optional<double> handicapOf(const std::string& text) {
  // No value means there is no number to show, which differs from a handicap of 0, although
  // bracketed() treats the two alike.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // strtod leaves end at the start when it finds no number, so "abc" gives no value. Text after a
  // number is ignored: "+1x" gives 1.
  if (end == text.c_str()) return std::nullopt;
  return v;
}

// The grid row lays its columns out over the screen's width; the results rows are narrower
// than the screen, so their columns follow the row's own width, as its lines do.
void fitColumns(YRKLTAttributedCell& cell, const std::vector<double>& shares, double width) {
  // x advances by the full share while the column is drawn one point narrower, leaving a gap for
  // the grid line. With width 300 and shares 0.25 and 0.75, the columns are 74 wide at x 0 and 224
  // wide at x 75.
  double x = 0;
  for (size_t i = 0; i < shares.size(); ++i) {
    if (auto column = cell.column(i)) {
      gfx::Rect f = column->frame();
      column->setFrame({x, f.y(), width * shares[i] - 1, f.height()});
    }
    x += width * shares[i];
  }
}

}  // namespace YRKLTSportsResultBaseViewController_detail

namespace SRB = YRKLTSportsResultBaseViewController_detail;

// The time-out is registered under this raw address, so it is withdrawn before the address becomes
// invalid. The callback itself holds only a weak pointer.
YRKLTSportsResultBaseViewController::~YRKLTSportsResultBaseViewController() {
  fnd::RunLoop::main().cancelPerforms(this);
}

// Titles are copied in playList() order, one for each play. titleMenuClick() uses a single index
// for both lists, so their order and length must stay the same.
void YRKLTSportsResultBaseViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setShowNav(true);
  setShowTabBar(false);
  titleArray_.clear();
  for (const Play& p : playList()) titleArray_.push_back(p.title);
  currentGameTypeId_ = 0;
  currentPlayTypeIndex_ = 0;
}

// The list is empty here, so titleArray_ stays empty and a tap on the title opens no menu. The
// static vector keeps the returned reference valid after the call.
const std::vector<YRKLTSportsResultBaseViewController::Play>& YRKLTSportsResultBaseViewController::playList() const {
  static const std::vector<Play> none;
  return none;
}

void YRKLTSportsResultBaseViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto self = sharedAs<YRKLTSportsResultBaseViewController>();
  // The page owns the bar item and its handler, so a strong pointer in the handler would make a
  // cycle and keep the page alive.
  std::weak_ptr<YRKLTSportsResultBaseViewController> weak = self;
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->backAction();
  }));
  view()->setBackgroundColor(kBackground);

  titleV_ = std::make_shared<NewTitleView>(gfx::Rect{}, sharedAs<ui::ViewController>());
  titleV_->retsetArrowbgImg(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "DigitalBet_dropdown.png", YRKLTUIUtil::digitalBettingImageFolder()));
  titleV_->setDelegate(self);
  titleV_->resizeView();
  navigationItem().setTitleView(titleV_);

  const gfx::Rect b = view()->bounds();
  const double w = b.width(), h = b.height();
  // For a 320 by 480 view this is 311 wide and 440 high, starting at y 30 and ending 10 points
  // above the bottom edge.
  listView_ = std::make_shared<ui::TableView>(gfx::Rect{4.5, 30, w - 9, h - 40}, ui::TableViewStyle::Plain);
  listView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  listView_->setBackgroundColor(gfx::Color::clear());
  listView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listView_->setDataSource(self);
  listView_->setTableDelegate(self);
  // Built after the list because loadRequestFailView() copies the list's frame. It is also added
  // beneath the list, whose background is clear, so the message shows through when there are no
  // rows.
  emptyView_ = loadRequestFailView();
  emptyView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  emptyView_->setHidden(true);
  view()->addSubview(emptyView_);
  view()->addSubview(listView_);

  rightBarV_ = std::make_shared<ui::View>(gfx::Rect{});
  rightBarV_->setBackgroundColor(gfx::Color::clear());
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightBarV_));

  headerView_ = std::make_shared<ui::View>(gfx::Rect{});
  headerView_->setBackgroundColor(gfx::Color::clear());
  view()->addSubview(headerView_);

  // Sits on the bottom edge, and the flexible top margin keeps it there when the view's height
  // changes. It has no action until setUpBetButton() gives it one.
  betButton_ = std::make_shared<ui::Button>(gfx::Rect{0, h - kBetHeight, w, kBetHeight});
  betButton_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  betButton_->setBackgroundColor(gfx::Color::orange());
  betButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Normal);
  betButton_->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
  view()->addSubview(betButton_);
  UIViewController_HUD::initHUD(*this);
}

// After this call these three pointers are null until loadUIData() runs again, which is why the
// methods using them test them first.
void YRKLTSportsResultBaseViewController::receiveLowMemoryWarning() {
  titleV_.reset();
  rightBarV_.reset();
  betButton_.reset();
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
}

std::shared_ptr<ui::View> YRKLTSportsResultBaseViewController::loadRequestFailView() {
  const double w = view()->bounds().width();
  // Without a list the height is 0, and setListFrame() gives the view its real size later. The
  // picture and label have fixed positions inside it: the picture ends at y 175 and the label
  // begins at y 190.
  auto empty = std::make_shared<ui::View>(listView_ ? listView_->frame() : gfx::Rect{4.5, 30, w - 9, 0});
  empty->setBackgroundColor(gfx::Color::clear());
  auto picture = std::make_shared<ui::ImageView>(gfx::Rect{(w - 10 - 75) / 2, 100, 75, 75});
  picture->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().bundleResizeImageWithName("requestFail.png"));
  empty->addSubview(picture);
  auto label = std::make_shared<ui::Label>(gfx::Rect{0, 190, w - 10, 30});
  label->setText(kEmptyText);
  label->setTextColor(kEmptyTextColor);
  label->setFont(gfx::Font::systemFont(12));
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setBackgroundColor(gfx::Color::clear());
  empty->addSubview(label);
  return empty;
}

// The empty view has to cover the same area as the list, so move the list through this method and
// not by setting its frame directly.
void YRKLTSportsResultBaseViewController::setListFrame(const gfx::Rect& frame) {
  if (listView_) listView_->setFrame(frame);
  if (emptyView_) emptyView_->setFrame(frame);
}

void YRKLTSportsResultBaseViewController::showEmptyView(bool shown) {
  if (emptyView_) emptyView_->setHidden(!shown);
}

// Also false while the empty view has not been built.
bool YRKLTSportsResultBaseViewController::isEmptyViewShown() const { return emptyView_ && !emptyView_->isHidden(); }

void YRKLTSportsResultBaseViewController::setRightItem(const std::string& title, gfx::Color titleClr, gfx::Color highlightClr,
                                                        const gfx::Image& bgImage, const gfx::Image& highlightBGImage,
                                                        const gfx::Font& font, std::function<void()> action,
                                                        int64_t itemTag) {
  // The bar view is made in loadUIData(), so a call before that has no effect and the action is
  // dropped.
  if (!rightBarV_) return;
  // A new button is made on each call, so the old one must leave the bar first or the two would
  // lie on top of each other.
  if (rightButton_) rightButton_->removeFromSuperview();
  rightBarV_->setFrame({0, 0, SRB::kRightBarWidth, SRB::kRightHeight});
  rightButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, SRB::kRightButtonWidth, SRB::kRightHeight});
  rightButton_->setTag(itemTag);
  rightButton_->setBackgroundImage(bgImage, ui::ControlState::Normal);
  rightButton_->setBackgroundImage(highlightBGImage, ui::ControlState::Highlighted);
  rightButton_->setTitleColor(titleClr, ui::ControlState::Normal);
  rightButton_->setTitleColor(highlightClr, ui::ControlState::Highlighted);
  rightButton_->titleLabel()->setFont(font);
  rightButton_->setTitle(title, ui::ControlState::Normal);
  rightButton_->titleLabel()->setText(title);
  rightButton_->setIdentifier("sports-result-right-item");
  rightButton_->addTarget([action = std::move(action)](ui::Control&, const ui::Event*) {
    if (action) action();
  }, ui::ControlEvents::TouchUpInside);
  rightBarV_->addSubview(rightButton_);
}

// The index is not used; the caller has already chosen the title that belongs to it.
void YRKLTSportsResultBaseViewController::setTitleWithIndex(int64_t, const std::string& title) {
  if (!titleV_) return;
  titleV_->setTitleText(title, std::nullopt);
  titleV_->resizeView();
  // The resize puts the title at the bar's top; the bar places it under the status bar again as
  // it lays out, so a title changed on a shown page stays where it was.
  if (auto bar = titleV_->superview()) bar->setNeedsLayout();
}

// In UIKit a plain table stops drawing separators for the blank rows below its last row once it
// has a footer, and an empty one is enough.
void YRKLTSportsResultBaseViewController::setExtraCellLineHidden(ui::TableView& table) {
  auto footer = std::make_shared<ui::View>(gfx::Rect{});
  footer->setBackgroundColor(gfx::Color::clear());
  table.setTableFooterView(footer);
}

void YRKLTSportsResultBaseViewController::statusBarWindowClick() {
  if (listView_) listView_->setContentOffset({0, 0}, true);
}

void YRKLTSportsResultBaseViewController::backAction() {
  if (auto nav = navigationController()) nav->popViewController(true);
}

// The page is the menu's delegate, so the choice comes back through titleMenuClick(). The selected
// index must not be negative, since the cast would turn it into a huge number.
void YRKLTSportsResultBaseViewController::showTitleMenu(const gfx::Rect& frame, int64_t selected) {
  auto menu = TitlePopMenuView::create(frame, titleArray_);
  menu->setBackgroundColor(gfx::Color::clear());
  menu->setTag(kTitleMenuTag);
  menu->setDefaultSelectIndex(static_cast<uint64_t>(selected));
  menu->setDelegate(sharedAs<YRKLTSportsResultBaseViewController>());
  addTitlePopMenuToTouchView(menu);
}

void YRKLTSportsResultBaseViewController::titleViewClick() {
  if (titleArray_.empty()) return;
  // The menu takes 142 points of every 320 and is centred under the bars. On a 320-point screen it
  // is 142 wide at x 89, y 64.
  const double w = ui::Screen::main().bounds().width(), menuWidth = w / 320 * 142;
  showTitleMenu({(w - menuWidth) / 2, SRB::kStatusBarHeight + SRB::kNavigationBarHeight, menuWidth, 112},
                currentPlayTypeIndex_);
}

void YRKLTSportsResultBaseViewController::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string&) {
  const std::vector<Play>& plays = playList();
  // The index comes from the menu, so it is checked against the plays before either list is read.
  if (index < 0 || static_cast<size_t>(index) >= plays.size()) return;
  const Play& play = plays[static_cast<size_t>(index)];
  // The request takes the play's id, not its row in the menu. askForPlay() runs before
  // currentPlayTypeIndex_ changes, so during that call the index still names the previous play.
  askForPlay(static_cast<uint64_t>(play.id));
  setTitle(play.title);
  setTitleWithIndex(index, titleArray_[static_cast<size_t>(index)]);
  currentPlayTypeIndex_ = index;
}

void YRKLTSportsResultBaseViewController::showPlayTitle() {
  // Does nothing before the title view exists or while there are no titles, as when playList() is
  // empty.
  if (!titleV_ || currentPlayTypeIndex_ < 0 || static_cast<size_t>(currentPlayTypeIndex_) >= titleArray_.size()) return;
  setTitleWithIndex(currentPlayTypeIndex_, titleArray_[static_cast<size_t>(currentPlayTypeIndex_)]);
  titleV_->showArrow();
}

// curCell_ remembers one header only. Call releaseColumnHeader() before adding another, or the
// earlier header stays on the page with nothing left to remove it by.
void YRKLTSportsResultBaseViewController::addColumnHeader(double y, const std::vector<std::string>& titles,
                                                          const std::vector<double>& shares) {
  curCell_ = columnHeader({5, y, view()->bounds().width() - 10, 30}, titles, shares);
  view()->addSubview(curCell_);
}

void YRKLTSportsResultBaseViewController::releaseColumnHeader() {
  if (curCell_) curCell_->removeFromSuperview();
  curCell_.reset();
}

void YRKLTSportsResultBaseViewController::setUpRightButton(int64_t tag) {
  // The button's handler is kept by the page's own views, so it holds the page weakly to avoid a
  // cycle. onRightItem() is looked up at the tap, not now.
  std::weak_ptr<YRKLTSportsResultBaseViewController> weak = sharedAs<YRKLTSportsResultBaseViewController>();
  // Title and images start out empty; this call only puts the button, its tag and its action in
  // place.
  setRightItem("", gfx::Color::white(), gfx::Color::white(), {}, {}, gfx::Font::systemFont(10), [weak] {
    if (auto page = weak.lock()) page->onRightItem();
  }, tag);
}

void YRKLTSportsResultBaseViewController::setUpBetButton(const std::string& title, int64_t tag,
                                                         const std::string& identifier) {
  if (!betButton_) return;
  betButton_->setTitle(title, ui::ControlState::Normal);
  betButton_->setTag(tag);
  betButton_->setIdentifier(identifier);
  std::weak_ptr<YRKLTSportsResultBaseViewController> weak = sharedAs<YRKLTSportsResultBaseViewController>();
  betButton_->addTarget([weak](ui::Control& sender, const ui::Event*) {
    if (auto page = weak.lock()) page->betAction(sender);
  }, ui::ControlEvents::TouchUpInside);
}

// Any earlier cover is taken away first, so covers do not pile up and an old onTap cannot fire
// along with the new one.
void YRKLTSportsResultBaseViewController::addCover(std::function<void()> onTap) {
  removeCover();
  auto cover = YRKLTUIUtil::coverViewWithFrame(view()->bounds());
  auto tap = std::make_shared<ui::TapGestureRecognizer>([onTap = std::move(onTap)](ui::GestureRecognizer&) {
    if (onTap) onTap();
  });
  ui::addGestureRecognizer(*cover, tap);
  view()->addSubview(cover);
}

// Covers are found by tag and no pointer is kept. viewWithTag() gives one view at a time, so the
// search repeats until it finds none.
void YRKLTSportsResultBaseViewController::removeCover() {
  while (auto cover = view()->viewWithTag(kCoverTag)) cover->removeFromSuperview();
}

// ---------------------------------------------------------------- requests

void YRKLTSportsResultBaseViewController::sendResultRequest(const fnd::Value& header, const fnd::Value& data) {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  // Set before the request goes out, so the HUD comes down even if no reply ever arrives.
  armReplyTimeOut();
  ++requestsSent_;
  doReqLotteryNormalData(header, data);
}

// Each value passes through the JSON text formatter, and the values that look like numbers are
// sent as strings too.
fnd::Value YRKLTSportsResultBaseViewController::fullRequestHeader(const std::string& service) {
  YRKAppContext& app = YRKAppContext::sharedInstance();
  const auto text = [](const std::string& s) { return JSONFormatFunc::formatJsonStrData(s); };
  return fnd::Value::dictionary({{"service", text(service)},
                                 {"channelNum", text(app.channelNo())},
                                 {"isSecret", text("0")},
                                 {"client", text("54")},
                                 {"clientVersion", text(app.currentVersionNum())},
                                 {"apiVersion", text("1.0")}});
}

void YRKLTSportsResultBaseViewController::armReplyTimeOut() {
  std::weak_ptr<YRKLTSportsResultBaseViewController> weak = sharedAs<YRKLTSportsResultBaseViewController>();
  // Removing the pending call first leaves one timer per page, and each new request starts the
  // full wait again. If a second request follows 3 seconds after the first, the time-out falls
  // kReplyTimeOut after the second.
  fnd::RunLoop::main().cancelPerforms(this, SRB::kTimeOutAction);
  fnd::RunLoop::main().performAfterDelay(this, SRB::kTimeOutAction, kReplyTimeOut, [weak] {
    if (auto page = weak.lock()) page->replyTimedOut();
  });
}

// Only the waiting state ends here; the request is not cancelled. A reply that comes later still
// passes through vcMsgCenterProcess() and is handled as usual.
void YRKLTSportsResultBaseViewController::replyTimedOut() {
  UIViewController_HUD::hideHudDefault(*this);
  if (titleV_) titleV_->setUserInteractionEnabled(true);
}

void YRKLTSportsResultBaseViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  // Runs at once on the thread that delivers the notification, before the main-queue block below
  // is queued. An empty or non-array reply skips this step but still ends the wait.
  if (replies.isArray() && replies.count() > 0) matchingInter3004ResponseData(replies);
  std::weak_ptr<YRKLTSportsResultBaseViewController> weak = sharedAs<YRKLTSportsResultBaseViewController>();
  // The timer, the HUD and the counter are touched on the main queue. The page may be gone by the
  // time the block runs, hence the weak pointer. As the timer is shared, the first reply ends the
  // wait for all requests then open.
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto page = weak.lock();
    if (!page) return;
    fnd::RunLoop::main().cancelPerforms(page.get(), SRB::kTimeOutAction);
    UIViewController_HUD::hideHudDefault(*page);
    ++page->repliesHandled_;
  });
}

// Gives a blank, unselectable cell; result rows come from resultRow(), which uses other reuse
// identifiers.
ui::TableViewCellPtr YRKLTSportsResultBaseViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath&) {
  auto cell = table.dequeueReusableCellWithIdentifier("Cell");
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "Cell");
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  return cell;
}

// ---------------------------------------------------------------- rows

std::shared_ptr<YRKLTAttributedCell> YRKLTSportsResultBaseViewController::resultRow(ui::TableView& table, int64_t row,
                                                                                    const std::vector<double>& shares,
                                                                                    double width) {
  // The stripe is part of the reuse identifier, so a reused cell already has the right background:
  // row 2 takes a "Cell00" and row 3 a "Cell01".
  const bool odd = row % 2 == 1;
  const std::string identifier = odd ? "Cell01" : "Cell00";
  // A reused cell comes back with the column shares and width it was built with, and those
  // arguments are ignored. Within one table they must therefore be the same for every row, and the
  // caller has to set the texts each time.
  if (auto reused = std::dynamic_pointer_cast<YRKLTAttributedCell>(table.dequeueReusableCellWithIdentifier(identifier)))
    return reused;
  std::vector<AttributedCellEntity> columns;
  for (double share : shares) columns.push_back(AttributedCellEntity{0, 0, share, true});
  const gfx::Color background = odd ? kOddRow : gfx::Color::white();
  auto cell = std::make_shared<YRKLTAttributedCell>(ui::TableViewCellStyle::Default, identifier, std::move(columns),
                                                    background, gfx::Rect{0, 0, width, kRowHeight});
  cell->setBackgroundColor(background);
  // Runs after construction because it replaces the column frames the cell made for itself.
  SRB::fitColumns(*cell, shares, width);
  // The grid line fills the last point of the row's height, inside the cell, so that neighbouring
  // rows do not cover it.
  auto foot = std::make_shared<ui::View>(gfx::Rect{0, kRowHeight - 1, width, 1});
  foot->setBackgroundColor(kGridLine);
  foot->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  cell->addSubview(foot);
  return cell;
}

std::shared_ptr<YRKLTAttributedCell> YRKLTSportsResultBaseViewController::columnHeader(const gfx::Rect& frame,
                                                                                       const std::vector<std::string>& titles,
                                                                                       const std::vector<double>& shares) {
  std::vector<AttributedCellEntity> columns;
  for (double share : shares) columns.push_back(AttributedCellEntity{0, 0, share, true});
  auto cell = std::make_shared<YRKLTAttributedCell>(ui::TableViewCellStyle::Default, "Cell00000", std::move(columns),
                                                    kHeaderRow, frame);
  cell->setBackgroundColor(kHeaderRow);
  SRB::fitColumns(*cell, shares, frame.width());
  // The line lies at y 29, which is the bottom edge only for a header 30 points high, the height
  // addColumnHeader() passes.
  auto foot = std::make_shared<ui::View>(gfx::Rect{0, 29, frame.width(), 1});
  foot->setBackgroundColor(kGridLine);
  cell->addSubview(foot);
  std::vector<gfx::AttributedString> texts;
  // Texts go to the columns in order, so titles should have one entry for each share.
  for (const std::string& t : titles) texts.push_back(plain(t));
  cell->updateData(texts);
  return cell;
}

gfx::AttributedString YRKLTSportsResultBaseViewController::plain(const std::string& text, std::optional<gfx::Color> color) {
  gfx::TextAttributes a;
  // Black unless the caller passes a colour.
  a.foregroundColor = color.value_or(gfx::Color::black());
  return gfx::AttributedString(text, a);
}

gfx::AttributedString YRKLTSportsResultBaseViewController::bracketed(const std::string& text, const std::string& handicap,
                                                                     bool withBlank) {
  const std::optional<double> h = SRB::handicapOf(handicap);
  // A missing, unreadable or zero handicap adds nothing, not even the blank. Past this point the
  // string is known not to be empty, so reading its first character below is valid.
  if (!h || *h == 0) return plain(text);
  // A handicap already signed keeps its sign; a positive one is written with "+".
  const std::string number = *h > 0 && handicap[0] != '+' ? "+" + handicap : handicap;
  gfx::AttributedString out = plain(text);
  // Only the bracketed part is coloured, by the sign of the number. The handicap's own spelling is
  // kept: "1.50" becomes "(+1.50)" and "-1" stays "(-1)".
  gfx::AttributedString tail = plain(std::string(withBlank ? " " : "") + "(" + number + ")", *h > 0 ? kPlusColor : kMinusColor);
  out.append(tail);
  return out;
}

// ---------------------------------------------------------------- days

std::optional<fnd::Date> YRKLTSportsResultBaseViewController::dayOfName(const std::string& name) {
  return fnd::DateFormatter::parse(name, "yyyy-MM-dd", fnd::Locale::posix(), SRB::zone());
}

std::string YRKLTSportsResultBaseViewController::dayButtonText(fnd::Date day) {
  return fnd::DateFormatter::format(day, "yyyy.MM.dd", fnd::Locale::posix(), SRB::zone());
}

// Same day as dayButtonText() shows, but with slashes, the form used in requests.
std::string YRKLTSportsResultBaseViewController::dayRequestText(fnd::Date day) {
  return fnd::DateFormatter::format(day, "yyyy/MM/dd", fnd::Locale::posix(), SRB::zone());
}

YRKLTSportsResultBaseViewController::LatestDay YRKLTSportsResultBaseViewController::latestDayIndex(
    const std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>>& days) {
  LatestDay latest;
  for (size_t i = 0; i < days.size(); ++i) {
    if (!days[i]) continue;
    const std::optional<fnd::Date> d = dayOfName(days[i]->gameName);
    // Only a strictly earlier day is passed over, so among equal days the last one wins: for the
    // 3rd, 5th, 5th and 4th of a month the index is 2. If no entry has a readable day, the result
    // keeps LatestDay's initial values.
    if (!d || *d < latest.day) continue;
    latest.day = *d;
    latest.index = i;
  }
  return latest;
}

void registerSportsResultBasePage(fnd::ClassRegistry& registry) {
  // The result rows by class, so that lookups by kind ("TableViewCell") find them.
  if (!registry.contains(YRKLTAttributedCell::staticClassName())) registry.add<YRKLTAttributedCell, ui::TableViewCell>();
  // KeepExisting is passed for the case where the page class has already been registered, matching
  // the contains() test above for the row class.
  YRKLotteryBaseViewController::registerPageClass<YRKLTSportsResultBaseViewController, YRKLotteryBaseViewController>(
      registry, YRKLotteryBaseViewController::Registration::KeepExisting);
}

}  // namespace yrk
