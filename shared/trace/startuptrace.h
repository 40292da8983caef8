#pragma once

#include <functional>

class QWindow;

namespace prism {

// Start-up milestones for both programs, so every cost before the first paint
// has a name. Off unless the environment sets PRISM_TRACE_STARTUP; then each
// milestone prints one line to stderr:
//   startup <milestone> <ms since process start> ms (+<ms since the last one>)
// Process start is XWW_T0_NS (CLOCK_MONOTONIC ns) when a launcher exports it,
// otherwise the kernel's start time of the process, which has only 10 ms
// resolution; the differences between milestones are exact either way.
// PRISM_TRACE_STARTUP=quit ends the program right after the first paint, for
// timing harnesses that start it many times.
bool StartupTraceEnabled();

// Prints one milestone; costs one branch when tracing is off.
void StartupMilestone(const char* milestone);

// Marks "first paint" once `window` has handled its first expose or update
// while on the screen: a widget window paints and flushes within that event.
void TraceFirstPaint(QWindow* window);

// Runs `then` once, right after `window` has first painted on the screen, so
// that work the first picture does not need waits until it stands. With
// `latestMs` >= 0 it runs after that long at the latest, for a window that is
// not exposed (started minimised). Calls for one window run in their order;
// make them before the window first shows.
void AfterFirstPaint(QWindow* window, std::function<void()> then, int latestMs = -1);

}  // namespace prism
