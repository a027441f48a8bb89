// The stock bar's vote row (no vote; a bullish vote of today; a bearish vote three days ago with
// counts in ten thousands) and its advertisement floor, the user's own comments (a reply quoting
// a post of a stock; a news comment), and the news rows of a security's lists,
// in both themes, in a host of their own.

#include <memory>
#include <string>

#include "AdvertiseFloorCell.h"
#include "BullishStockCell.h"
#include "CMMineCommentCell.h"
#include "CMTransactionNewsCell.h"
#include "CommonFileFunc.h"
#include "DateHelpers/NSDate+Convenience.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "TransactionContext.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CommunityRowsGallery_test {

// A vote row of `height` for totals of the code, the user's record (null: none) shown.
ui::ViewPtr voteRow(const std::string& code, int32_t bull, int32_t bear, double y, double height) {
  // The code and the totals are given before setData fills the row, and the frame before the
  // animation starts. The two rows with a vote get totals of 0 and 0 from the page, while their
  // counts stand in the records it has put into the shared context.
  auto cell = std::make_shared<BullishStockCell>("lookmorecell");
  auto totals = std::make_shared<YRKBullishItem>();
  totals->setCode(code);
  totals->setBullishNum(bull);
  totals->setBearishNum(bear);
  cell->setCode(code);
  cell->setItem(totals);
  cell->setData();
  cell->setFrame({0, y, ui::Screen::main().bounds().width(), height});
  cell->showPogressAnimation();
  return cell;
}

// The rows over a fresh community state (kept by the page, so that the shared one comes back).
class VotePage : public ui::ViewController {
 public:
  VotePage() {
    // The vote file goes before the context is built, so votes stored by an earlier run cannot
    // appear in the pictures.
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kBullishFile));
    context_ = std::make_shared<TransactionContext>();
    TransactionContext::setShared(context_);
  }
  ~VotePage() override { TransactionContext::setShared(nullptr); }
  void viewDidLoad() override {
    view()->setBackgroundColor(quillon::gallery::themeColor(19));
    // The price lies above both votes' prices, so the bullish vote at 10.86 is 0.14 ahead and the
    // bearish one at 10.00 is 1.00 behind. The price and the records are set before the rows are
    // built.
    context_->setCurrentPrice("11.00");
    auto today = std::make_shared<YRKBullishItem>();
    today->setCode("SZ000002");
    today->setBullish(1);
    today->setPrice("10.86");
    today->setDate(NSDate_Convenience::todayString());
    today->setBullishNum(1287);
    today->setBearishNum(342);
    context_->addStockBullishDataWithItem(today);
    auto earlier = std::make_shared<YRKBullishItem>();
    earlier->setCode("SZ000003");
    earlier->setBullish(-1);
    earlier->setPrice("10.00");
    // Three days are 3 * 86400 = 259200 seconds back; the formatter keeps the day alone, in the
    // form the records use for dates.
    earlier->setDate(fnd::DateFormatter("yyyy-MM-dd").string(fnd::Date::now().addingTimeInterval(-3 * 86400)));
    // The two counts try the ten-thousands text with a broken number, 23456 being 2.3456 of them,
    // and with exactly one, 10000.
    earlier->setBullishNum(23456);
    earlier->setBearishNum(10000);
    context_->addStockBullishDataWithItem(earlier);
    view()->addSubview(voteRow("SZ000001", 86, 31, 10, BullishStockCell::kHeight));
    view()->addSubview(voteRow("SZ000002", 0, 0, 90, BullishStockCell::kVotedHeight));
    view()->addSubview(voteRow("SZ000003", 0, 0, 205, BullishStockCell::kVotedHeight));
  }

 private:
  std::shared_ptr<TransactionContext> context_;
};

class AdvertPage : public ui::ViewController, public AdvertiseFloorCellDelegate {
 public:
  AdvertPage() {
    using Ads = test::ScopedAdvertisements;
    // The floor's title is the advertisement's text.
    ads_.putSlot(Ads::slot(AdvertiseFloorCell::kSlot, "1",
                           {Ads::advertisement("新开户享低佣金", "", "", {"http://127.0.0.1/ad/138_0.png"})}, "1"),
                 {Ads::banner(1, {375, 90})});
    auto data = ads_.factory->advertisementData();
    (void)data;
  }
  void viewDidLoad() override {
    view()->setBackgroundColor(quillon::gallery::themeColor(19));
    // The cell is made here and not in the constructor, because shared_from_this needs a shared
    // pointer that already owns the page.
    cell_ = AdvertiseFloorCell::make("advertiseviewcell", std::static_pointer_cast<AdvertPage>(shared_from_this()));
    cell_->setFrame({0, 20, view()->bounds().width(), 200});
    view()->addSubview(cell_);
  }
  void adverFloorCell(AdvertiseFloorCell& cell, double height, bool show) override {
    // The cell reports its content's height and the page adds 63 around it: a height of 90 gives a
    // row of 153. A floor that is not to be shown shrinks to 0. The 200 set in viewDidLoad holds
    // until this call comes.
    cell.setFrame({0, 20, view()->bounds().width(), show ? height + 63 : 0});
  }

