/*
 * Finds the class for a reply at run time: it builds a class name from the interface number and,
 * once the header has been read, the subtype, then asks a ClassRegistry for an instance. The path
 * that makes an object and the path that only names the subtype both try a whole-interface parser
 * first and fall back to the header reader, so they agree on the route an interface takes.
 * makeResponseFromContainer unwraps a parsed container into the same dispatch, and
 * installSubInterfaceParser registers the classes and then hooks that function into
 * DLMsgCenterModuleBase.
 */
#include "YRKMarketSubInterfaceDataParser.h"

#include "WebReplyParsers.h"
#include "YRKAlertSubInterfaceClasses.h"
#include "YRKWebMarketJsonClasses.h"

#include "DLMsgCenterModuleBase.h"
#include "MRDCommonSubInterfaceData.h"
#include "MRDPackageData2972.h"
#include "YRKMarketReplyClasses.h"
#include "YRKSubInterfaceReplyClasses.h"

#include <string>

namespace yrk {

namespace {

// These names must match the registered class names letter for letter, since the text is the only
// link: 2972 with subtype 108 gives "MRDCommonInterface2972Subtype108".
std::string parserName(int64_t n) { return "YRKMarketSubInter" + std::to_string(n) + "Parser"; }
std::string headerName(int64_t n) { return "MRDCommonInterface" + std::to_string(n) + "Data"; }
std::string subtypeName(int64_t n, int64_t s) {
  return "MRDCommonInterface" + std::to_string(n) + "Subtype" + std::to_string(s);
}

}  // namespace

fnd::Value YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(const fnd::Bytes& data,
                                                                           int64_t subInterNo,
                                                                           const fnd::ClassRegistry& registry) {
  if (auto parser = registry.createAs<YRKMarketSubInterfaceDataParser>(parserName(subInterNo)))
    return parser->parseSubInterData(data, subInterNo);

  auto header = registry.createAs<MRDCommonSubInterfaceData>(headerName(subInterNo));
  if (!header) return {};
  // Has to run before subType() is asked, because the header object learns its subtype while it
  // reads the data.
  const int32_t headerLen = header->getHeaderLenth(data);

  auto reply = registry.createAs<MRDCommonSubInterfaceData>(subtypeName(subInterNo, header->subType()));
  if (!reply) return {};
  // Copied before parsing, so the object carries its header values even when the parse fails.
  reply->copyHeaderFrom(*header);
  // The subtype classes report success or not; the object is delivered either way.
  (void)reply->parseFromData(data, static_cast<uint32_t>(headerLen));
  return fnd::Value(reply);
}

std::string YRKMarketSubInterfaceDataParser::getResponseDataSubInterfaceType(const fnd::Bytes& data,
                                                                             int64_t subInterNo,
                                                                             const fnd::ClassRegistry& registry) {
  if (auto parser = registry.createAs<YRKMarketSubInterfaceDataParser>(parserName(subInterNo)))
    return parser->subInterDataType(data, subInterNo);
  auto header = registry.createAs<MRDCommonSubInterfaceData>(headerName(subInterNo));
  if (!header) return "";
  // Called for its effect on the header object; the returned length is not needed here.
  header->getHeaderLenth(data);
  return std::to_string(header->subType());
}

fnd::Value YRKMarketSubInterfaceDataParser::makeResponseFromContainer(const fnd::Value& container,
                                                                      int64_t subInterNo,
                                                                      const fnd::ClassRegistry& registry) {
  auto package = container.objectAs<MRDPackageData2972>();
  if (!package || package->resultVal() == 1) return {};
  // A container without return data is still dispatched, as empty bytes.
  static const fnd::Bytes kNone;
  return makeResponseDataSubInterParser(package->retData() ? *package->retData() : kNone, subInterNo, registry);
}

fnd::Value YRKMarketSubInterfaceDataParser::parseSubInterData(const fnd::Bytes&, int64_t) const { return {}; }

std::string YRKMarketSubInterfaceDataParser::subInterDataType(const fnd::Bytes&, int64_t) const { return ""; }

void installSubInterfaceParser() {
  registerMarketReplyClasses();
  registerSubInterfaceReplyClasses();
  registerAlertSubInterfaceClasses();
  registerWebMarketJsonClasses();
  registerWebReplyParserClasses();
  // The hook has no registry argument, so the call falls back to the shared one.
  DLMsgCenterModuleBase::setSubInterfaceParser([](const fnd::Value& response, int64_t subInterNo) {
    return YRKMarketSubInterfaceDataParser::makeResponseFromContainer(response, subInterNo);
  });
}

}  // namespace yrk
