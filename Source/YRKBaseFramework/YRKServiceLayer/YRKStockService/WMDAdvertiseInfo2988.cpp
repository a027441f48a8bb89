/*
 * Converts the slot configuration reply into slot items and archives the result. Parsing reads the
 * header first, then passes each slot to fillSlotItem, which works only on its arguments and so
 * can serve other parsers. The view type chooses which kind of entry a slot's list holds.
 */
#include "WMDAdvertiseInfo2988.h"

#include "ADDataStockItem2988.h"
#include "ADDataSubItem2988.h"

namespace yrk {

namespace WMDAdvertiseInfo2988_detail {
constexpr int64_t kViewTypeStockList = 4;
constexpr int64_t kViewTypePicture = 1;

// The text rule of textFor applied to a list element.
std::string textOf(const fnd::Value& raw) {
  // textFor looks up a key in an object, so the bare element is wrapped in a one-key dictionary to
  // get the same conversion.
  return YRKWebMarketResponseDataBase::textFor(fnd::Value::dictionary({{"v", raw}}), "v");
}
}  // namespace WMDAdvertiseInfo2988_detail

WMDAdvertiseInfo2988::WMDAdvertiseInfo2988() : dataList_(fnd::Value::array()) {}

void WMDAdvertiseInfo2988::fillSlotItem(ADDataItem2988& item, const fnd::Value& slot, bool readVs) {
  using namespace WMDAdvertiseInfo2988_detail;
  item.setPcode(textFor(slot, "pcode"));
  item.setClosetype(textFor(slot, "closetype"));
  item.setViewtype(textFor(slot, "viewtype"));
  item.setPreviewtype(textFor(slot, "previewtype"));
  item.setCountid(textFor(slot, "countid"));
  item.setPreview(textFor(slot, "preview"));
  item.setPlaystyle(textFor(slot, "playstyle"));
  item.setIntervals(textFor(slot, "intervals"));
  // Without readVs the item keeps whatever version it already had.
  if (readVs) item.setVs(textFor(slot, "vs"));

  // Read back from the item, so setViewtype must have run before this line.
  const int64_t viewType = integerOf(item.viewtype());
  fnd::Value entries = fnd::Value::array();
  if (viewType == kViewTypeStockList) {
    const fnd::Value stocks = listFor(slot, "stocks");
    const fnd::Value gotos = listFor(slot, "stocksGoto");
    // The stocks set the length: three stocks with two gotos give three entries, the last without
    // a goto, and surplus gotos are ignored.
    for (size_t i = 0; i < stocks.count(); ++i) {
      auto stock = std::make_shared<ADDataStockItem2988>();
      stock->setStock(textOf(stocks.at(i)));
      if (i < gotos.count()) stock->setStocksGoto(textOf(gotos.at(i)));
      entries.append(stock);
    }
  } else {
    const fnd::Value advs = listFor(slot, "advList");
    for (const fnd::Value& adv : advs.items()) {
      auto sub = std::make_shared<ADDataSubItem2988>();
      sub->setCountid(textFor(adv, "countid"));
      sub->setCalltype(textFor(adv, "calltype"));
      sub->setCallurl(textFor(adv, "callurl"));
      sub->setText(textFor(adv, "text"));
      sub->setApppackage(textFor(adv, "apppackage"));
      sub->setColour(textFor(adv, "colour"));
      const fnd::Value img = listFor(adv, "img");
      const fnd::Value imgpx = listFor(adv, "imgpx");
      // Anything but an array is replaced by an empty one, so the count below sees zero images.
      sub->setImg(img.isArray() ? img : fnd::Value::array());
      sub->setImgpx(imgpx.isArray() ? imgpx : fnd::Value::array());
      if (viewType == kViewTypePicture && sub->img().count() == 0) continue;
      entries.append(sub);
    }
  }
  // Replaces the item's former list, so filling the same item again leaves no old entries behind.
  item.setDataList(entries);
}

void WMDAdvertiseInfo2988::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value first = root.at(0);
  const fnd::Value header = objectFor(first, "header");
  const fnd::Value items = listFor(first, "data");
  // An empty header leaves the earlier version and error in place.
  if (nonEmpty(header)) {
    vs_ = textFor(header, "vs");
    error_ = textFor(header, "error");
  }
  // Checked after the header, so a reply without slots still updates the version.
  if (!nonEmpty(items)) return;
  for (const fnd::Value& slot : items.items()) {
    auto item = std::make_shared<ADDataItem2988>();
    fillSlotItem(*item, slot, true);
    // Appends to the present list; a second parse into the same object adds to the first.
    dataList_.append(item);
  }
}

void WMDAdvertiseInfo2988::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("vs", vs_);
  coder.encode("error", error_);
  coder.encode("dataList", dataList_);
}

void WMDAdvertiseInfo2988::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  vs_ = coder.decodeString("vs");
  error_ = coder.decodeString("error");
  const fnd::Value list = coder.decode("dataList");
  // Later appends rely on an array here, whatever the archive held.
  dataList_ = list.isArray() ? list : fnd::Value::array();
}

}  // namespace yrk
