/*
 * Runs a page of filter conditions over the bets chosen on a pools issue, has the server count the
 * bets that pass, and turns that result into an order. onCalc reads the field in edit and sends
 * the conditions (type 132); doResponseFilter shows the count, and its purchase buttons ask for
 * the reference files (type 133) from which doResponseResultFile builds the order. Replies bring
 * their function name and tag back to vcMsgCenterProcess, which moves them to the main queue. The
 * rows are cells kept in cellListDic_, and keyboardStatus_ ties the text field callbacks to the
 * height of the table.
 */
#include "YRKLTZcLotteryFilterViewController.h"

#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "UIKit/AlertView.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTZcLotteryFilterViewController_detail {

// Both keys travel in the caller parameter of a request and come back with its reply: the name
// chooses the handler, the tag tells whether the reply is still awaited.
constexpr char kFuncKey[] = "ZcFilterFunc", kTagKey[] = "ZcFilterTag";

// The id carries the row and the folded state, so a row has one cell for each state: row 3 is
// ZcLotteryFilterCell_3_0 unfolded and ZcLotteryFilterCell_3_1 folded. editing() takes the id
// apart by its underscores and last digit, so a change of this format has to be made there too.
std::string conditionId(size_t row, bool collapse) { return fnd::format("ZcLotteryFilterCell_%d_%d", static_cast<int>(row), collapse ? 1 : 0); }
std::string markId(bool collapse) { return fnd::format("ZcLotteryFilterMarkCell%d", collapse ? 1 : 0); }

// Reads the digits up to the first other character: "12a" gives 12, while "" and "-5" give 0. The
// early stop keeps the value at 10,000,009 or less, so neither the sum nor the later cast to int
// can overflow.
int64_t leadingNumber(const std::string& text) {
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v > 1'000'000) break;  // far past every range: the item clamps it
  }
  return v;
}

}  // namespace YRKLTZcLotteryFilterViewController_detail

namespace ZFP = YRKLTZcLotteryFilterViewController_detail;

// ---------------------------------------------------------------- life

YRKLTZcLotteryFilterViewController::~YRKLTZcLotteryFilterViewController() {
  // The result alert may outlive the page.
  if (auto alert = resultAlert_.lock()) alert->setDelegate(nullptr);
}

// Has to run before loadUIData, which reads the saved settings into the items made here.
void YRKLTZcLotteryFilterViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  filterItems_ = YRKLTZcLotteryFilterItem::allItems();
  cellListDic_.clear();
  markCollapse_ = true;
  reqTagSet_.clear();
  reqTagPoint_ = kFirstReqTag;
}

void YRKLTZcLotteryFilterViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  YRKLTSportsLotteryImageCache::sharedImageCache().openImageCache();
  auto& root = *view();
  const gfx::Rect b = root.bounds();
  const double W = b.width(), H = b.height();
  root.setBackgroundColor(gfx::Color::fromRGB(242, 236, 224));
  auto ground = std::make_shared<ui::ImageView>(b);
  ground->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().resizeImageWithName(
      "mainbg@2x.png", YRKLTSportsLotteryImageCache::imagesFolder()));
  ground->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(ground);

  // The handlers below hold the page weakly, because the page itself holds the objects that keep
  // them; a strong pointer would keep both alive.
  std::weak_ptr<YRKLTZcLotteryFilterViewController> weak = sharedAs<YRKLTZcLotteryFilterViewController>();
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, W, H - kHandleHeight});
  tableView_->setAllowsSelection(false);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKLTZcLotteryFilterViewController>()));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKLTZcLotteryFilterViewController>()));
  root.addSubview(tableView_);

  tapRecogoizer_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->textFiledResignFirstResponse();
  });
  // Off until a field is in edit: textFieldDidBeginEditing turns it on, so that a tap elsewhere
  // ends the editing, and textFieldDidEndEditing turns it off again.
  tapRecogoizer_->setEnabled(false);
  ui::addGestureRecognizer(root, tapRecogoizer_);

  // The panel is as high as the whole view but starts at H - kHandleHeight, so at first only its
  // handle shows and the rest lies below the lower edge. The table ends where the handle begins,
  // which keeps its last row uncovered.
  cathecticView_ = std::make_shared<YRKLTZcLotteryFilterCathecticView>(gfx::Rect{0, H - kHandleHeight, W, H});
  cathecticView_->setTopBoundBottomBound(0, static_cast<uint64_t>(H - kHandleHeight));
  cathecticView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  cathecticView_->setGameEntity(gameEntity_);
  root.addSubview(cathecticView_);

  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonIconWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->onBack();
  }));
  navigationItem().setRightBarButtonItem(
      YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle([weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->onCalc();
      }, "完成"));
  setTitle("过滤条件");
  UIViewController_HUD::initHUD(*this);
  // Reads the settings saved for this play, so lotteryType_ has to be set before the view is
  // built.
  for (const auto& item : filterItems_) item->read(lotteryType_);
}

void YRKLTZcLotteryFilterViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  // The view may have been sized again by its navigation controller after it was built.
  if (!cathecticView_) return;
  const double H = view()->bounds().height();
  gfx::Rect f = cathecticView_->frame();
  // A panel at the top stays there; otherwise its handle moves to the new lower edge.
  f.origin.y = cathecticView_->atTop() ? 0 : H - kHandleHeight;
  f.size.height = H;
  cathecticView_->setFrame(f);
  // At least 1, because casting a negative double to an unsigned type is undefined, and so that
  // the bottom bound stays greater than the top bound of 0.
  cathecticView_->setTopBoundBottomBound(0, static_cast<uint64_t>(std::max(1.0, H - kHandleHeight)));
}

// Leaves filterItems_, lastResultItem_ and the awaited tags alone, so a reply still on its way
// finds its tag. The kept cells go, and with them any field in edit, so keyboardStatus_ must
// return to 0: left at 1, the next editing would count as a move between two fields and the new
// table would not shrink.
void YRKLTZcLotteryFilterViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  tableView_.reset();
  tapRecogoizer_.reset();
  cathecticView_.reset();
  cellListDic_.clear();
  keyboardStatus_ = 0;
  navigationItem().setLeftBarButtonItem(nullptr);
  navigationItem().setRightBarButtonItem(nullptr);
  UIViewController_HUD::destroyHUD(*this);
}

// ---------------------------------------------------------------- the document

fnd::Value YRKLTZcLotteryFilterViewController::filterCondition() {
  if (!gameEntity_) return fnd::Value();
  return YRKLTZcLotteryFilter::filterCondition(filterItems_, lotteryType_, *gameEntity_);
}

uint64_t YRKLTZcLotteryFilterViewController::notes() const {
  return gameEntity_ ? YRKLTZcLotteryFilter::notesBeforeFilter(*gameEntity_, lotteryType_) : 0;
}

uint64_t YRKLTZcLotteryFilterViewController::matchCount() const {
  return gameEntity_ ? YRKLTZcLotteryFilter::matchCount(*gameEntity_) : 0;
}

// ---------------------------------------------------------------- requests

uint64_t YRKLTZcLotteryFilterViewController::addReqTag() {
  // Counts up before use, so the first tag is kFirstReqTag + 1: a fresh page gives its first
  // request 12346 and its second 12347. A tag stays in the set until its reply is taken on the
  // main queue.
  reqTagSet_.insert(++reqTagPoint_);
  return reqTagPoint_;
}

bool YRKLTZcLotteryFilterViewController::removeReqTag(uint64_t tag) { return reqTagSet_.erase(tag) != 0; }

