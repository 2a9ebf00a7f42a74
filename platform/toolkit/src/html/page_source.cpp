#include "html/page_source.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tk::html {

namespace {

// The length of a URL's scheme ("file" of "file:..."), 0 when it has none.
// One letter before the colon is no scheme: it would be a drive letter.
size_t schemeLength(const std::string &url)
{
    size_t i = 0;
    while (i < url.size() &&
           (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '+' || url[i] == '-' || url[i] == '.'))
        ++i;
    const bool scheme = i > 1 && i < url.size() && url[i] == ':' && std::isalpha(static_cast<unsigned char>(url[0]));
    return scheme ? i : 0;
}

// "a/./b/../c" becomes "a/c"; a leading "/" stays.
std::string collapseSteps(const std::string &path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty() && !parts.back().empty() && parts.back() != "..")
                parts.pop_back();
            else if (parts.empty() || parts.back() == "..")
                parts.push_back(part);
        } else if (part != "." && !(part.empty() && !parts.empty() && end < path.size())) {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

std::string withoutSuffix(const std::string &url)
{
    const size_t cut = url.find_first_of("#?");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "%20" and its kind become the characters they stand for.
std::string percentDecoded(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string resolveUrl(const std::string &base, const std::string &link)
{
    if (link.empty()) return withoutSuffix(base);
    if (schemeLength(link)) return link;
    if (link[0] == '#') return withoutSuffix(base) + link;
    const std::string page = withoutSuffix(base);
    const size_t scheme = schemeLength(page);
    // "//host/path" names a file on another host: it keeps that form and is refused when read.
    if (link.compare(0, 2, "//") == 0) return (scheme ? page.substr(0, scheme) + ":" : std::string()) + link;
    if (link[0] == '/') return scheme ? page.substr(0, scheme) + "://" + collapseSteps(link) : collapseSteps(link);
    // The page's folder: everything up to its last "/" (after the scheme's "//host").
    size_t rootEnd = 0;
    if (scheme && page.compare(scheme, 3, "://") == 0) rootEnd = page.find('/', scheme + 3);
    if (rootEnd == std::string::npos) rootEnd = page.size();
    const size_t slash = page.rfind('/');
    const std::string folder =
        slash == std::string::npos || slash < rootEnd ? "" : page.substr(rootEnd, slash + 1 - rootEnd);
    const std::string path = collapseSteps(folder + link);
    return page.substr(0, rootEnd) + path;
}

bool filePathOf(const std::string &url, std::string *path, std::string *error)
{
    const size_t scheme = schemeLength(url);
    const std::string bare = withoutSuffix(url);
    if (!scheme) {
        if (bare.compare(0, 2, "//") == 0) {
            *error = "Cannot load " + url + ": files on other hosts cannot be loaded";
            return false;
        }
        *path = bare;
        return true;
    }
    if (strncasecmp(url.c_str(), "file:", 5) != 0) {
        *error =
            "Cannot load " + url + ": only file URLs and paths can be loaded, not \"" + url.substr(0, scheme) + ":\"";
        return false;
    }
    std::string rest = bare.substr(5);
    if (rest.compare(0, 2, "//") == 0) {
        rest = rest.substr(2);
        const size_t slash = rest.find('/');
        const std::string host = rest.substr(0, slash);
        if (!host.empty() && strcasecmp(host.c_str(), "localhost") != 0) {
            *error = "Cannot load " + url + ": files on other hosts cannot be loaded";
            return false;
        }
        rest = slash == std::string::npos ? "/" : rest.substr(slash);
    }
    *path = percentDecoded(rest);
    return true;
}

std::string fragmentOf(const std::string &url)
{
    const size_t hash = url.find('#');
    return hash == std::string::npos ? "" : url.substr(hash + 1);
}

namespace {

// The file a URL names with its symbolic links and "." and ".." steps resolved.
bool realPathOf(const std::string &url, std::string *real, std::string *error)
{
    std::string path;
    if (!filePathOf(url, &path, error)) return false;
    char *resolved = realpath(path.c_str(), nullptr);
    if (!resolved) {
        *error = "Cannot load " + url + ": " + std::strerror(errno);
        return false;
    }
    *real = resolved;
    std::free(resolved);
    return true;
}

// The resolved file of a URL, when it lies inside `root` (on a whole folder name).
bool realPathInside(const std::string &url, const std::string &root, std::string *real, std::string *error)
{
    if (!realPathOf(url, real, error)) return false;
    const bool inside = !root.empty() && real->compare(0, root.size(), root) == 0 &&
                        (root == "/" || real->size() == root.size() || (*real)[root.size()] == '/');
    if (inside) return true;
    *error = "Cannot load " + url + ": " +
             (root.empty() ? "a page given as text reads no files" : "outside the page's folder");
    return false;
}

} // namespace

bool folderOf(const std::string &url, std::string *folder, std::string *error)
{
    std::string real;
    if (!realPathOf(url, &real, error)) return false;
    const size_t slash = real.rfind('/');
    *folder = slash == 0 || slash == std::string::npos ? "/" : real.substr(0, slash);
    return true;
}

bool insideFolder(const std::string &url, const std::string &root, std::string *error)
{
    std::string path, real, ignored;
    if (!filePathOf(url, &path, error)) return false;
    if (!realPathInside(url, root, &real, error)) {
        // A file that is not there, named without ".." in a folder inside: reading it says so.
        const size_t slash = path.rfind('/');
        char *there = realpath(path.c_str(), nullptr);
        std::free(there);
        return !there && errno == ENOENT && slash != std::string::npos && path.find("/../") == std::string::npos &&
               !path.ends_with("/..") && realPathInside(path.substr(0, slash + 1) + ".", root, &real, &ignored);
    }
    struct stat info;
    if (lstat(real.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return true;
    *error = "Cannot load " + url + ": not a file";
    return false;
}

bool readUrl(const std::string &url, const std::string &root, size_t limit, std::string *text, bool *cut,
             std::string *error)
{
    std::string real;
    if (!realPathInside(url, root, &real, error)) return false;
    // The resolved name holds no link; one put there since is not followed. Opened without
    // blocking, a pipe or a device answers at once, and is then refused by what it is.
    const int fd = open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *error = "Cannot load " + url + ": " + std::strerror(errno);
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        *error = "Cannot load " + url + ": not a file";
        return false;
    }
    text->clear();
    text->reserve(std::min<size_t>(limit, size_t(std::max<off_t>(info.st_size, 0))));
    char buffer[16384];
    bool failed = false;
    while (text->size() < limit) {
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, limit - text->size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        text->append(buffer, size_t(n));
    }
    // One byte more tells whether the file goes on.
    char more;
    if (cut) *cut = !failed && text->size() >= limit && read(fd, &more, 1) == 1;
    close(fd);
    if (failed) *error = "Cannot load " + url + ": read error";
    return !failed;
}

} // namespace tk::html
