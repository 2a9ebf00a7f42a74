// Where pages and the files they name come from: file URLs and plain paths
// are read from the disk, only inside the folder the page was given from
// (symbolic links resolved); every other scheme is refused with a reason.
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

// The folder (symbolic links resolved) of the file a URL names, the folder a
// page from that file may read from. False with `error` set when the URL
// names no file that exists.
bool folderOf(const std::string &url, std::string *folder, std::string *error);

// True when the file a URL names lies inside `root` (a folder folderOf gave;
// empty: no folder, nothing is inside) and is a regular file. False with
// `error` set to "Cannot load URL: reason" otherwise. Opens nothing.
bool insideFolder(const std::string &url, const std::string &root, std::string *error);

// Reads at most `limit` bytes of the regular file a URL names inside `root`;
// `cut` (may be null) tells whether there was more. The file is opened
// without blocking and checked on its open descriptor. False with `error`
// set to "Cannot load URL: reason" when the scheme is not loadable, the file
// lies outside the folder, is no regular file or cannot be read.
bool readUrl(const std::string &url, const std::string &root, size_t limit, std::string *text, bool *cut,
             std::string *error);

} // namespace tk::html