void YRKLTZcLotteryFilterViewController::send(const fnd::Value& data, const std::string& func) {
  // The JSON writer builds the envelope and quotes the document as one string.
  const std::string text = getReqLotterString(YRKLTSportsLotteryUtil::headerDicWithServiceType(203), data);
  if (text.empty()) return;
  const uint64_t tag = addReqTag();
  const auto t = static_cast<int64_t>(tag);
  YRKLTRequestData::post(objectTag(), YRKLTRequestData::marketRequest(
                                          text, t, fnd::Value::dictionary({{ZFP::kFuncKey, func}, {ZFP::kTagKey, t}})));
}

void YRKLTZcLotteryFilterViewController::doNetRequestFilter() {
  send(fnd::Value::dictionary({{"type", int64_t{132}}, {"filterCondition", fnd::json::write(filterCondition())}}),
       kFilterFunc);
}

// Both ways of buying send the same data; only func differs, and it decides at the reply whether
// the order becomes a joint purchase. The conditions are written anew from the present settings,
// while resultGuId names the last filter result.
void YRKLTZcLotteryFilterViewController::doNetRequestResultFile(const std::string& func) {
  if (!lastResultItem_) return;
  send(fnd::Value::dictionary({{"type", int64_t{133}},
                               {"filterCondition", fnd::json::write(filterCondition())},
                               {"resultGuId", lastResultItem_->filterId}}),
       func);
}

// Picks the replies to this page's requests out of the messages. Only the first reply object
// counts; if there is none, `first` stays null and the handler is called with ok false, which ends
// in the failure alert.
void YRKLTZcLotteryFilterViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  if (message.stringFor("DataSource") != "YRKMarket") return;
  const fnd::Value param = callerParamOfMessage(message);
  if (!param.isDictionary() || !param[ZFP::kFuncKey].isString()) return;  // not this page's request
  const std::string func = param[ZFP::kFuncKey].str();
  const auto tag = static_cast<uint64_t>(param[ZFP::kTagKey].intValue());
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  std::shared_ptr<fnd::Object> first;
  if (replies.isArray() && replies.count() > 0) first = replies.at(0).objectAs<fnd::Object>();
  std::weak_ptr<YRKLTZcLotteryFilterViewController> weak = sharedAs<YRKLTZcLotteryFilterViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, func, tag, first] {
    auto self = weak.lock();
    // The tag set lives on the main queue, so a tag already answered is refused here.
    if (!self || !self->removeReqTag(tag)) return;
    if (func == kFilterFunc) self->doResponseFilter(first, first != nullptr);
    else if (func == kGroupBuyFunc) self->doResponseResultFile(first, first != nullptr, true);
    else if (func == kPurchaseFunc) self->doResponseResultFile(first, first != nullptr, false);
  });
}

// The alert gets a plain pointer to the page, and only when it has a tag, so the buttons of
// untagged notices call nothing here. resultAlert_ remembers the tagged one for the destructor,
// which has to clear that pointer.
void YRKLTZcLotteryFilterViewController::showAlert(const std::string& title, const std::string& message,
                                                   const std::string& cancel, const std::vector<std::string>& others,
                                                   int64_t tag) {
  auto alert = std::make_shared<ui::AlertView>(title, message, tag ? this : nullptr, cancel, others);
  alert->setTag(tag);
  if (tag) resultAlert_ = alert;
  alert->show();
}

