// The winnings and allotment rows: what each channel's record shows, a reused row filled by a
// channel without names, and both lists in the gallery (no page places them).
#include <gtest/gtest.h>

#include "DLDataManagement.h"
#include "WTCancellationListView.h"
#include "WTPurchaseQueryViews.h"
#include "testing/PageGallery.h"

namespace yrk::WTPurchaseQueryViews_test {

// The channel set for the scope, put back after it.
class ScopedChannel {
 public:
  // The old channel is saved in the initialiser, before the body overwrites it.
  explicit ScopedChannel(int32_t channel) : saved_(data().YunLoginType()) { data().setYunLoginType(channel); }
  // Runs on leaving the scope, also when a fatal assertion returns early, so later tests see the
  // channel they started with. Nested scopes unwind in reverse order, which brings back the
  // outermost value last.
  ~ScopedChannel() { data().setYunLoginType(saved_); }

 private:
  static DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
  int32_t saved_;
};

// Builds a record of text values. A field left out of the list stays absent from the dictionary,
// which is how the cases below try missing keys.
fnd::Value record(std::initializer_list<std::pair<const char*, const char*>> fields) {
  fnd::Value r = fnd::Value::dictionary();
  for (const auto& [k, v] : fields) r.set(k, fnd::Value(v));
  return r;
}

// Keeps the order of the labels given, so a whole row is compared with its expected texts in one
// check.
std::vector<std::string> texts(const std::vector<std::shared_ptr<ui::Label>>& labels) {
  std::vector<std::string> out;
  for (const auto& l : labels) out.push_back(l->text());
  return out;
}

TEST(WTPurchaseQueryViews, EachChannelsWinningRecordFillsTheRow) {
  struct Case {
    int32_t channel;
    fnd::Value record;
    std::vector<std::string> shown;  // date, name, code, shares
  };
  // The first three cases pin the share count on the trade protocol: "1500.00" is cut to "1500",
  // while "abc" and a missing "1047" both give "0". The channel 1 record carries a "stock_name" on
  // purpose, and the row must still leave the name empty.
  const Case cases[] = {
      {0, record({{"1279", "20250303"}, {"1037", "永新光电"}, {"1036", "603901"}, {"1047", "1500.00"}}),
       {"20250303", "永新光电", "603901", "1500"}},
      {0, record({{"1279", "20250303"}, {"1036", "603901"}, {"1047", "abc"}}), {"20250303", "", "603901", "0"}},
      {0, record({{"1036", "603901"}}), {"", "", "603901", "0"}},
      {1, record({{"init_date", "20250303"}, {"stock_name", "永新光电"}, {"stock_code", "603901"}, {"occur_amount", "1000"}}),
       {"20250303", "", "603901", "1000"}},
      {2, record({{"ASSIGN_DATE", "20250304"}, {"SECU_NAME", "中胤科技"}, {"SECU_CODE", "300901"}, {"MATCHED_QTY", "500"}}),
       {"20250304", "中胤科技", "300901", "500"}},
  };
  for (const Case& c : cases) {
    // Must be set before setData, which reads the channel while it fills the row; it ends with
    // each pass of the loop.
    ScopedChannel channel(c.channel);
    // A new row for each case, so no text can be left over from the case before; reuse is tried in
    // the next test.
    auto row = WTCancellationCell::make<WTPurchaseQueryCell>("row");
    row->setData(c.record);
    EXPECT_EQ(texts({row->dateLabel, row->nameLabel, row->codeLabel, row->sharesLabel}), c.shown) << c.channel;
    // The row keeps the record whole, including fields it does not show, such as "stock_name" on
    // channel 1.
    EXPECT_EQ(row->data(), c.record);
  }
}

TEST(WTPurchaseQueryViews, EachChannelsAllotmentRecordFillsTheRowAndAReusedRowNamesNoOtherSecurity) {
  struct Case {
    int32_t channel;
    fnd::Value record;
    std::vector<std::string> shown;  // date, name, code, first number, count
  };
  // The channel 1 record has an "init_date", yet the expected date is empty, because the allotment
  // row reads no date on that channel. It stands last so that the row already holds a date and a
  // name to be cleared.
  const Case cases[] = {
      {0, record({{"1045", "20250303"}, {"1037", "华晨科技"}, {"1036", "732101"}, {"1057", "100023"}, {"1058", "12"}}),
       {"20250303", "华晨科技", "732101", "100023", "12"}},
      {2, record({{"ASSIGN_DATE", "20250303"}, {"SECU_NAME", "瑞丰新材"}, {"SECU_CODE", "301201"}, {"ASSIGN_SN", "5001"},
                  {"ASSIGN_COUNT", "8"}}),
       {"20250303", "瑞丰新材", "301201", "5001", "8"}},
      {1, record({{"init_date", "20250303"}, {"stock_code", "787301"}, {"start_no", "300011"}, {"occur_amount", "5"}}),
       {"", "", "787301", "300011", "5"}},
  };
  // One row filled by each record in turn, as a table reuses it: the last one (channel 1, which
  // has no dates or names) shows neither from the record before.
  auto row = WTCancellationCell::make<WTDistributionQueryCell>("row");
  for (const Case& c : cases) {
    ScopedChannel channel(c.channel);
    row->setData(c.record);
    EXPECT_EQ(texts({row->dateLabel, row->nameLabel, row->codeLabel, row->firstNumberLabel, row->countLabel}), c.shown)
        << c.channel;
  }
  // Stays alive while the second scope below is open: that one saves 0 and is destroyed first,
  // then this one restores the channel from before the test.
  ScopedChannel protocol(0);
  auto winning = WTCancellationCell::make<WTPurchaseQueryCell>("row");
  winning->setData(record({{"1279", "20250303"}, {"1037", "永新光电"}, {"1036", "603901"}, {"1047", "1000"}}));
  ScopedChannel platform(1);
  winning->setData(record({{"init_date", "20250304"}, {"stock_code", "300901"}, {"occur_amount", "500"}}));
  // The first fill put a name into this label, so an empty text here shows that the second fill
  // cleared it.
  EXPECT_EQ(winning->nameLabel->text(), "");
}

// ---- gallery: the two lists on a white trade page, trade protocol records ----

quillon::gallery::PageBuilder tradePage(std::function<ui::ViewPtr(const gfx::Rect&)> build) {
  // The builder is moved into the closure, since it is called later, when the gallery asks for the
  // page with its bounds.
  return quillon::gallery::galleryViewPage([build = std::move(build)](const gfx::Rect& bounds) -> ui::ViewPtr {
    auto page = std::make_shared<ui::View>(bounds);
    page->setBackgroundColor(gfx::Color::white());
    // Covers the building and the forced layouts below, so rows filled by either read channel 0
    // whatever the gallery had set. It ends when the page is returned.
    ScopedChannel protocol(0);
    auto list = build(gfx::Rect{0, 0, bounds.width(), bounds.height()});
    list->layoutIfNeeded();
    // The list is laid out first, so that its subviews have their sizes when their own layout is
    // forced.
    for (const auto& sub : list->subviews()) sub->layoutIfNeeded();
    page->addSubview(list);
    return page;
  });
}

// One count has decimals and one has none, so the page shows "1000.00" cut to 1000 beside a plain
// 500.
QUILLON_GALLERY_PAGE(PurchaseQueryRows, WinningsFixedColumns, tradePage([](const gfx::Rect& b) -> ui::ViewPtr {
                       auto list = WTCancellationListView::initWithFrame(b);
                       list->setHeaderViewClass<WTPurchaseQueryHeaderView>();
                       list->setCellClass<WTPurchaseQueryCell>();
                       list->setDatas(fnd::Value::array(
                           {record({{"1279", "20250302"}, {"1037", "永新光电"}, {"1036", "603901"}, {"1047", "1000.00"}}),
                            record({{"1279", "20250224"}, {"1037", "中胤科技"}, {"1036", "300901"}, {"1047", "500"}})}));
                       return list;
                     }));
QUILLON_GALLERY_PAGE(PurchaseQueryRows, AllotmentsFixedColumns, tradePage([](const gfx::Rect& b) -> ui::ViewPtr {
                       auto list = WTCancellationListView::initWithFrame(b);
                       list->setHeaderViewClass<WTDistributionHeaderView>();
                       list->setCellClass<WTDistributionQueryCell>();
                       // Names the five values in column order, so the rows below need not repeat
                       // the numeric keys.
                       auto allotment = [](const char* date, const char* name, const char* code, const char* first,
                                           const char* count) {
                         return record({{"1045", date}, {"1037", name}, {"1036", code}, {"1057", first}, {"1058", count}});
                       };
                       list->setDatas(fnd::Value::array({allotment("20250303", "华晨科技", "732101", "100023", "12"),
                                                         allotment("20250303", "瑞丰新材", "301201", "500871", "16"),
                                                         allotment("20250228", "芯源微电", "787301", "300011", "5")}));
                       return list;
                     }));

}  // namespace yrk::WTPurchaseQueryViews_test
