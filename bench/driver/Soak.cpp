#include "Soak.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "BenchProcess.h"
#include "ProcessCounts.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds StartLimit{60000};
constexpr std::chrono::milliseconds CloseLimit{10000};
constexpr std::chrono::milliseconds StepLimit{30000};     // one batch, one conversion, one box
constexpr std::chrono::milliseconds ResultLimit{5000};    // before a conversion is made again
constexpr std::chrono::milliseconds PollStep{1};
constexpr UINT ReplyLimitMs = 5000;

// Ticks go in batches: a queue of a hundred thousand posted messages would
// be a test of the queue, and Windows refuses more than ten thousand.
constexpr int TickBatch = 1000;
// A warm-up of each action before the first count: what the system makes
// once on first use (the message box's dialog, a font's glyphs) is not a leak.
constexpr int WarmUpTicks = TickBatch;
constexpr int WarmUpConversions = 10;
constexpr int WarmUpErrorBoxes = 10;

// The application window's timers are numbered from 1; the countdown is one
// of the first few.
constexpr UINT_PTR HighestTimerId = 8;
constexpr int TimerProbes = 3;
constexpr int ConversionAttempts = 3;

// The captions that a countdown tick and a click on the label set, and what
// is typed into the field.
constexpr wchar_t CountdownCaption[] = L"Y2K";
constexpr wchar_t LabelClickedCaption[] = L"Velmo Tarvin";
constexpr wchar_t CaptionMarker[] = L"soak";   // never one of the program's captions
constexpr const wchar_t* Entries[] = {L"1999365", L"19991231"};   // to the calendar date, to the day of the year
constexpr wchar_t ImpossibleDate[] = L"19990230";
constexpr wchar_t MessageBoxClass[] = L"#32770";
constexpr POINT LabelClickAt{10, 10};

struct TProgramWindows
{
    HWND Form = nullptr;
    HWND Owner = nullptr;   // the application window, where the timers tick
    HWND Field = nullptr;
    HWND Label = nullptr;
};

bool HasClass(HWND window, const wchar_t* className)
{
    wchar_t found[64] = L"";
    GetClassNameW(window, found, 64);
    return lstrcmpiW(found, className) == 0;
}

BOOL CALLBACK FindChild(HWND child, LPARAM data)
{
    auto& windows = *reinterpret_cast<TProgramWindows*>(data);
    if (HasClass(child, L"Edit"))
        windows.Field = child;
    else if (HasClass(child, L"Static"))
        windows.Label = child;
    return TRUE;
}

TProgramWindows FindWindows(HWND form)
{
    TProgramWindows windows;
    windows.Form = form;
    windows.Owner = GetWindow(form, GW_OWNER);
    EnumChildWindows(form, FindChild, reinterpret_cast<LPARAM>(&windows));
    if (!windows.Owner || !windows.Field || !windows.Label)
        throw std::runtime_error("the program's window has no owner window, field or label");
    return windows;
}

// Another process's text is read as the system keeps it, without a message
// that would slip in ahead of the ones queued.
std::wstring TextOf(HWND window)
{
    wchar_t text[256] = L"";
    const int length = GetWindowTextW(window, text, 256);
    return std::wstring(text, static_cast<size_t>(length > 0 ? length : 0));
}

// Sent, so it is done when the call returns.
void SetTextOf(HWND window, const wchar_t* text)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, ReplyLimitMs,
                             &result))
        throw std::runtime_error("the program does not answer");
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!PostMessageW(window, message, wParam, lParam))
        throw std::runtime_error("cannot post to the program (error " + std::to_string(GetLastError()) + ")");
}

LPARAM KeyData(UINT key, bool released)
{
    const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    constexpr LPARAM wasDown = LPARAM(1) << 30, transition = LPARAM(1) << 31;
    return 1 | (scanCode << 16) | (released ? wasDown | transition : 0);
}

template <typename Done>
bool WaitUntil(Done done, std::chrono::milliseconds limit)
{
    const auto deadline = TClock::now() + limit;
    while (!done()) {
        if (TClock::now() > deadline)
            return false;
        std::this_thread::sleep_for(PollStep);
    }
    return true;
}