 private:
  // Declared before the cell, so that the members' reverse destruction drops the cell first and
  // the advertisements after it.
  test::ScopedAdvertisements ads_;
  std::shared_ptr<AdvertiseFloorCell> cell_;
};

ui::ViewPtr newsRows(const gfx::Rect& bounds) {
  auto view = std::make_shared<ui::View>(bounds);
  // The first title is far longer than the other two, so the page shows a title that has to wrap
  // or be cut beside short ones.
  const char* titles[] = {"江岳银行：第三季度净利润同比增长百分之十二，拨备覆盖率继续上升，资产质量保持稳定",
                          "董事会关于回购股份的公告", "机构调研纪要"};
  const char* tags[] = {"公司新闻", "地雷", "研报"};
  double y = 0;
  for (int i = 0; i < 3; ++i) {
    auto cell = std::make_shared<CMTransactionNewsCell>("normalnewsstockcellidentifier");
    cell->setFrame({0, y, bounds.width(), 65});
    cell->setContentLabelText(titles[i]);
    cell->setContentLabelFrame({10, 8, bounds.width() - 20, 40});
    cell->setTimeLabelText("06-25 14:30");
    cell->setTimeLabelFrame({10, 40, bounds.width() - 20, 25});
    cell->setContentTagLabelText(tags[i]);
    // The tag and the time share the band from 40 to 65. At 375 points the tag is 375 - 77 - 15 =
    // 283 wide and ends at 293, while the time's frame runs on to 365.
    cell->setContentTagLabelFrame({10, 40, bounds.width() - 7 * 11 - 15, 25});
    // The second row alone has the orange tag, the others theme colour 312.
    cell->setContentTagLabelTextColor(i == 1 ? gfx::Color::fromRGB(255, 162, 0) : quillon::gallery::themeColor(312));
    view->addSubview(cell);
    y += 65;
  }
  return view;
}

ui::ViewPtr mineRows(const gfx::Rect& bounds) {
  // The my-comments page is white in both themes.
  auto view = std::make_shared<ui::View>(bounds);
  view->setBackgroundColor(gfx::Color::white());
  std::vector<std::shared_ptr<YRKTransactionMineFloorItem>> items;
  auto reply = std::make_shared<YRKTransactionMineFloorItem>();
  reply->setOptionID("m1");
  reply->setUserIP("价值投资者");
  reply->setDate("今日 09:30");
  reply->setPraise("12");
  reply->setContent("同意，量能放大之后还要看能不能站稳二十日线。");
  // The two items take different paths through the cell: this one carries a quoted post and a
  // stock, the news comment below has neither but a title and a news address.
  reply->setReplyDic(fnd::Value::dictionary({{"ip", "我"},
                                             {"title", "江岳银行深度解读"},
                                             {"content", "从基本面看估值修复空间。"},
                                             {"otime", "2016-06-25 14:00:00"}}));
  reply->setStockDic(fnd::Value::dictionary({{"SZ000001", "江岳银行"}}));
  items.push_back(reply);
  auto news = std::make_shared<YRKTransactionMineFloorItem>();
  news->setOptionID("m2");
  news->setUserIP("我");
  news->setDate("6月24日 20:15");
  news->setPraise("0");
  news->setTitle("评论资讯");
  news->setContent("这条消息对板块是利好。");
  news->setNewsUrl("http://127.0.0.1/wap/data/news/article/1.json");
  items.push_back(news);
  double y = 0;
  for (const auto& it : items) {
    auto cell = std::make_shared<CMMineCommentCell>("commineidenti2");
    cell->setData(it);
    // The height comes from the item by the cell's static rule, and `y` moves on by it, so a wrong
    // rule shows as a gap or an overlap between the rows.
    const double h = CMMineCommentCell::rowHeight(*it);
    cell->setFrame({0, y, bounds.width(), h});
    view->addSubview(cell);
    y += h;
  }
  return view;
}

QUILLON_GALLERY_PAGE_SIZED(CommunityRows, MineComments, 375, 330, quillon::gallery::galleryViewPage(mineRows, 20));
// The vote and advertisement pages change shared state while they live, so the lambda creates them
// only when the gallery asks for the page.
QUILLON_GALLERY_PAGE_SIZED(CommunityRows, VoteRows, 375, 320, [] { return std::make_shared<VotePage>(); });
QUILLON_GALLERY_PAGE_SIZED(CommunityRows, AdvertFloor, 375, 200, [] { return std::make_shared<AdvertPage>(); });
QUILLON_GALLERY_PAGE_SIZED(CommunityRows, NewsRows, 375, 200, quillon::gallery::galleryViewPage(newsRows, 20));

}  // namespace CommunityRowsGallery_test
}  // namespace yrk