// Tells failure, refusal, message, result and empty result apart, in that order. All three
// outcomes on 14 matches, for example, make 3^14 = 4,782,969 bets, and the server's own text is
// then shown instead of a count.
void YRKLTZcLotteryFilterViewController::doResponseFilter(const std::shared_ptr<fnd::Object>& reply, bool ok) {
  UIViewController_HUD::hideHudWithAnimation(*this, false);
  // Cleared before any check, so after a failed or refused run alertButtonClicked finds no older
  // result to buy.
  lastResultItem_.reset();
  auto filter = std::dynamic_pointer_cast<YRKLTInterface203SubType132>(reply);
  if (!ok || !filter || !filter->filterCondition) {
    showAlert("提示", kFailed, "确定");
    return;
  }
  // A refusal in the reply's header says why.
  if (!filter->error().empty() && filter->error() != "0") {
    showAlert("提示", filter->errmsg().empty() ? std::string(kFailed) : filter->errmsg(), "确定");
    return;
  }
  const auto& item = filter->filterCondition;
  if (!item->message.empty()) {
    showAlert("提示", item->message, "重新过滤");
  } else if (item->resultsCount > 0) {
    // Kept only for a count above 0, since it gives the file request its id and the order its
    // quantity. Three matches with two choices each make 2 × 2 × 2 = 8 bets; allowing at most one
    // draw among them leaves 1 + 3 = 4, shown as 8 before and 4 after.
    lastResultItem_ = item;
    showAlert("过滤结果",
              fnd::format("过滤前:%llu注 过滤后:%u注", static_cast<unsigned long long>(notes()), item->resultsCount),
              "重新过滤", {"合买", "代购"}, kResultAlertTag);
  } else {
    showAlert("提示", "过滤后注数为0, 请重新设置过滤条件", "重新过滤");
  }
}

// Index 1 is "合买" and 2 is "代购", the order in which doResponseFilter lists them; "重新过滤" just
// closes the alert. The order of that list and these numbers have to change together.
void YRKLTZcLotteryFilterViewController::alertButtonClicked(ui::AlertView& alert, int64_t index) {
  if (alert.tag() != kResultAlertTag || !lastResultItem_ || (index != 1 && index != 2)) return;
  const bool groupBuy = index == 1;
  const bool pools14 = lotteryType_ == 101;
  YRKCommonRequestModule::sharedInstance().addOperationItem(groupBuy ? (pools14 ? 4555 : 4557) : (pools14 ? 4554 : 4556));
  doNetRequestResultFile(groupBuy ? kGroupBuyFunc : kPurchaseFunc);
  if (auto h = UIViewController_HUD::hud(*this)) h->setLabelText(UIViewController_HUD::kLoadingText);
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
}

// The bet count comes from the filter reply and the bet description from the files, so
// lastResultItem_ must still be there. A result of 4 bets gives an order with quantity 4 and
// amount 8. On failure the server's text is shown if it sent one, else kFailed.
void YRKLTZcLotteryFilterViewController::doResponseResultFile(const std::shared_ptr<fnd::Object>& reply, bool ok,
                                                              bool groupBuy) {
  UIViewController_HUD::hideHudWithAnimation(*this, true);
  auto files = std::dynamic_pointer_cast<YRKLTInterface203SubType133>(reply);
  if (!ok || !files || !files->filterRefFile || !lastResultItem_ || !gameEntity_ ||
      (!files->error().empty() && files->error() != "0")) {
    showAlert("提示", files && !files->errmsg().empty() ? files->errmsg() : std::string(kFailed), "确定");
    return;
  }
  auto order = YRKLTZcLotteryFilter::orderData(*gameEntity_, lotteryType_, lastResultItem_->resultsCount,
                                               YRKLTZcLotteryFilter::betDescription(*files->filterRefFile, lotteryType_));
  jumpToNextPayController(order, 203, groupBuy ? 1 : 0, sharedAs<ui::ViewController>());
}

// ---------------------------------------------------------------- user

void YRKLTZcLotteryFilterViewController::onBack() {
  // The answer is not used: a bound that fits is still taken over, but one that does not fit
  // cannot hold the user on the page.
  shouldKeyboardCollapse();
  // The matches belong to the bet page's own issue, so banker marks left on them would outlive
  // this page. The choices stay as they are.
  if (gameEntity_ && gameEntity_->matchModels())
    for (const auto& m : *gameEntity_->matchModels()) m->setMark(false);
  if (navigationController()) navigationController()->popViewController(true);
}

