#pragma once

#include <mbedtls/md5.h>

#include <cstddef>

// MD5 over data that arrives in pieces. For a whole string, see StringUtil.

using MD5Context = mbedtls_md5_context;
inline constexpr std::size_t kMd5Size = 16;

inline void MD5Init(MD5Context* context)
{
    mbedtls_md5_init(context);
    mbedtls_md5_starts_ret(context);
}

inline void MD5Update(MD5Context* context, const void* data, std::size_t length)
{
    mbedtls_md5_update_ret(context, static_cast<const unsigned char*>(data), length);
}

inline void MD5Final(unsigned char digest[kMd5Size], MD5Context* context)
{
    mbedtls_md5_finish_ret(context, digest);
    mbedtls_md5_free(context);
}
