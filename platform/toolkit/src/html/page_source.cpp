#include "html/page_source.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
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

bool readUrl(const std::string &url, std::string *text, std::string *error)
{
    std::string path;
    if (!filePathOf(url, &path, error)) return false;
    // Only files: a folder, a device or a pipe is no page (and could be read forever).
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        *error = "Cannot load " + url + ": " + std::strerror(errno);
        return false;
    }
    FILE *f = S_ISREG(info.st_mode) ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!f) {
        *error = "Cannot load " + url + ": " + (S_ISREG(info.st_mode) ? std::strerror(errno) : "not a file");
        return false;
    }
    text->clear();
    char buffer[16384];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) *error = "Cannot load " + url + ": read error";
    return !failed;
}

} // namespace tk::html
