#include "StaticText.h"

#include "TextFit.h"
#include "base/WideText.h"

namespace {

DWORD AlignmentStyle(TStaticText::TAlignment alignment)
{
    switch (alignment) {
    case TStaticText::taCenter: return SS_CENTER;
    case TStaticText::taRightJustify: return SS_RIGHT;
    default: return SS_LEFT;
    }
}

DWORD BorderExStyle(TStaticText::TBorderStyle borderStyle)
{
    switch (borderStyle) {
    case TStaticText::sbsSunken: return WS_EX_STATICEDGE;
    case TStaticText::sbsSingle: return WS_EX_CLIENTEDGE;
    default: return 0;
    }
}

// A screen-compatible device context for measuring text, released with it.
class TMeasuringContext {
public:
    explicit TMeasuringContext(HWND window) : FWindow(window), FContext(GetDC(window)) {}
    ~TMeasuringContext()
    {
        if (FContext)
            ReleaseDC(FWindow, FContext);
    }
    TMeasuringContext(const TMeasuringContext&) = delete;
    TMeasuringContext& operator=(const TMeasuringContext&) = delete;

    // Width of a one-line text in a font, in pixels.
    int TextWidth(HFONT font, const std::wstring& text) const
    {
        if (!FContext || text.empty())
            return 0;
        const HGDIOBJ previous = SelectObject(FContext, font);
        SIZE extent{};
        GetTextExtentPoint32W(FContext, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(FContext, previous);
        return extent.cx;
    }

private:
    HWND FWindow;
    HDC FContext;
};

} // namespace

TStaticText::TStaticText(TComponent* owner, TAlignment alignment, TBorderStyle borderStyle)
    : TWinControl(owner)
{
    CreateHandle(L"STATIC", AlignmentStyle(alignment) | SS_NOTIFY | SS_NOPREFIX, BorderExStyle(borderStyle));
}

void TStaticText::SetColor(COLORREF color)
{
    FColor = color;
    FBrush.Reset(CreateSolidBrush(color));
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TStaticText::ParentCommand(WORD notification)
{
    if ((notification == STN_CLICKED || notification == STN_DBLCLK) && OnClick)
        OnClick(this);
}

HBRUSH TStaticText::ParentColor(HDC deviceContext)
{
    if (!FBrush.Get())
        return nullptr;
    SetBkColor(deviceContext, FColor);
    SetTextColor(deviceContext, GetSysColor(COLOR_WINDOWTEXT));
    return FBrush.Get();
}

int TStaticText::FittingHeight()
{
    // The client area is what lies inside the border: the text's room.
    RECT inner{};
    GetClientRect(Handle(), &inner);
    const std::wstring text = Widen(Text());
    if (text.empty())
        return Font.Height;
    const TMeasuringContext context(Handle());
    return FittingFontHeight(Font.Height, inner.right - inner.left, [&](int height) {
        if (height == Font.Height)
            return context.TextWidth(Font.Handle(), text);
        const TFontHandle trial = Font.MakeWithHeight(height);
        return context.TextWidth(trial.Get(), text);
    });
}

HFONT TStaticText::ShownFont()
{
    const int height = FittingHeight();
    if (height == Font.Height) {
        FRetiredFont = std::move(FFittedFont);
        return Font.Handle();
    }
    if (!FFittedFont || FFittedHeight != height) {
        // The font replaced may still be shown until the caller hands over this one.
        FRetiredFont = std::move(FFittedFont);
        FFittedFont = Font.MakeWithHeight(height);
        FFittedHeight = height;
    }
    return FFittedFont.Get();
}

void TStaticText::FitText()
{
    if (!Handle())
        return;
    const HFONT shown = ShownFont();
    // Handing over the font already shown would repaint for nothing.
    if (reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)) != shown)
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(shown), TRUE);
    FRetiredFont.Reset();
}