void YRKLTZcLotteryFilterViewController::onCalc() {
  // Takes over the field still in edit, as the request would otherwise carry its old bound. A
  // bound that does not fit stops here and nothing is sent.
  if (!shouldKeyboardCollapse()) return;
  size_t enabled = 0;
  for (const auto& item : filterItems_) enabled += item->enable();
  const uint64_t bankers = gameEntity_ ? YRKLTZcLotteryFilter::bankerCount(*gameEntity_) : 0;
  // Pools 14 needs at least one condition switched on, while pick-9 can run on bankers alone. With
  // one choice on each of 10 matches there are 10 bets of nine matches; 8 bankers leave 2 of them,
  // as either of the other two matches can fill the ninth place.
  if (enabled == 0 && (lotteryType_ == 101 || bankers == 0)) {
    ui::ToastCenter::shared().show(kNoCondition, 2);
    return;
  }
  if (auto h = UIViewController_HUD::hud(*this)) h->setLabelText("正在过滤...");
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
  doNetRequestFilter();
}

// Looks for the field in edit among the kept cells. A null field in the result means that none is
// being edited, and the callers have to check for it.
YRKLTZcLotteryFilterViewController::Editing YRKLTZcLotteryFilterViewController::editing() const {
  Editing out;
  for (const auto& [id, row] : cellListDic_) {
    // The id of the unfolded banker cell ends in 0 as well; the cast below drops it.
    if (id.empty() || id.back() != '0') continue;  // folded rows have no fields on show
    auto cell = std::dynamic_pointer_cast<YRKLTZcLotteryFilterCell>(row);
    if (!cell) continue;
    ui::TextField* field = cell->minTextField()->isEditing()   ? cell->minTextField().get()
                           : cell->maxTextField()->isEditing() ? cell->maxTextField().get()
                                                               : nullptr;
    if (!field) continue;
    out.cell = cell;
    out.field = field;
    out.isMin = field == cell->minTextField().get();
    // The row is the text between the two underscores: ZcLotteryFilterCell_10_0 gives 10.
    const size_t first = id.find('_'), second = id.find('_', first + 1);
    out.row = std::strtoll(id.substr(first + 1, second - first - 1).c_str(), nullptr, 10);
    return out;
  }
  return out;
}

// Moves the typed number into its item and returns whether editing may end; with no field in edit
// it returns true. The parsed number is written back first, so "12a" shows as 12. If the item
// refuses it, the field shows the bound the item now holds: 99 typed as the largest count of the
// first condition becomes 14. The user is told, the row is scrolled up and false is returned, so a
// second try with the corrected text can pass.
bool YRKLTZcLotteryFilterViewController::shouldKeyboardCollapse() {
  const Editing e = editing();
  if (!e.field || !e.cell->filterItem()) return true;
  const int64_t v = ZFP::leadingNumber(e.field->text());
  e.field->setText(fnd::format("%d", static_cast<int>(v)));
  const auto& item = e.cell->filterItem();
  if (e.isMin ? item->setMin(v) : item->setMax(v)) return true;
  e.field->setText(fnd::format("%d", static_cast<int>(e.isMin ? item->min() : item->max())));
  ui::ToastCenter::shared().show(kBadInput, 2);
  if (tableView_) tableView_->scrollToRowAtIndexPath({1, e.row}, ui::TableViewScrollPosition::Top, true);
  return false;
}

// resignFirstResponder asks textFieldShouldEndEditing, so a bound that does not fit still keeps
// its field in edit.
void YRKLTZcLotteryFilterViewController::textFiledResignFirstResponse() {
  const Editing e = editing();
  if (e.field) e.field->resignFirstResponder();
}

// Adds dy to the present height, so each shrinking must be matched by exactly one growing;
// keyboardStatus_ does the pairing.
void YRKLTZcLotteryFilterViewController::shiftTable(double dy) {
  if (!tableView_) return;
  std::weak_ptr<ui::TableView> weak = tableView_;
  gfx::Rect f = tableView_->frame();
  f.size.height += dy;
  ui::View::animate(0.2, [weak, f] {
    if (auto t = weak.lock()) t->setFrame(f);
  });
}

