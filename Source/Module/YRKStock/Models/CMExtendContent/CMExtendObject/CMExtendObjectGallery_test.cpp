// Gallery pages of the stock page's content blocks, each in the plain host view: the plate
// members and the capital overview under a chart placeholder, the plate capital tab and the
// dragon-tiger tab; filled with the simulated exchange's answers to the blocks' own requests (the
// exchange's reply bytes read by the client's reply class), without a market connection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMPlateExtendObject.h"
#include "LHBExtendObject.h"
#include "MRDPackageData2955.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "YRKExtendContentHostView.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CMExtendObjectGallery_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;

const SimExchange& exchange() {
  static const SimExchange ex;
  return ex;
}
int64_t galleryTime() { return SimExchange::beijingTime(2024, 3, 13, 14, 0); }

// The exchange's answer to a 2955 request body, parsed as the client parses it.
std::shared_ptr<MRDPackageData2955> exchangeReply(const fnd::Bytes& body) {
  auto q = SimExchangeLists::readRequest(body, false);
  if (!q) return nullptr;
  auto reply = std::make_shared<MRDPackageData2955>();
  reply->parseFromData(SimExchangeLists::stockListBody(exchange(), *q, galleryTime()), 0);
  return reply;
}

// A plate block whose requests the exchange answers at once.
class GalleryPlateBlock : public CMPlateExtendObject {
 public:
  static std::shared_ptr<GalleryPlateBlock> make(int64_t type, const std::string& code) {
    auto block = std::make_shared<GalleryPlateBlock>();
    if (type == kPlateMembers) block->setUpWithCode(code, {});
    else block->setUpWithType(type, {});
    auto model = std::make_shared<YRKStockModel>();
    model->setCode(code);
    model->setName(type == kPlateMembers ? SimExchangeLists::plateName(exchange(), code) : "上证指数");
    block->setStockItem(model);
    return block;
  }

 protected:
  void sendListRequest(const fnd::Value& request, DLCompletionBlock completion) override {
    auto reply = exchangeReply(request["ReqNSData"].bytes());
    completion(reply ? fnd::Value(std::static_pointer_cast<fnd::Object>(reply)) : fnd::Value(), nullptr);
  }
};

// The dragon-tiger block with a published list of four exchange stocks.
class GalleryLHBBlock : public LHBExtendObject {
 public:
  void loadData() override {
    SimExchangeLists::Query q;
    q.listId = 0;
    q.sortField = 1;
    q.reqCount = 4;
    const auto codes = SimExchangeLists::pageCodes(exchange(), q, galleryTime());
    const char* reasons[] = {"连续三日涨幅偏离", "换手率达20%", "振幅达15%", "涨幅偏离7%"};
    std::vector<fnd::Value> entries;
    for (size_t i = 0; i < codes.size(); ++i)
      entries.push_back(fnd::Value::dictionary({{"stockcode", codes[i]}, {"sszt", reasons[i % 4]}}));
    setEntries(entries);
    SimExchangeLists::Query list;
    list.listId = kListType;
    list.mask = kFieldType;
    list.codes = codes;
    auto reply = std::make_shared<MRDPackageData2955>();
    reply->parseFromData(SimExchangeLists::stockListBody(exchange(), list, galleryTime()), 0);
    setQuotes(reply->rows());
  }
};

quillon::gallery::PageBuilder hostPage(std::function<std::shared_ptr<CMextendBaseObject>()> make, bool underChart) {
  return quillon::gallery::galleryViewPage([make, underChart](const gfx::Rect& bounds) -> ui::ViewPtr {
    auto host = YRKExtendContentHostView::create(bounds);
    if (underChart) {
      host->setChartRowHeight(120);
      host->setBlockSection(2);
    }
    auto block = make();
    host->setExtendObject(block);
    block->loadData();
    host->reloadExtendContent();
    return host;
  });
}

TEST(CMExtendObjectGalleryData, BlocksAreFilledFromTheExchange) {
  auto members = GalleryPlateBlock::make(0, SimExchangeLists::plateCodes(exchange()).front());
  members->loadData();
  EXPECT_FALSE(members->listArray().empty());
  auto overview = GalleryPlateBlock::make(1, "SH000001");
  overview->loadData();
  EXPECT_EQ(overview->stockDownListArray().size(), 3u);
  auto lhb = std::make_shared<GalleryLHBBlock>();
  lhb->loadData();
  EXPECT_EQ(lhb->listArray().size(), 4u);
}

QUILLON_GALLERY_PAGE(CMExtendObject, PlateMembers, hostPage([] {
  return GalleryPlateBlock::make(CMPlateExtendObject::kPlateMembers, SimExchangeLists::plateCodes(exchange()).front());
}, true));
QUILLON_GALLERY_PAGE(CMExtendObject, CapitalOverview,
                     hostPage([] { return GalleryPlateBlock::make(CMPlateExtendObject::kCapitalOverview, "SH000001"); },
                              true));
QUILLON_GALLERY_PAGE(CMExtendObject, PlateCapital,
                     hostPage([] { return GalleryPlateBlock::make(CMPlateExtendObject::kPlateCapital, "SH000001"); },
                              false));
QUILLON_GALLERY_PAGE(CMExtendObject, DragonTiger, hostPage([] { return std::make_shared<GalleryLHBBlock>(); }, false));

}  // namespace CMExtendObjectGallery_test
}  // namespace yrk
