#include "MRDMinuteMenuParser.h"

#include "WebReplyParsers.h"

namespace yrk {

namespace MRDMinuteMenuParser_detail {

fnd::Value menuItems(const fnd::Value& entries) {
  fnd::Value list = fnd::Value::array();
  for (const fnd::Value& e : entries.items()) list.append(MRDMinuteMenuParser::_itemFromDic(e));
  return list;
}

}  // namespace MRDMinuteMenuParser_detail

std::shared_ptr<MinuteMenuItem> MRDMinuteMenuParser::_itemFromDic(const fnd::Value& dict) {
  auto item = std::make_shared<MinuteMenuItem>();
  item->setMenutype(static_cast<int32_t>(integerOf(rawFor(dict, "menutype"))));
  item->setMenuname(rawFor(dict, "menuname"));
  item->setLinkurl(rawFor(dict, "linkurl"));
  item->setCountid(static_cast<int32_t>(integerOf(rawFor(dict, "countid"))));
  item->setMenuflag(static_cast<int32_t>(integerOf(rawFor(dict, "menuflag"))));
  item->setImgurl(rawFor(dict, "imgurl"));
  return item;
}

void MRDMinuteMenuParser::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootObject(data);
  if (root.isAbsent()) return;
  const fnd::Value config = rawFor(root, "config");
  time_ = WebReplyParsers::todayString();
  const fnd::Value index = rawFor(config, "menuindex");
  if (index.isArray() && index.count() > 0) menus_ = MRDMinuteMenuParser_detail::menuItems(index);
  const fnd::Value more = rawFor(config, "menumore");
  if (more.isArray() && more.count() > 0) moreMenus_ = MRDMinuteMenuParser_detail::menuItems(more);
}

void MRDMinuteMenuParser::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("time", time_);
  coder.encode("menues", menus_);
  coder.encode("moremenues", moreMenus_);
}

void MRDMinuteMenuParser::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  time_ = coder.decodeString("time");
  menus_ = coder.decode("menues");
  moreMenus_ = coder.decode("moremenues");
}

}  // namespace yrk
