/*
 * Runs the widget's table: it reads the shared stock list, puts the three index codes in front,
 * requests quotes for them all and shows the answer as one header row, stock rows and, for a long
 * list, a last row that opens the application. load() sends a request and answered() settles it; a
 * generation number links the two, so that only the newest request may change the rows. The last
 * good answer is kept in the local defaults and fills the table until a new one arrives or when a
 * request fails. The controller is also the delegate of its cells, whose taps either open a URL or
 * switch the figure shown.
 */
#include "TodayViewController.h"

#include <algorithm>

#include "UIKit/Label.h"

namespace yrk {

namespace today_view_controller_detail {

constexpr char kHeadIdentifier[] = "IndexHeadIdentify";
constexpr char kMoreIdentifier[] = "MoreIdentify";
constexpr char kStockIdentifier[] = "StockIdentify";
constexpr int64_t kMoreLabelTag = 2001;

}  // namespace today_view_controller_detail

// Puts the controller under shared ownership from the start; sharedAs() later hands out pointers
// to it for the table, the cells and the fetch callback.
std::shared_ptr<TodayViewController> TodayViewController::create(Options options) {
  return std::make_shared<TodayViewController>(std::move(options));
}

TodayViewController::TodayViewController(Options options) : options_(std::move(options)) {
  // The handlers capture a plain this because the controller holds them itself; a shared pointer
  // in them would keep it alive for good.
  widgatCellTypeChangeClick = [this] { typeChangeTapped(); };
  widgetHeadViewClick = [this](int64_t position) { widgetHeadViewTapped(position); };
}

void TodayViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  categoryType_ = 0;
  // The widget draws on the system's backdrop.
  view()->setBackgroundColor(gfx::Color::clear());
  const double w = widgetWidth();
  mainTableView_ = std::make_shared<ui::TableView>(gfx::Rect(0, 0, w, view()->bounds().height()),
                                                   ui::TableViewStyle::Plain);
  mainTableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  mainTableView_->setBackgroundColor(gfx::Color::clear());
  mainTableView_->setDataSource(sharedAs<ui::TableViewDataSource>());
  mainTableView_->setTableDelegate(sharedAs<ui::TableViewDelegate>());
  mainTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  view()->addSubview(mainTableView_);
  auto done = std::move(firstLoadDone_);
  // A moved-from std::function has no specified content, so the member is emptied explicitly and
  // the completion cannot be called a second time through it.
  firstLoadDone_ = nullptr;
  load(done ? std::move(done) : [](WidgetUpdateResult) {});
}

void TodayViewController::widgetPerformUpdateWithCompletionHandler(std::function<void(WidgetUpdateResult)> completion) {
  // Not shown yet: loading the view sends the first request, and reports its answer.
  if (!isViewLoaded()) {
    // The completion has to be stored before view() is called, since viewDidLoad() runs within
    // that call and takes it.
    firstLoadDone_ = std::move(completion);
    view();
    return;
  }
  load(std::move(completion));
}

gfx::EdgeInsets TodayViewController::widgetMarginInsetsForProposedMarginInsets(gfx::EdgeInsets) const {
  // The proposed margins are dropped so that the table reaches the edges; the cells keep their own
  // 16 points on the left.
  return gfx::EdgeInsets{0, 0, 0, 0};
}

