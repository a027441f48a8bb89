#pragma once
// NSMutableURLRequest+postRequest: upload requests (a multipart form, a raw picture).
//
// Multipart body (dataWithParms), boundary B = kBoundary, every text UTF-8. For each entry of
// the dictionary, in its order:
//   text value:  "--B\r\n" "Content-Disposition: form-data; name=\"<key>\"\r\n\r\n" <value> "\r\n"
//   data value:  "--B\r\n" "Content-Disposition: form-data; name=\"<key>\"; filename=\"upLoadImage_<key>.png\"\r\n"
//                "Content-Type:image/jpge,image/gif, image/jpeg, image/pjpeg, image/pjpeg, image/png\r\n\r\n"
//                <bytes> "\r\n"
//   other kinds (numbers, arrays, ...) are skipped;
// then the closing "\r\n--B--".
// postRequestWithUrl: "POST" with "Content-Type: multipart/form-data; boundary=B"; the body and
// its "Content-Length" (decimal) only when the dictionary has entries.
// postUpLoadImageRequestWithUrl: "POST" with "Content-Type: application/octet-stream"; the
// bytes unchanged and their "Content-Length" only when there are any.
// Both give no request for an empty URL.
//
// Where this differs from a plain reading of the above, on purpose:
//   - A key holding '"', CR or LF has them written "%22", "%0D", "%0A" in the part's header (as
//     browsers do), so a key cannot end the header or add lines of its own.
//   - When a key or value holds the boundary itself, the boundary of that body is made longer
//     ("0xKhTmLbOuNdArY-1", "-2", ...) until no part holds it: a part can never be cut short
//     by its own bytes. boundaryForParms says which one a body uses.

#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Value.h"
#include "YRKURLSession.h"

namespace yrk::NSMutableURLRequest_postRequest {

inline constexpr std::string_view kBoundary = "0xKhTmLbOuNdArY";
inline constexpr std::string_view kImageContentType =
    "image/jpge,image/gif, image/jpeg, image/pjpeg, image/pjpeg, image/png";

// `parms`: a dictionary of name -> text or data.
std::optional<YRKURLRequest> postRequestWithUrl(const std::string& url, const fnd::Value& parms);
std::optional<YRKURLRequest> postUpLoadImageRequestWithUrl(const std::string& url, const fnd::Bytes& imgData);

std::string boundaryForParms(const fnd::Value& parms);
fnd::Bytes dataWithParms(const fnd::Value& parms);
fnd::Bytes dataWithImageData(const fnd::Bytes& imgData);

}  // namespace yrk::NSMutableURLRequest_postRequest
