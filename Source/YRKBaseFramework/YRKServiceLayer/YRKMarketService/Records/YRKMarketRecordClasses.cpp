#include "YRKMarketRecordClasses.h"

#include "GradingFundItem.h"
#include "IndexBigOrderDetailItem.h"
#include "Level2CatterItem.h"
#include "Level2IndexItem.h"
#include "MRDPackageData2310.h"
#include "OptionListItem.h"
#include "SPoolPoolInfoItem.h"
#include "SPoolStockListItem.h"
#include "StockAnalysisBlocks.h"
#include "StockScatterItem.h"
#include "YRKOpenFundHolderStructureItem.h"
#include "YRKOpenFundListItem.h"
#include "YRKOpenFundShareholdingItem.h"
#include "YRKOpenFundSharesItem.h"
#include "YRKPlateItemInfo.h"
#include "YRKStockAttentionItem.h"
#include "YRKStockBoardInf.h"
#include "YRKStockPlateItem.h"
#include "YRKStockRelativeInfo.h"

namespace yrk {

void registerMarketRecordClasses(fnd::ClassRegistry& r) {
  // The stock model and list item come first so the records derived from them find their base.
  registerStockRecordClasses(r);


  r.add<Level2IndexItem>();
  r.add<Level2CatterItem>();
  r.add<IndexBigOrderDetailItem>();
  r.add<StockScatterItem>();
  r.add<StockAnalysisBasisData>();
  r.add<YRKStockAttentionListItem>();
  r.add<StockAnalysisPlateItem, YRKStockAttentionListItem>();
  r.add<StockAnalysisFundFlow>();
  r.add<StockAnalysisStageOfStatistic>();

  r.add<YRKStockPlateItem, YRKStockListItem>();
  r.add<YRKPlateItemInfo, YRKStockListItem>();
  r.add<YRKStockBoardInf>();
  r.add<YRKStockRelativeInfo>();
  r.add<YRKStockAttentionItem>();
  r.add<SPoolStockListItem, YRKStockModel>();
  r.add<SPoolPoolInfoItem, YRKStockModel>();
  r.add<SPoolPoolInfoSubItem>();
  r.add<SPoolPoolKlineInfo>();

  r.add<YRKOpenFundTrendItem>();
  r.add<YRKOpenFundListItem, YRKOpenFundTrendItem>();
  r.add<YRKOpenFundShareholdingItem>();
  r.add<YRKOpenFundSharesItem>();
  r.add<YRKOpenFundHolderStructureItem>();
  r.add<OptionListItem, YRKStockModel>();
  r.add<GradingFundItem, YRKStockModel>();

  // The open-fund replies, found by the market channel as "MRDPackageData<type>".
  r.add<YRKMarketResponseDataBase>();
  r.add<MRDNormalDataResult1, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2310, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2311, MRDNormalDataResult1>();
  r.add<MRDPackageData2312, MRDNormalDataResult1>();
  r.add<MRDPackageData2313, MRDNormalDataResult1>();
  r.add<MRDPackageData2314, MRDNormalDataResult1>();
  r.add<MRDPackageData2315, YRKMarketResponseDataBase>();
  r.add<MRDPackageData2316, MRDNormalDataResult1>();
}

}  // namespace yrk