void TodayViewController::load(std::function<void(WidgetUpdateResult)> done) {
  namespace q = widget_quote_request;
  // The shared list: of its first ten entries, those with a code the widget may send and a type.
  const fnd::Value stored =
      options_.sharedDefaults ? options_.sharedDefaults->arrayForKey(kSelfStockKey) : fnd::Value();
  const size_t n = stored.isArray() ? stored.count() : 0;
  const size_t read = std::min(n, kMaxStoredRead);
  // The height counts every entry read, including those skipped below: three entries give 70 + 3 *
  // 50 = 220, an empty list gives 70.
  const gfx::Size size{widgetWidth(), CMWidgetHeadTableViewCell::kHeight + CMWidgetNormalCell::kHeight * double(read)};
  std::vector<std::string> codes;
  fnd::Value types = fnd::Value::dictionary();
  for (size_t i = 0; i < read; ++i) {
    const fnd::Value item = stored[i];
    const std::string code = item["code"].isString() ? item["code"].str() : "";
    const std::string type = item["type"].isString() ? item["type"].str() : "";
    if (code.empty() || type.empty() || !q::isWidgetCode(code)) continue;
    codes.push_back(code);
    types.set(code, type);
  }
  // Inserting at 0, 1 and 2 keeps the indices in order ahead of the stocks, which the rows rely
  // on: entries 0 to 2 belong to the header. As this runs after the loop, an index that is also in
  // the stored list ends up with type "0".
  for (size_t i = 0; i < 3; ++i) {
    codes.insert(codes.begin() + static_cast<std::ptrdiff_t>(i), kIndexCodes[i]);
    types.set(kIndexCodes[i], "0");
  }
  // The comparison has to come before the three assignments, which overwrite what the last load
  // left.
  const bool listChanged = !(size == preferredContentSize_) || types != selfTypeDic_ || codes != requestCodes_;
  preferredContentSize_ = size;
  selfTypeDic_ = types;
  requestCodes_ = codes;

  // Nothing shows yet: the last good answer's rows at once.
  if (selfStockDicArray_.count() == 0 && options_.localDefaults) {
    const fnd::Value local = options_.localDefaults->arrayForKey(kLocalStockKey);
    if (local.isArray()) selfStockDicArray_ = local.deepCopy();
  }
  if (mainTableView_) mainTableView_->reloadData();

  // The number goes up before the address is checked, so even a load that sends nothing makes the
  // answer to an earlier request out of date.
  const uint64_t generation = ++generation_;
  const auto address = q::addressFor(options_.quoteServer, codes);
  if (!address || !options_.fetch) {
    if (options_.log) options_.log("the quote service's address \"" + options_.quoteServer + "\" is no http address");
    answered(generation, std::nullopt, listChanged, std::move(done));
    return;
  }
  // Set before the fetch, because a fetch that answers within the call clears it again in
  // answered().
  requesting_ = true;
  // The callback holds the controller weakly, so a slow request does not keep it alive; an answer
  // that comes after it is gone is dropped.
  std::weak_ptr<TodayViewController> weak = sharedAs<TodayViewController>();
  options_.fetch(*address, options_.timeoutSeconds,
                 [weak, generation, listChanged, done = std::move(done)](std::optional<std::string> body) mutable {
                   if (auto self = weak.lock()) self->answered(generation, std::move(body), listChanged, std::move(done));
                 });
}

void TodayViewController::answered(uint64_t generation, std::optional<std::string> body, bool listChanged,
                                   std::function<void(WidgetUpdateResult)> done) {
  // A later request took this one's place: its answer decides.
  if (generation != generation_) {
    // The completion of a replaced request is still called, so its caller is not left waiting.
    if (done) done(WidgetUpdateResult::NoData);
    return;
  }
  requesting_ = false;
  std::optional<fnd::Value> entries;
  // The generation check above ensures that requestCodes_ still holds the codes of this very
  // request.
  if (body) entries = widget_quote_request::entriesOf(*body, requestCodes_.size());
  const fnd::Value before = selfStockDicArray_;
  bool failed = false;
  if (entries && entries->count() > 0) {
    selfStockDicArray_ = *entries;
    if (options_.localDefaults) {
      options_.localDefaults->setObject(*entries, kLocalStockKey);
      options_.localDefaults->synchronize();
    }
  } else {
    // A missing body, an unreadable one and an empty list are treated alike: the stored answer is
    // shown and is not overwritten.
    failed = true;
    const fnd::Value local =
        options_.localDefaults ? options_.localDefaults->arrayForKey(kLocalStockKey) : fnd::Value();
    selfStockDicArray_ = local.isArray() ? local.deepCopy() : fnd::Value::array();
  }
  const bool changed = listChanged || selfStockDicArray_ != before;
  if (changed && mainTableView_) mainTableView_->reloadData();
  // A change outranks a failure: if the request failed but the list or the rows changed, NewData
  // is reported. Failed is left for a failure that changed nothing.
  if (done) done(changed ? WidgetUpdateResult::NewData : (failed ? WidgetUpdateResult::Failed : WidgetUpdateResult::NoData));
}

// The first three entries share the header row, so five entries make 5 - 2 = 3 rows. Beyond 3 +
// kMaxStockRows entries the count stays at the header, kMaxStockRows stocks and the "more" row.
int64_t TodayViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  const auto c = static_cast<int64_t>(selfStockDicArray_.count());
  if (c <= 2) return 1;
  if (c <= 3 + kMaxStockRows) return c - 2;
  return kMaxStockRows + 2;
}

std::optional<double> TodayViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  const auto c = static_cast<int64_t>(selfStockDicArray_.count());
  if (path.row == 0) return CMWidgetHeadTableViewCell::kHeight;
  // The "more" row exists only under this condition. cellForRowAtIndexPath() and
  // didSelectRowAtIndexPath() repeat it, and all three have to agree with the row count.
  if (path.row == kMaxStockRows + 1 && c > 3 + kMaxStockRows) return kMoreRowHeight;
  return CMWidgetNormalCell::kHeight;
}

