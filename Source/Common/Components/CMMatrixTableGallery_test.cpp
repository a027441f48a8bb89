// Gallery pages of the matrix table: a quote list filled from the simulated exchange's sorted
// list (packet 2955) through the real market channel on loopback, at rest and scrolled sideways
// with a row touched.
#include "CMMatrixTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MRDPackageData2955.h"
#include "MarketChannelTestSupport.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SimExchangeMarket.h"
#include "YRKListReplyClasses.h"
#include "YRKMarketCommonUtil.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataManagement.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CMMatrixTableGallery_test {

// One shown row of the list, as text, and the sign of its change.
struct QuoteRow {
  std::string name, code;
  std::vector<std::string> values;
  int sign = 0;
};

const char* const kTitles[] = {"名称代码", "最新", "涨幅", "涨跌", "成交量", "成交额", "最高", "最低", "昨收"};
constexpr int64_t kColumnCount = sizeof(kTitles) / sizeof(kTitles[0]);

// The first page of the A-share list sorted by rise, asked of the simulated exchange (fixed seed
// and time) through the market channel, as the list page shows it.
const std::vector<QuoteRow>& quoteRows() {
  static const std::vector<QuoteRow> rows = [] {
    std::vector<QuoteRow> out;
    quillon::peers::MarketServer server;
    auto exchange = std::make_shared<const quillon::peers::SimExchange>();
    const int64_t at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 14, 0);
    auto market = quillon::peers::installWholeExchange(server, exchange, [at] { return at; });
    registerListReplyClasses(fnd::ClassRegistry::shared());
    if (!server.start()) {
      ADD_FAILURE() << "the simulated exchange did not start";
      return out;
    }
    auto channel = YRKMarketDataManagement::create();
    auto replies = std::make_shared<test::ChannelReplyCollector>();
    channel->setDelegate(replies);
    channel->setMarketServerInfo(fnd::Value::array({server.serverEntry()}));
    EXPECT_TRUE(replies->waitConnected());
    channel->sendRequestBySocket(fnd::Value::dictionary(
        {{"ComponentID", ""},
         {"ObjectID", "matrix-gallery"},
         {"FuncID", "list"},
         {"DataSource", "YRKMarket"},
         {"ReqData", YRKMarketDataInterfaceList::makeRequestStockListInfo(
                         1, 0x0201, quillon::peers::SimExchangeLists::kSortRise, 0, 0, 20, {}, 0, 1, true)},
         {"RspData", fnd::Value::dictionary()}}));
    auto page = replies->waitMeta("list").objectAs<MRDPackageData2955>();
    channel.reset();
    server.stop();
    if (!page) {
      ADD_FAILURE() << "no list page came back";
      return out;
    }
    using U = YRKMarketCommonUtil;
    for (const auto& item : page->rows()) {
      const int32_t dig = item->decimal();
      // Codes come with their market ("SH600000"); the list shows the six digits.
      const std::string& code = item->code();
      QuoteRow r{item->name(), code.size() > 6 ? code.substr(code.size() - 6) : code, {}, item->newprice() > item->lastclose()   ? 1
                                                 : item->newprice() < item->lastclose() ? -1
                                                                                         : 0};
      r.values = {U::FormatPriceDig(item->newprice(), dig),
                  U::FormatZAFString(item->newprice(), item->lastclose(), true),
                  U::FormatZDString(item->newprice(), item->lastclose(), dig),
                  U::FormatVolume(item->volumeUnit() > 0 ? item->volume() / item->volumeUnit() : item->volume()),
                  U::FormatAmount(U::convertVal(item->amount())),
                  U::FormatPriceDig(item->high(), dig),
                  U::FormatPriceDig(item->low(), dig),
                  U::FormatPriceDig(item->lastclose(), dig)};
      out.push_back(std::move(r));
    }
    return out;
  }();
  return rows;
}

// The list page's side of the table: titles, the security column, prices coloured by change.
struct QuoteListDelegate : CMMatrixTableDelegate {
  void matrixTableDidInit(CMMatrixTable& t) override {
    t.setColumnCount(kColumnCount);
    t.setMaxRowCount(int64_t(quoteRows().size()));
    t.setHeaderRowHeight(35);
    t.setDefaultRowHeight(52);
  }
  double matrixTableWidthForColumnIndex(CMMatrixTable&, int64_t c) override { return c == 0 ? 110 : 84; }
  void matrixTableDidRenderHeaderCell(CMMatrixTable&, CMMatrixCellView& cell) override {
    cell.setBackgroundColor(quillon::gallery::themeColor(205));
    cell.setLabelText(kTitles[cell.idxCol()]);
    cell.setLabelColor(quillon::gallery::themeColor(207));
  }
  void matrixTableDidRenderContentCell(CMMatrixTable&, CMMatrixCellView& cell) override {
    if (cell.idxRow() >= quoteRows().size()) return;
    const QuoteRow& row = quoteRows()[cell.idxRow()];
    if (cell.idxCol() == 0) {
      cell.setStockNameText(row.name);
      cell.setStockCode(row.code);
      cell.setBRong(cell.idxRow() % 4 == 1);
      return;
    }
    cell.setLabelText(row.values[cell.idxCol() - 1]);
    const bool priced = cell.idxCol() <= 3;
    cell.setLabelColor(quillon::gallery::themeColor(!priced ? 206 : row.sign > 0 ? 402 : row.sign < 0 ? 408 : 412));
  }
};

class QuoteListPage : public ui::ViewController {
 public:
  explicit QuoteListPage(bool scrolled) : scrolled_(scrolled) {}
  void viewDidLoad() override {
    view()->setBackgroundColor(quillon::gallery::themeColor(19));
    table_ = CMMatrixTable::initWithFrame(view()->bounds(), delegate_);
    view()->addSubview(table_);
    table_->refreshView();
    if (scrolled_) {
      table_->layoutIfNeeded();
      table_->contentScroll()->setContentOffset({200, 0});
      table_->setOfsY(3 * 52);
      if (auto row = table_->rowCellAt(5)) {
        auto cell = row->matrixCells()[2];
        cell->delegate()->matrixCellDidStatusChanged(*cell, 1);
      }
    }
  }

 private:
  bool scrolled_;
  std::shared_ptr<QuoteListDelegate> delegate_ = std::make_shared<QuoteListDelegate>();
  std::shared_ptr<CMMatrixTable> table_;
};

TEST(MatrixTableGalleryData, TheListPageCameFromTheExchange) {
  ASSERT_EQ(quoteRows().size(), 20u);
  for (const QuoteRow& r : quoteRows()) {
    EXPECT_FALSE(r.name.empty());
    EXPECT_EQ(r.code.size(), 6u) << r.code;
  }
  EXPECT_GE(quoteRows().front().sign, quoteRows().back().sign) << "sorted by rise, highest first";
}

QUILLON_GALLERY_PAGE(MatrixTable, QuoteList, [] { return std::make_shared<QuoteListPage>(false); });
QUILLON_GALLERY_PAGE(MatrixTable, QuoteListScrolledAndTouched, [] { return std::make_shared<QuoteListPage>(true); });

}  // namespace CMMatrixTableGallery_test
}  // namespace yrk
