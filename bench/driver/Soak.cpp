#include "Soak.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "AppWindows.h"
#include "Measurements.h"
#include "ProgramRun.h"

namespace {

using vt::e2e::TProgramRun;

constexpr std::chrono::milliseconds StepLimit{30000};     // one batch, one conversion, one box
constexpr std::chrono::milliseconds ResultLimit{5000};    // before a conversion is made again
constexpr std::chrono::milliseconds PollStep{2};          // a step takes 10 to 30 ms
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
// of the first few. A real tick may land during a probe, hence three.
constexpr UINT_PTR HighestTimerId = 8;
constexpr int TimerProbes = 3;
constexpr int ConversionAttempts = 3;

// The captions that a countdown tick and a click on the label set, and what
// is typed into the field.
constexpr char CountdownCaption[] = "Y2K";
constexpr char LabelClickedCaption[] = "Velmo Tarvin";
constexpr wchar_t CaptionMarker[] = L"soak";   // never one of the program's captions
constexpr const char* Entries[] = {"1999365", "19991231"};   // to the calendar date, to the day of the year
constexpr char ImpossibleDate[] = "19990230";
constexpr POINT LabelClickAt{10, 10};

void WaitFor(const std::function<bool()>& done, const char* what)
{
    if (!vt::e2e::WaitUntil(done, StepLimit, PollStep))
        throw std::runtime_error(std::string("timed out waiting for ") + what);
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

// The user's actions, posted where the system would deliver them: real
// input through SendInput would take hours for this many. Posted messages
// of one thread are handled in the order posted, so the effect of the last
// one shows that all before it were handled.
class TDriver
{
public:
    explicit TDriver(const TProgramRun& run) : FRun(run) {}

    // Whether a tick with this id reaches the countdown: it writes the label
    // that was emptied just before.
    bool TickReachesCountdown(UINT_PTR id)
    {
        StartCountdown();
        SetTextOf(FRun.Label(), L"");
        Post(FRun.Application(), WM_TIMER, id, 0);
        FinishWithLabelClick("a probing tick");
        return !FRun.LabelText().empty();
    }

    // WM_TIMER with the timer's id at the window where the system ticks it:
    // the program cannot tell these from the system's own.
    void Ticks(UINT_PTR id, int count)
    {
        for (int done = 0; done < count; done += TickBatch) {
            StartCountdown();
            for (int i = 0; i < std::min(TickBatch, count - done); ++i)
                Post(FRun.Application(), WM_TIMER, id, 0);
            FinishWithLabelClick("a batch of ticks");
        }
    }

    // One conversion as a user makes it: a click on the label, the digits
    // typed over the field's text, Enter. Returns the label's text, or
    // nothing when a countdown tick got there first and overwrote it.
    std::optional<std::string> Convert(const char* entry, const std::string& expected)
    {
        SetTextOf(FRun.Label(), L"");
        PostLabelClick();
        PostEntry(entry);
        std::string shown;
        const bool done = vt::e2e::WaitUntil(
            [&] {
                shown = FRun.LabelText();
                return expected.empty() ? !shown.empty() : shown == expected;
            },
            ResultLimit, PollStep);
        return done ? std::optional<std::string>(shown) : std::nullopt;
    }

    // An impossible date: the error box, dismissed with its OK button.
    void ErrorBox()
    {
        PostLabelClick();
        PostEntry(ImpossibleDate);
        HWND box = nullptr;
        WaitFor([&] { return (box = FRun.MessageBox()) != nullptr; }, "the error box");
        if (FRun.MessageBoxCount() > 1)
            throw std::runtime_error("more than one error box stood at once");
        Post(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        WaitFor([&] { return !IsWindow(box); }, "the error box to close");
    }

private:
    // Escape in the field: the count at once, and the countdown running.
    void StartCountdown()
    {
        SetTextOf(FRun.Form(), CaptionMarker);
        Post(FRun.Field(), WM_CHAR, VK_ESCAPE, KeyData(VK_ESCAPE, false));
        WaitFor([&] { return FRun.Caption() == CountdownCaption; }, "the count after Escape");
    }

    void PostLabelClick()
    {
        const LPARAM at = MAKELPARAM(LabelClickAt.x, LabelClickAt.y);
        Post(FRun.Label(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        Post(FRun.Label(), WM_LBUTTONUP, 0, at);
    }

    // A click on the label stops the countdown and sets the caption; posted
    // last (after StartCountdown), it shows when everything posted before it
    // is done.
    void FinishWithLabelClick(const char* what)
    {
        PostLabelClick();
        WaitFor([&] { return FRun.Caption() == LabelClickedCaption; }, what);
    }

    // The field's text selected and typed over, then Enter as a key.
    void PostEntry(const char* entry)
    {
        Post(FRun.Field(), EM_SETSEL, 0, -1);
        for (const char* c = entry; *c; ++c)
            Post(FRun.Field(), WM_CHAR, static_cast<WPARAM>(*c), KeyData(static_cast<UINT>(*c), false));
        Post(FRun.Field(), WM_KEYDOWN, VK_RETURN, KeyData(VK_RETURN, false));
        Post(FRun.Field(), WM_KEYUP, VK_RETURN, KeyData(VK_RETURN, true));
    }

    const TProgramRun& FRun;
};

UINT_PTR FindCountdownTimer(TDriver& driver)
{
    for (UINT_PTR id = 1; id <= HighestTimerId; ++id) {
        bool reached = true;
        for (int probe = 0; probe < TimerProbes && reached; ++probe)
            reached = driver.TickReachesCountdown(id);
        if (reached)
            return id;
    }
    throw std::runtime_error("no timer id at the application window reaches the countdown");
}

} // namespace

std::vector<TSoakStage> RunSoak(const std::filesystem::path& program, const TSoakPlan& plan)
{
    TProgramRun run("bench-soak", program, {}, vt::e2e::TAwait::Nothing);
    if (!run.WaitForMainWindow(StartLimit))
        throw std::runtime_error("the program's window did not appear");
    DWORD processId = 0;
    GetWindowThreadProcessId(run.Form(), &processId);
    TDriver driver(run);

    std::fprintf(stderr, "soak: finding the countdown's timer\n");
    const UINT_PTR timerId = FindCountdownTimer(driver);

    // Both results once, with the countdown stopped: what the label must
    // show after each entry from then on.
    std::string expected[std::size(Entries)];
    for (size_t i = 0; i < std::size(Entries); ++i) {
        const std::optional<std::string> shown = driver.Convert(Entries[i], "");
        if (!shown)
            throw std::runtime_error("the first conversion showed no result");
        expected[i] = *shown;
    }
    const auto conversions = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const size_t entry = static_cast<size_t>(i) % std::size(Entries);
            int attempt = 1;
            while (!driver.Convert(Entries[entry], expected[entry]))
                if (++attempt > ConversionAttempts)
                    throw std::runtime_error("a conversion showed no result");
        }
    };
    const auto errorBoxes = [&](int count) {
        for (int i = 0; i < count; ++i)
            driver.ErrorBox();
    };

    std::fprintf(stderr, "soak: warming up\n");
    driver.Ticks(timerId, WarmUpTicks);
    conversions(WarmUpConversions);
    errorBoxes(WarmUpErrorBoxes);
    std::vector<TSoakStage> stages{{"before", CountsOf(processId)}};
    const auto stage = [&](int count, const char* actions, const auto& act) {
        std::fprintf(stderr, "soak: %d %s\n", count, actions);
        act(count);
        stages.push_back({"after " + std::to_string(count) + " " + actions, CountsOf(processId)});
    };
    stage(plan.Ticks, "ticks", [&](int count) { driver.Ticks(timerId, count); });
    stage(plan.Conversions, "conversions", conversions);
    stage(plan.ErrorBoxes, "error boxes", errorBoxes);

    PostMessageW(run.Form(), WM_CLOSE, 0, 0);
    run.WaitForExit(CloseLimit);
    return stages;
}
