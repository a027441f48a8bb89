/*
 * Copies an adviser's page out of a reply, taking the header from the root, so it is replaced even
 * when an empty "data" leaves the two lists alone.
 */
#include "MRDWebZXTouGuUserResult.h"

namespace yrk {

void MRDWebZXTouGuUserResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootObject(data);
  if (root.isAbsent()) return;
  const fnd::Value body = objectFor(root, "data");
  if (body.count() > 0) {
    zxTouGuUserstateList_ = listFor(body, "state");
    zxTouGuUserTgArr_ = listFor(body, "tgArr");
  }
  zxTouGuUserheaderDic_ = objectFor(root, "header");
  markDone(rspData);
}

}  // namespace yrk
