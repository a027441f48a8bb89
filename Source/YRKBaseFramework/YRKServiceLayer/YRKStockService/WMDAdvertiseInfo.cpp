/*
 * Turns the advertisement reply into entries, building each one completely before its platform
 * list decides whether it is kept. Kept entries are added to the present array, so parsing twice
 * into one object accumulates them.
 */
#include "WMDAdvertiseInfo.h"

#include "AdDataItem.h"
#include "YRKAdvertiseItem.h"

namespace yrk {

WMDAdvertiseInfo::WMDAdvertiseInfo() : advertiseArray_(fnd::Value::array()) {}

void WMDAdvertiseInfo::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value items = listFor(objectFor(root.at(0), "data"), "yrkcg");
  for (const fnd::Value& e : items.items()) {
    auto item = std::make_shared<YRKAdvertiseItem>();
    item->setItemId(static_cast<int32_t>(intNumberFor(e, "itemid")));
    item->setPlatform(listFor(e, "plat"));
    fnd::Value images = fnd::Value::array();
    const fnd::Value sentImages = listFor(e, "Images");
    for (const fnd::Value& img : sentImages.items()) {
      auto image = std::make_shared<AdDataItem>();
      image->setAdinfo(textFor(img, "adinfo"));
      image->setAdlink(textFor(img, "adlink"));
      image->setCountid(textFor(img, "countid"));
      images.append(image);
    }
    item->setImagesArray(images);
    item->setVersionNum(textFor(e, "vs"));

    // One match is enough: a "plat" of [1, 2] keeps the entry, while [1, 3] or an empty list drops
    // it.
    bool forThisPlatform = false;
    for (const fnd::Value& p : item->platform().items())
      forThisPlatform = forThisPlatform || integerOf(p) == kPlatform;
    if (forThisPlatform) advertiseArray_.append(item);
  }
  // Reached even when no entry was kept; only an absent root skips the mark.
  markDone(rspData);
}

}  // namespace yrk
