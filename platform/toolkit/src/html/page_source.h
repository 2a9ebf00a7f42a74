// Where pages and the files they name come from: file URLs and plain paths
// are read from the disk; every other scheme is refused with a reason.
#pragma once

#include <string>

namespace tk::html {

// `link` as it stands on the page at `base` (empty: no page): a link with a
// scheme stays as it is, "#name" stays on the page, "/path" stays on the
// page's scheme, anything else is taken from the page's folder ("." and ".."
// steps resolved).
std::string resolveUrl(const std::string &base, const std::string &link);

// The file a file URL ("file:///dir/page.html", "file://localhost/...") or a
// plain path names, without its "#name" or "?query" part. False with
// `error` set for other schemes.
bool filePathOf(const std::string &url, std::string *path, std::string *error);

// The "#name" part of a URL, without the '#'; empty when it has none.
std::string fragmentOf(const std::string &url);

// Reads the page or file a URL names. False with `error` set to
// "Cannot load URL: reason" when the scheme is not loadable or the file
// cannot be read.
bool readUrl(const std::string &url, std::string *text, std::string *error);

} // namespace tk::html
