/*
 * Parses the pull-up tips out of an object reply and archives them together with the version text.
 * "data" and "header" are applied independently, so a reply with one of them leaves the other's
 * earlier value standing. The response dictionary is ignored, and no done mark is stored.
 */
#include "WMDAdvertiseInfoUpPull.h"

#include "AdUpPullInfoItem.h"

namespace yrk {

WMDAdvertiseInfoUpPull::WMDAdvertiseInfoUpPull() : upPull_(fnd::Value::array()) {}

void WMDAdvertiseInfoUpPull::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootObject(data);
  if (root.isAbsent()) return;
  const fnd::Value body = objectFor(root, "data");
  const fnd::Value header = objectFor(root, "header");
  if (nonEmpty(body)) {
    // Emptied in place: a page holding the list sees the new tips.
    if (upPull_.isArray()) upPull_.removeAll();
    else upPull_ = fnd::Value::array();
    // upPull_ is a list by now, even if setUpPull had stored another kind of value.
    const fnd::Value tips = listFor(body, "upPull");
    for (const fnd::Value& e : tips.items()) {
      auto tip = std::make_shared<AdUpPullInfoItem>();
      tip->setContent(textFor(e, "content"));
      tip->setDateTime(textFor(e, "dateTime"));
      tip->setType(intNumberFor(e, "type"));
      tip->setView(intNumberFor(e, "view"));
      tip->setUrlPage(textFor(e, "urlPage"));
      upPull_.append(tip);
    }
  }
  if (nonEmpty(header)) vs_ = textFor(header, "vs");
}

void WMDAdvertiseInfoUpPull::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("vs", vs_);
  coder.encode("upPull", upPull_);
}

void WMDAdvertiseInfoUpPull::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  vs_ = coder.decodeString("vs");
  const fnd::Value list = coder.decode("upPull");
  // A missing or wrongly typed entry decodes to an empty list.
  upPull_ = list.isArray() ? list : fnd::Value::array();
}

}  // namespace yrk
