#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

/// Named events with an optional value. Usable from static initialisation to the end of the process, on the main
/// thread; other threads go through `Scheduler::post`.
namespace engine::events {

/// The back key (Esc on a desktop) was pressed while no text was being edited.
inline constexpr std::string_view kBackKey = "engine.backKey";
/// The frame's updates are over and its picture is settled: the moment to capture the screen.
inline constexpr std::string_view kAfterDraw = "engine.afterDraw";
/// The main loop has handed a changed picture to the window.
inline constexpr std::string_view kFrameShown = "engine.frameShown";

enum class ListenerId { None };

using Listener = std::function<void(const std::any& value)>;

ListenerId listen(std::string_view name, Listener listener);

/// Unknown ids are ignored. A listener may remove itself or any other.
void remove(ListenerId id);

/// Calls the name's listeners, oldest first, before it returns.
void dispatch(std::string_view name, const std::any& value = {});

} // namespace engine::events
