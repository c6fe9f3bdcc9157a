#pragma once

#include "engine/core/LateLibrary.h"

#include <curl/curl.h>

#include <memory>

namespace engine::http {

/// The transfer library. Nothing needs it before the first picture, so it is opened later.
LateLibrary& curlLibrary();

/// A handle of the library that is released by the function given.
template <class Handle, class Release>
std::unique_ptr<Handle, Release> owned(Handle* handle, Release release)
{
    return {handle, release};
}

} // namespace engine::http

#define CURL_LATE(function) VELMORA_LATE(engine::http::curlLibrary(), function)
