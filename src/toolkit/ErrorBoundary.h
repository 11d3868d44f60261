// Exceptions never unwind through Windows' own frames. Every place where
// Windows calls into the library (window procedures, the control subclass
// procedure, the shortcut check, a timer's tick) and every event handler the
// library runs on its own (create, destroy) goes through here: whatever
// leaves the body, a std::exception or anything else, is handed to the
// application's error display, and the caller gets the fallback result.
#pragma once

#include <exception>
#include <utility>

#include "base/Exceptions.h"

// The text for an error that is not one of ours and carries no message.
inline constexpr char UnknownErrorText[] = "不明なエラーが発生しました";

// Hands the exception being handled to the display. Nothing leaves: an error
// while it is reported (memory running out while the box's text is built)
// is swallowed here, for there is no one left to tell and no frame of ours
// above to unwind to. TDisplay is the application object, or anything with
// its HandleException.
template <class TDisplay>
void ReportCurrentException(TDisplay& display) noexcept
{
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            display.HandleException(error);
        } catch (...) {
            display.HandleException(Exception(UnknownErrorText));
        }
    } catch (...) {
    }
}

template <class TDisplay, class TResult, class TBody>
TResult CatchAll(TDisplay& display, TResult fallback, TBody&& body)
{
    try {
        return std::forward<TBody>(body)();
    } catch (...) {
        ReportCurrentException(display);
    }
    return fallback;
}

// The same for a body with no result.
template <class TDisplay, class TBody>
void CatchAll(TDisplay& display, TBody&& body)
{
    CatchAll(display, 0, [&] {
        std::forward<TBody>(body)();
        return 0;
    });
}