template <typename Done>
void WaitFor(Done done, const char* what)
{
    if (!WaitUntil(done, StepLimit))
        throw std::runtime_error(std::string("timed out waiting for ") + what);
}

// The user's actions, posted where the system would deliver them. Posted
// messages of one thread are handled in the order posted, so the effect of
// the last one shows that all before it were handled.
class TDriver
{
public:
    TDriver(const TBenchProcess& process, const TProgramWindows& windows) : FProcess(process), FWindows(windows) {}

    // Escape in the field: the count at once, and the countdown running.
    void StartCountdown()
    {
        SetTextOf(FWindows.Form, CaptionMarker);
        Post(FWindows.Field, WM_CHAR, VK_ESCAPE, KeyData(VK_ESCAPE, false));
        WaitFor([&] { return TextOf(FWindows.Form) == CountdownCaption; }, "the count after Escape");
    }

    // Whether a tick with this id reaches the countdown: it writes the label
    // that was emptied just before.
    bool TickReachesCountdown(UINT_PTR id)
    {
        StartCountdown();
        SetTextOf(FWindows.Label, L"");
        SetTextOf(FWindows.Form, CaptionMarker);
        Post(FWindows.Owner, WM_TIMER, id, 0);
        FinishWithLabelClick("a probing tick");
        return !TextOf(FWindows.Label).empty();
    }

    // WM_TIMER with the timer's id at the window where the system ticks it:
    // the program cannot tell these from the system's own.
    void Ticks(UINT_PTR id, int count)
    {
        for (int done = 0; done < count; done += TickBatch) {
            const int batch = std::min(TickBatch, count - done);
            SetTextOf(FWindows.Form, CaptionMarker);
            Post(FWindows.Field, WM_CHAR, VK_ESCAPE, KeyData(VK_ESCAPE, false));
            for (int i = 0; i < batch; ++i)
                Post(FWindows.Owner, WM_TIMER, id, 0);
            FinishWithLabelClick("a batch of ticks");
        }
    }

    // One conversion as a user makes it: a click on the label, the digits
    // typed over the field's text, Enter. Returns the label's text, or
    // nothing when a countdown tick got there first and overwrote it.
    std::optional<std::wstring> Convert(const wchar_t* entry, const std::wstring& expected)
    {
        SetTextOf(FWindows.Label, L"");
        PostLabelClick();
        PostEntry(entry);
        std::wstring shown;
        const bool done = WaitUntil(
            [&] {
                shown = TextOf(FWindows.Label);
                return expected.empty() ? !shown.empty() : shown == expected;
            },
            ResultLimit);
        if (!done)
            return std::nullopt;
        return shown;
    }

    // An impossible date: the error box, dismissed with its OK button.
    void ErrorBox()
    {
        PostLabelClick();
        PostEntry(ImpossibleDate);
        HWND box = nullptr;
        WaitFor([&] { return (box = OpenErrorBox()) != nullptr; }, "the error box");
        Post(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        WaitFor([&] { return !IsWindow(box); }, "the error box to close");
    }

private:
    void PostLabelClick()
    {
        const LPARAM at = MAKELPARAM(LabelClickAt.x, LabelClickAt.y);
        Post(FWindows.Label, WM_LBUTTONDOWN, MK_LBUTTON, at);
        Post(FWindows.Label, WM_LBUTTONUP, 0, at);
    }

    // A click on the label stops the countdown and sets the caption; posted
    // last, it shows when everything posted before it is done.
    void FinishWithLabelClick(const char* what)
    {
        PostLabelClick();
        WaitFor([&] { return TextOf(FWindows.Form) == LabelClickedCaption; }, what);
    }

    // The field's text selected and typed over, then Enter as a key.
    void PostEntry(const wchar_t* entry)
    {
        Post(FWindows.Field, EM_SETSEL, 0, -1);
        for (const wchar_t* c = entry; *c; ++c)
            Post(FWindows.Field, WM_CHAR, *c, KeyData(static_cast<UINT>(*c), false));
        Post(FWindows.Field, WM_KEYDOWN, VK_RETURN, KeyData(VK_RETURN, false));
        Post(FWindows.Field, WM_KEYUP, VK_RETURN, KeyData(VK_RETURN, true));
    }

    struct TBoxSearch
    {
        DWORD ProcessId;
        HWND Found;
        int Count;
    };

    static BOOL CALLBACK FindBox(HWND window, LPARAM data)
    {
        auto& search = *reinterpret_cast<TBoxSearch*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == search.ProcessId && IsWindowVisible(window) && HasClass(window, MessageBoxClass)) {
            search.Found = window;
            ++search.Count;
        }
        return TRUE;
    }