// keyboardStatus_ is 0 with no field in edit, 1 with one, 3 when a second field is about to take
// over and 2 once the first has ended. Moving from A to B runs: B should begin (1 to 3), A did end
// (3 to 2), B did begin (2 to 1), and the table keeps its height. A refused bound in A turns B
// away before the status changes.
bool YRKLTZcLotteryFilterViewController::textFieldShouldBeginEditing(ui::TextField&) {
  if (!shouldKeyboardCollapse()) return false;
  if (keyboardStatus_ == 0) keyboardStatus_ = 1;
  else if (keyboardStatus_ == 1) keyboardStatus_ = 3;
  return true;
}

void YRKLTZcLotteryFilterViewController::textFieldDidBeginEditing(ui::TextField&) {
  if (keyboardStatus_ == 2) {
    keyboardStatus_ = 1;
    return;
  }
  if (keyboardStatus_ != 1) return;
  // Reached only when editing starts from status 0, so the table shrinks once however many fields
  // are visited before the keyboard goes.
  shiftTable(-kKeyboardShift);
  const Editing e = editing();
  if (tableView_ && e.field) tableView_->scrollToRowAtIndexPath({1, e.row}, ui::TableViewScrollPosition::None, true);
  if (tapRecogoizer_) tapRecogoizer_->setEnabled(true);
}

bool YRKLTZcLotteryFilterViewController::textFieldShouldEndEditing(ui::TextField&) { return shouldKeyboardCollapse(); }

void YRKLTZcLotteryFilterViewController::textFieldDidEndEditing(ui::TextField&) {
  if (keyboardStatus_ == 3) {
    keyboardStatus_ = 2;
    return;
  }
  if (keyboardStatus_ != 1) return;
  // Reached only when no other field takes over; undoes what textFieldDidBeginEditing did.
  shiftTable(kKeyboardShift);
  if (tapRecogoizer_) tapRecogoizer_->setEnabled(false);
  keyboardStatus_ = 0;
}

void YRKLTZcLotteryFilterViewController::didExpandCell(YRKLTZcLotteryFilterCell& cell) {
  if (cell.isFieldEditing() && !shouldKeyboardCollapse()) return;
  if (!cell.filterItem() || !tableView_) return;
  // A field in edit on the row that goes away ends its editing first.
  if (cell.isFieldEditing()) textFiledResignFirstResponse();
  // The folded state is part of the cell id, so the reload swaps in the row's other cell. That is
  // why a field on the old cell had to end its editing above.
  cell.filterItem()->setCollapse(!cell.filterItem()->collapse());
  tableView_->reloadRowsAtIndexPaths({cell.indexPath()});
}

void YRKLTZcLotteryFilterViewController::didEnableCell(YRKLTZcLotteryFilterCell& cell, ui::Switch& enableSwitch) {
  if (!cell.filterItem() || !tableView_) return;
  if (cell.isFieldEditing() && !shouldKeyboardCollapse()) {
    // Sets switch and item both to on, so that they agree while the field with the refused bound
    // stays in edit.
    enableSwitch.setOn(true, true);
    cell.filterItem()->setEnable(true);
    return;
  }
  if (cell.isFieldEditing()) textFiledResignFirstResponse();
  // Turns over the item's own state; the position of the switch is not read. Switching on also
  // unfolds the row, so the reload may bring a different cell.
  cell.filterItem()->setEnable(!cell.filterItem()->enable());
  tableView_->reloadRowsAtIndexPaths({cell.indexPath()});
}

void YRKLTZcLotteryFilterViewController::didExpandMarkCell(YRKLTZcLotteryFilterMarkCell&) {
  if (!tableView_) return;
  markCollapse_ = !markCollapse_;
  tableView_->reloadRowsAtIndexPaths({ui::IndexPath{0, 0}});
}

// ---------------------------------------------------------------- rows

int64_t YRKLTZcLotteryFilterViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  // Section 0 is the banker row, which only pick-9 (102) has. The conditions stay in section 1 for
  // both plays, so their index paths do not depend on the play.
  if (section == 0) return lotteryType_ == 102 ? 1 : 0;
  return static_cast<int64_t>(filterItems_.size());
}

std::optional<double> YRKLTZcLotteryFilterViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                 const ui::IndexPath& path) {
  if (path.section == 0)
    return markCollapse_ ? YRKLTZcLotteryFilterMarkCell::kFoldedHeight : YRKLTZcLotteryFilterMarkCell::kUnfoldedHeight;
  const auto& item = filterItems_.at(static_cast<size_t>(path.row));
  return item->collapse() ? YRKLTZcLotteryFilterCell::kFoldedHeight : YRKLTZcLotteryFilterCell::kUnfoldedHeight;
}

// Cells come from cellListDic_ and are not reused for other rows, so a row that scrolls away and
// returns gets the same cell with its fields, and editing() can reach it meanwhile.
ui::TableViewCellPtr YRKLTZcLotteryFilterViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (path.section == 0) {
    const std::string id = ZFP::markId(markCollapse_);
    if (auto it = cellListDic_.find(id); it != cellListDic_.end()) return it->second;
    auto cell = std::make_shared<YRKLTZcLotteryFilterMarkCell>(id);
    cell->setDelegate(std::static_pointer_cast<YRKLTZcLotteryFilterMarkCellDelegate>(sharedAs<YRKLTZcLotteryFilterViewController>()));
    // Only the unfolded cell gets the issue, once, when it is made.
    if (!markCollapse_) cell->setGameEntity(gameEntity_);
    cellListDic_[id] = cell;
    return cell;
  }
  const size_t row = static_cast<size_t>(path.row);
  const auto& item = filterItems_.at(row);
  const std::string id = ZFP::conditionId(row, item->collapse());
  std::shared_ptr<YRKLTZcLotteryFilterCell> cell;
  if (auto it = cellListDic_.find(id); it != cellListDic_.end())
    cell = std::dynamic_pointer_cast<YRKLTZcLotteryFilterCell>(it->second);
  if (!cell) {
    cell = std::make_shared<YRKLTZcLotteryFilterCell>(id);
    auto self = sharedAs<YRKLTZcLotteryFilterViewController>();
    cell->setDelegate(std::static_pointer_cast<YRKLTZcLotteryFilterCellDelegate>(self));
    // Without the page as delegate a typed bound would not be checked when editing ends, and the
    // table would not make room for the keyboard.
    cell->minTextField()->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(self));
    cell->maxTextField()->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(self));
    cellListDic_[id] = cell;
  }
  // Done for kept cells as well as new ones; didExpandCell and didEnableCell later work from the
  // item and index path stored here.
  cell->setFilterItem(item);
  cell->setIndexPath(path);
  return cell;
}

// Null for a row past the conditions or once the table has been dropped; otherwise the table is
// asked for the row in section 1.
std::shared_ptr<YRKLTZcLotteryFilterCell> YRKLTZcLotteryFilterViewController::conditionCell(size_t row) {
  if (!tableView_ || row >= filterItems_.size()) return nullptr;
  return std::dynamic_pointer_cast<YRKLTZcLotteryFilterCell>(
      tableView_->cellForRowAtIndexPath({1, static_cast<int64_t>(row)}));
}

std::shared_ptr<YRKLTZcLotteryFilterMarkCell> YRKLTZcLotteryFilterViewController::markCell() {
  if (!tableView_) return nullptr;
  return std::dynamic_pointer_cast<YRKLTZcLotteryFilterMarkCell>(tableView_->cellForRowAtIndexPath({0, 0}));
}

void YRKLTZcLotteryFilterPages::registerPageClasses(fnd::ClassRegistry& registry) {
  YRKLotteryBaseViewController::registerPageClass<YRKLTZcLotteryFilterViewController, YRKLotteryBaseViewController>(registry);
}

}  // namespace yrk