ui::TableViewCellPtr TodayViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  namespace d = today_view_controller_detail;
  const auto c = static_cast<int64_t>(selfStockDicArray_.count());
  const double w = widgetWidth();
  if (path.row == 0) {
    auto cell = std::dynamic_pointer_cast<CMWidgetHeadTableViewCell>(table.dequeueReusableCellWithIdentifier(d::kHeadIdentifier));
    if (!cell) cell = std::make_shared<CMWidgetHeadTableViewCell>(ui::TableViewCellStyle::Default, d::kHeadIdentifier);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setDelegate(sharedAs<CMWidgetHeadTableViewCellDelegate>());
    cell->setChangeData(selfStockDicArray_);
    return cell;
  }
  if (path.row == kMaxStockRows + 1 && c > 3 + kMaxStockRows) {
    auto cell = table.dequeueReusableCellWithIdentifier(d::kMoreIdentifier);
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, d::kMoreIdentifier);
      cell->setBackgroundColor(gfx::Color::clear());
      auto label = std::make_shared<ui::Label>(gfx::Rect(16, 5, w, 30));
      label->setTag(d::kMoreLabelTag);
      label->setBackgroundColor(gfx::Color::clear());
      label->setText("查看更多...");
      label->setTextColor(gfx::Color::darkGray());
      cell->contentView()->addSubview(label);
      auto line = std::make_shared<ui::ImageView>(gfx::Rect(16, 39, w - 16, 1));
      line->setBackgroundColor(gfx::Color::fromHSB(84.0 / 255, 84.0 / 255, 88.0 / 255));
      cell->contentView()->addSubview(line);
    }
    auto selected = std::make_shared<ui::View>(gfx::Rect(0, 0, w, kMoreRowHeight));
    selected->setBackgroundColor(widget_palette::kSelectionGrey);
    cell->setSelectedBackgroundView(selected);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<CMWidgetNormalCell>(table.dequeueReusableCellWithIdentifier(d::kStockIdentifier));
  if (!cell) cell = std::make_shared<CMWidgetNormalCell>(ui::TableViewCellStyle::Default, d::kStockIdentifier);
  cell->setDelegate(sharedAs<CMWidgetNormalCellDelegate>());
  // The type has to be set before setData(), which picks the button's figure by it.
  cell->setCategoryType(categoryType_);
  // Row 1 shows entry 3, the first one after the indices. The check keeps the index within the
  // list.
  if (c > path.row + 2) cell->setData(selfStockDicArray_[size_t(path.row + 2)]);
  return cell;
}

void TodayViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
  const auto c = static_cast<int64_t>(selfStockDicArray_.count());
  // The header row's boxes take their own taps; the row itself opens nothing.
  if (path.row == 0) return;
  if (path.row == kMaxStockRows + 1 && c > 3 + kMaxStockRows) {
    openApplication("", "more");
    return;
  }
  if (c <= path.row + 2) return;
  const std::string code = widgetEntryText(selfStockDicArray_[size_t(path.row + 2)], "code");
  const fnd::Value type = selfTypeDic_[code];
  // Rows taken from the stored answer can have a code that the current list lacks; such a code is
  // opened with type "1".
  openApplication(type.isString() ? type.str() : "1", code);
}

void TodayViewController::widgetHeadViewTapped(int64_t position) {
  // The position is used as an index into kIndexCodes, so anything outside 0 to 2 is turned away
  // first.
  if (position < 0 || position > 2) return;
  openApplication("0", kIndexCodes[position]);
}

void TodayViewController::typeChangeTapped() {
  // Switches between 0 and 1. No request is needed, as the reload fills the rows again from the
  // entries already held.
  categoryType_ = (categoryType_ + 1) % 2;
  if (mainTableView_) mainTableView_->reloadData();
}

std::string TodayViewController::applicationUrl(const std::string& type, const std::string& code) {
  namespace q = widget_quote_request;
  // Both values are escaped because a plain & within one would start a new parameter.
  return std::string(kUrlScheme) + "://params?WidgetType=" + q::escape(type) + "&WidgetCode=" + q::escape(code);
}

void TodayViewController::openApplication(const std::string& type, const std::string& code) {
  // The URL is recorded even when there is no opener to pass it to.
  lastOpenedUrl_ = applicationUrl(type, code);
  auto log = options_.log;
  if (!options_.openURL) {
    if (log) log("open url result:0");
    return;
  }
  // The callback has its own copy of the logger, so it needs nothing of the controller when it
  // runs.
  options_.openURL(lastOpenedUrl_, [log](bool opened) {
    if (log) log(opened ? "open url result:1" : "open url result:0");
  });
}

}  // namespace yrk