    HWND OpenErrorBox() const
    {
        TBoxSearch search{FProcess.Id(), nullptr, 0};
        EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
        if (search.Count > 1)
            throw std::runtime_error("more than one error box stood at once");
        return search.Found;
    }

    const TBenchProcess& FProcess;
    TProgramWindows FWindows;
};

double SecondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

void UseDefaultSettings(const std::filesystem::path& exe)
{
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(exe).replace_extension(".ini"), ignored);
}

} // namespace

TSoakResult RunSoak(const std::filesystem::path& exe, const TSoakPlan& plan)
{
    UseDefaultSettings(exe);
    TBenchProcess process(exe);
    process.WaitUntilShown(StartLimit);
    TDriver driver(process, FindWindows(process.Window()));
    TSoakResult result;

    std::fprintf(stderr, "soak: finding the countdown's timer\n");
    for (UINT_PTR id = 1; id <= HighestTimerId && result.TimerId == 0; ++id) {
        bool reached = true;
        for (int probe = 0; probe < TimerProbes && reached; ++probe)
            reached = driver.TickReachesCountdown(id);
        if (reached)
            result.TimerId = static_cast<int>(id);
    }
    if (result.TimerId == 0)
        throw std::runtime_error("no timer id at the application window reaches the countdown");
    const auto timerId = static_cast<UINT_PTR>(result.TimerId);

    // Both results once, with the countdown stopped: what the label must
    // show after each entry from then on.
    std::wstring expected[2];
    for (int i = 0; i < 2; ++i) {
        const std::optional<std::wstring> shown = driver.Convert(Entries[i], L"");
        if (!shown)
            throw std::runtime_error("the first conversion showed no result");
        expected[i] = *shown;
    }
    const auto conversions = [&](int count) {
        for (int i = 0; i < count; ++i) {
            int attempt = 1;
            while (!driver.Convert(Entries[i % 2], expected[i % 2])) {
                ++result.ConversionsRepeated;
                if (++attempt > ConversionAttempts)
                    throw std::runtime_error("a conversion showed no result");
            }
        }
    };

    std::fprintf(stderr, "soak: warming up\n");
    driver.Ticks(timerId, WarmUpTicks);
    conversions(WarmUpConversions);
    for (int i = 0; i < WarmUpErrorBoxes; ++i)
        driver.ErrorBox();
    result.Stages.push_back({"before", CountsOf(process), 0});

    std::fprintf(stderr, "soak: %d ticks\n", plan.Ticks);
    auto start = TClock::now();
    driver.Ticks(timerId, plan.Ticks);
    result.Stages.push_back({"after " + std::to_string(plan.Ticks) + " ticks", CountsOf(process), SecondsSince(start)});

    std::fprintf(stderr, "soak: %d conversions\n", plan.Conversions);
    start = TClock::now();
    conversions(plan.Conversions);
    result.Stages.push_back(
        {"after " + std::to_string(plan.Conversions) + " conversions", CountsOf(process), SecondsSince(start)});

    std::fprintf(stderr, "soak: %d error boxes\n", plan.ErrorBoxes);
    start = TClock::now();
    for (int i = 0; i < plan.ErrorBoxes; ++i)
        driver.ErrorBox();
    result.Stages.push_back(
        {"after " + std::to_string(plan.ErrorBoxes) + " error boxes", CountsOf(process), SecondsSince(start)});

    process.Close(CloseLimit);
    result.ExitCode = process.ExitCode();
    return result;
}
