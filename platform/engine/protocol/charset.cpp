/*
 * Converts NUL-terminated names between UTF-8 and Latin-1 with iconv: toUtf8 and fromUtf8 reject
 * any other set with EINVAL and hand the pair to one converter, which opens, uses and closes a
 * conversion descriptor on each call.
 */
#include "charset.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace engine::protocol {
namespace {

int convert(const char *from, const char *to, const char *in, char *out, size_t outSize)
{
    // With no room even for the terminator, `out` is left untouched.
    if (outSize == 0) return E2BIG;
    out[0] = '\0';
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return errno;
    char *src = const_cast<char *>(in);
    size_t srcLeft = std::strlen(in);
    char *dst = out;
    // With an outSize of 8, at most 7 converted bytes fit, and the terminator goes at dst.
    size_t dstLeft = outSize - 1; // keep room for the terminator
    int result = 0;
    // iconv's EINVAL means the input ended inside a sequence; since the input is complete, that
    // counts as invalid text. The second call flushes any pending shift state.
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1))
        result = errno == EINVAL ? EILSEQ : errno;
    else if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1))
        result = errno;
    iconv_close(cd);
    if (result != 0) {
        // A partial result is wiped, so callers never see half a name.
        out[0] = '\0';
        return result;
    }
    *dst = '\0';
    return 0;
}

} // namespace

bool knownCharset(const char *charset)
{
    // A null name counts as unknown, and names must match exactly, case included.
    return charset && (std::strcmp(charset, kCharsetUtf8) == 0 || std::strcmp(charset, kCharsetLatin1) == 0);
}

int toUtf8(const char *charset, const char *in, char *out, size_t outSize)
{
    if (!knownCharset(charset)) {
        if (outSize) out[0] = '\0';
        return EINVAL;
    }
    return convert(charset, kCharsetUtf8, in, out, outSize);
}

int fromUtf8(const char *charset, const char *in, char *out, size_t outSize)
{
    if (!knownCharset(charset)) {
        if (outSize) out[0] = '\0';
        return EINVAL;
    }
    return convert(kCharsetUtf8, charset, in, out, outSize);
}

} // namespace engine::protocol
