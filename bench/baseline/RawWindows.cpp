// The program's windows written straight against Win32, without our class
// library: the hidden owner window that stands for the program on the
// taskbar, the tool window of the program's size, style and place, the
// entry field and the label laid over it with their fonts and colour, the
// countdown's timer and the settings read. What the program costs beyond
// this exe is the price of the class library itself.
//
// Built with the program's flags, icon and manifest, and with the same date
// core for the first count, so that only the class library differs.
#include <windows.h>

#include <imm.h>

#include <cstdint>
#include <exception>
#include <iterator>
#include <string>

#include "FormWindow.h"
#include "base/WideText.h"
#include "date/Countdown.h"
#include "date/DateTime.h"

namespace {

constexpr wchar_t OwnerClass[] = L"RawOwner";
constexpr wchar_t IconName[] = L"MAINICON";

constexpr DWORD OwnerStyle = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;

// The field fills the client area but for a one-pixel strip on the left,
// top and right; the label covers the field exactly.
constexpr RECT FieldBounds{1, 1, 130, 29};   // left, top, width, height
constexpr int FieldMaxLength = 8;
constexpr int FieldFontHeight = -19;
constexpr int LabelFontHeight = -21;
constexpr wchar_t FontFace[] = L"Times New Roman";
constexpr COLORREF LabelColor = RGB(255, 255, 255);

constexpr UINT_PTR CountdownTimerId = 1;
constexpr UINT CountdownInterval = 1000;   // ms

constexpr wchar_t SettingsSection[] = L"Settings";
constexpr const wchar_t* SettingsKeys[] = {L"DelayTime", L"DisplayY2K", L"IsY2K"};
constexpr DWORD SettingsValueLength = 2048;

// The windows and GDI objects of the one window, as a scratch program keeps
// them: they live as long as the process and go with it.
struct TWindows
{
    HWND Owner = nullptr;
    HWND Form = nullptr;
    HWND Field = nullptr;
    HWND Label = nullptr;
    HBRUSH LabelBrush = nullptr;
    std::int32_t TargetDay = 0;
};

TWindows Windows;

// A text is set only when it differs, as the program does: a same-text
// tick repaints nothing.
void SetTextIfChanged(HWND window, const std::wstring& text)
{
    wchar_t current[256] = L"";
    GetWindowTextW(window, current, 256);
    if (text != current)
        SetWindowTextW(window, text.c_str());
}

void ShowCount()
{
    const std::int32_t today = ToDayStamp(TodaysDate()).DayNumber;
    const std::wstring count = Widen(CountdownText(Windows.TargetDay - today));
    SetTextIfChanged(Windows.Form, L"Y2K");
    SetTextIfChanged(Windows.Label, count);
    SetTextIfChanged(Windows.Owner, count);
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == CountdownTimerId) {
        ShowCount();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        // The field keeps the focus under the label, its caret hidden.
        SetFocus(Windows.Field);
        HideCaret(Windows.Field);
        return 0;
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == Windows.Label) {
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, LabelColor);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(Windows.LabelBrush);
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HFONT TimesNewRoman(int height)
{
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, FontFace);
}

// The three keys of the settings file beside the exe; the values are read
// as the program reads them, and only the countdown option is used here.
bool CountdownShown()
{
    wchar_t exePath[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, exePath, MAX_PATH);
    std::wstring settingsPath(exePath, length);
    const auto dot = settingsPath.find_last_of(L".\\");
    if (dot != std::wstring::npos && settingsPath[dot] == L'.')
        settingsPath.resize(dot);
    settingsPath += L".ini";
    std::wstring values[std::size(SettingsKeys)];
    for (size_t i = 0; i < std::size(SettingsKeys); ++i) {
        wchar_t value[SettingsValueLength];
        const DWORD read = GetPrivateProfileStringW(SettingsSection, SettingsKeys[i], L"", value, SettingsValueLength,
                                                    settingsPath.c_str());
        values[i].assign(value, read);
    }
    return values[1] != L"0";
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const HICON icon = LoadIconW(instance, IconName);
    const auto smallIcon = static_cast<HICON>(LoadImageW(instance, IconName, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                         GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    if (!RegisterWindowClass(OwnerClass, OwnerProc, 0, nullptr, icon, smallIcon, instance) ||
        !RegisterWindowClass(RawFormClass, FormProc, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), icon,
                             smallIcon, instance))
        return 1;

    // A zero-size window in the middle of the screen: never seen, but it is
    // the program's entry on the taskbar and the owner of the tool window.
    Windows.Owner = CreateWindowExW(0, OwnerClass, L"VelmoTarvin", OwnerStyle, GetSystemMetrics(SM_CXSCREEN) / 2,
                                    GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, instance, nullptr);
    Windows.Form = CreateFormWindow(RawFormClass, L"Velmo Tarvin", Windows.Owner, instance);
    if (!Windows.Owner || !Windows.Form)
        return 1;

    constexpr DWORD childStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    Windows.Field = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", childStyle | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT,
                                    FieldBounds.left, FieldBounds.top, FieldBounds.right, FieldBounds.bottom,
                                    Windows.Form, nullptr, instance, nullptr);
    Windows.Label = CreateWindowExW(WS_EX_STATICEDGE, L"STATIC", L"", childStyle | SS_CENTER | SS_NOTIFY | SS_NOPREFIX,
                                    FieldBounds.left, FieldBounds.top, FieldBounds.right, FieldBounds.bottom,
                                    Windows.Form, nullptr, instance, nullptr);
    if (!Windows.Field || !Windows.Label)
        return 1;
    // A new child goes below its siblings: the label is lifted over the field.
    SetWindowPos(Windows.Label, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(Windows.Field, WM_SETFONT, reinterpret_cast<WPARAM>(TimesNewRoman(FieldFontHeight)), FALSE);
    SendMessageW(Windows.Field, EM_LIMITTEXT, FieldMaxLength, 0);
    ImmAssociateContextEx(Windows.Field, nullptr, 0);
    SendMessageW(Windows.Label, WM_SETFONT, reinterpret_cast<WPARAM>(TimesNewRoman(LabelFontHeight)), FALSE);
    Windows.LabelBrush = CreateSolidBrush(LabelColor);

    try {
        if (CountdownShown()) {
            Windows.TargetDay = CountdownTargetDayNumber;
            SetTimer(Windows.Owner, CountdownTimerId, CountdownInterval, nullptr);
            ShowCount();
        }
    } catch (const std::exception&) {
        // The clock beyond the calendar: the window opens without a count.
    }

    ShowWindow(Windows.Owner, SW_SHOWNA);
    ShowWindow(Windows.Form, SW_SHOWNORMAL);
    SetForegroundWindow(Windows.Form);
    return RunMessageLoop();
}
