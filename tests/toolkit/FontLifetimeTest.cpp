// No GDI object is freed while a window still uses it: a control gets its
// new font before the old one is deleted, and the label's window is
// destroyed before the fonts and the brush that it shows. The label keeps at
// most two fonts of its own (its designed font and the one fitted to its
// text), and nothing is left behind when the form goes.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RealInput.h"
#include "TestForm.h"
#include "base/Handles.h"
#include "base/WideText.h"
#include "toolkit/Application.h"
#include "toolkit/GdiObjects.h"

namespace {

bool IsLiveFont(HFONT font)
{
    return GetObjectType(font) == OBJ_FONT;
}

HFONT FontOf(HWND window)
{
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

std::string FaceOf(HFONT font)
{
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return Narrow(description.lfFaceName);
}

// Looks at every WM_SETFONT and WM_DESTROY sent to the watched windows
// before the window handles it: the font the window shows at that moment
// must still exist, and so must the one handed over.
class TFontHandOverWatch {
public:
    explicit TFontHandOverWatch(std::map<HWND, std::string> watched) : FWatched(std::move(watched))
    {
        Active = this;
        FHook.Reset(SetWindowsHookExW(WH_CALLWNDPROC, &Hook, nullptr, GetCurrentThreadId()));
    }
    ~TFontHandOverWatch() { Active = nullptr; }
    TFontHandOverWatch(const TFontHandOverWatch&) = delete;
    TFontHandOverWatch& operator=(const TFontHandOverWatch&) = delete;

    bool Hooked() const { return static_cast<bool>(FHook); }
    // What went wrong since the last call, one line each.
    std::vector<std::string> TakeFaults() { return std::exchange(FFaults, {}); }
    int HandOvers() const { return FHandOvers; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && Active)
            Active->Seen(*reinterpret_cast<const CWPSTRUCT*>(lParam));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    void Seen(const CWPSTRUCT& message)
    {
        const auto watched = FWatched.find(message.hwnd);
        if (watched == FWatched.end() || (message.message != WM_SETFONT && message.message != WM_DESTROY))
            return;
        const HFONT shown = FontOf(message.hwnd);
        const char* moment = message.message == WM_SETFONT ? "a new font" : "the window's destruction";
        if (shown && !IsLiveFont(shown))
            FFaults.push_back("the " + watched->second + "'s font was freed before " + moment);
        if (message.message == WM_SETFONT) {
            ++FHandOvers;
            if (!IsLiveFont(reinterpret_cast<HFONT>(message.wParam)))
                FFaults.push_back("the " + watched->second + " was handed a font that does not exist");
        }
    }

    static inline thread_local TFontHandOverWatch* Active = nullptr;
    std::map<HWND, std::string> FWatched;
    TScopedHandle<HHOOK, UnhookWindowsHookEx> FHook;
    std::vector<std::string> FFaults;
    int FHandOvers = 0;
};

struct TChange {
    const char* Name;
    std::function<void(TTestForm&)> Make;
};

void MoveToDensity(TTestForm& form, int dpi)
{
    RECT suggested{};
    GetWindowRect(form.Handle(), &suggested);
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

const TChange kChanges[] = {
    {"the label's font set", [](TTestForm& form) {
         form.Label->Font.Name = "Times New Roman";
         form.Label->Font.Height = -21;
         form.Label->FontChanged();
     }},
    {"a short text", [](TTestForm& form) { form.Label->SetText("95 days after"); }},
    {"a long text", [](TTestForm& form) { form.Label->SetText("2921939 days before"); }},
    {"a longer text", [](TTestForm& form) { form.Label->SetText("2921939 days before 2921939"); }},
    {"another long text", [](TTestForm& form) { form.Label->SetText("100000 days before"); }},
    {"scaled to 144 pixels per inch", [](TTestForm& form) { MoveToDensity(form, 144); }},
    {"another face", [](TTestForm& form) {
         form.Label->Font.Name = "Arial";
         form.Label->FontChanged();
     }},
    // Two faces that no system has: both drawn in the same stand-in, so the
    // text fits at the same height in either.
    {"a face no system has", [](TTestForm& form) {
         form.Label->Font.Name = "Velmo Test Face A";
         form.Label->FontChanged();
     }},
    {"another face at the same height", [](TTestForm& form) {
         form.Label->Font.Name = "Velmo Test Face B";
         form.Label->FontChanged();
     }},
    {"another height", [](TTestForm& form) {
         form.Label->Font.Height = -40;
         form.Label->FontChanged();
     }},
    {"the field's font", [](TTestForm& form) {
         form.Field->Font.Height = -20;
         form.Field->FontChanged();
     }},
    {"a narrower label", [](TTestForm& form) { form.Label->SetWidth(60); }},
    {"scaled back to 96", [](TTestForm& form) { MoveToDensity(form, 96); }},
    {"a short text again", [](TTestForm& form) { form.Label->SetText("It's today"); }},
    {"a colour", [](TTestForm& form) { form.Label->SetColor(RGB(255, 255, 255)); }},
    {"another colour", [](TTestForm& form) { form.Label->SetColor(RGB(255, 255, 0)); }},
};

TEST(FontLifetime, EachControlShowsALiveFontAfterEveryChangeAndTheLabelOwnsAtMostTwo)
{
    const TGdiObjectCount before = OwnedGdiObjects();
    TTestForm* form = nullptr;
    Application.CreateForm(form, TTestForm::THooks{});
    form->Show();
    const HWND field = form->Field->Handle();
    const HWND label = form->Label->Handle();
    TFontHandOverWatch watch({{field, "field"}, {label, "label"}});
    ASSERT_TRUE(watch.Hooked());

    for (const TChange& change : kChanges) {
        SCOPED_TRACE(change.Name);
        change.Make(*form);
        Pump();
        EXPECT_EQ(watch.TakeFaults(), std::vector<std::string>{});
        EXPECT_TRUE(IsLiveFont(FontOf(field))) << "the field";
        EXPECT_TRUE(IsLiveFont(FontOf(label))) << "the label";
        EXPECT_EQ(FaceOf(FontOf(label)), form->Label->Font.Name) << "the label shows its own face";
        const long fieldFonts = 1;
        EXPECT_LE(OwnedGdiObjects().Fonts - before.Fonts - fieldFonts, 2) << "fonts the label owns";
    }
    EXPECT_GT(watch.HandOvers(), 0) << "the watch saw the fonts handed over";

    Application.Shutdown();
    EXPECT_EQ(watch.TakeFaults(), std::vector<std::string>{});
    EXPECT_FALSE(IsWindow(label));
    EXPECT_EQ(OwnedGdiObjects(), before) << "every font and brush freed with the form";
}

} // namespace
