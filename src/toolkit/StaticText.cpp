/*
 * Wraps the Windows STATIC control as a coloured, clickable label whose text shrinks to fit its
 * width. MakeFontToShow asks FittingHeight for a height, which measures trial fonts with
 * TextWidth, and returns either Font's own handle or the cached FFittedFont. ParentCommand turns
 * the control's notifications into OnClick, and ParentColor supplies the brush that SetColor made.
 */
#include "StaticText.h"

#include "TextFit.h"
#include "base/DeviceContext.h"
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

// Width of a one-line text in a font, in pixels.
int TextWidth(const TWindowDC& context, HFONT font, const std::wstring& text)
{
    // Width 0 fits any room, so without a device context the text keeps its designed height.
    if (!context || text.empty())
        return 0;
    const TSelectedObject selected(context.Get(), font);
    SIZE extent{};
    GetTextExtentPoint32W(context.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

} // namespace

TStaticText::TStaticText(TComponent* owner, TAlignment alignment, TBorderStyle borderStyle)
    : TWinControl(owner)
{
    // SS_NOTIFY is what makes the control report clicks at all; SS_NOPREFIX shows "&" as it is
    // instead of underlining the next letter.
    CreateHandle(L"STATIC", AlignmentStyle(alignment) | SS_NOTIFY | SS_NOPREFIX, BorderExStyle(borderStyle));
}

void TStaticText::SetColor(COLORREF color)
{
    FColor = color;
    FBrush = CreateCountedSolidBrush(color);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TStaticText::ParentCommand(WORD notification)
{
    // The second of two quick clicks arrives as STN_DBLCLK, so both must count or it would be
    // lost.
    if ((notification == STN_CLICKED || notification == STN_DBLCLK) && OnClick)
        OnClick(this);
}

HBRUSH TStaticText::ParentColor(HDC deviceContext)
{
    if (!FBrush.Get())
        return nullptr;
    // Text is drawn on its own background colour, which must match the brush or the letters would
    // stand in boxes.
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
    const TWindowDC context(Handle());
    // With Font.Height -20, a text 200 pixels wide and room for 150, the search starts at 20 * 150
    // / 200 = 15, measures height -15 and steps from there to the largest size that fits.
    return FittingFontHeight(Font.Height, inner.right - inner.left, [&](int height) {
        if (height == Font.Height)
            return TextWidth(context, Font.Handle(), text);
        const TCountedFont trial = Font.MakeWithHeight(height);
        return TextWidth(context, trial.Get(), text);
    });
}

HFONT TStaticText::MakeFontToShow(TCountedFont& retired)
{
    const int height = FittingHeight();
    if (height == Font.Height) {
        // The old fitted font goes to the caller instead of being destroyed here, since the
        // control may still be drawing with it. The move leaves FFittedFont null.
        retired = std::move(FFittedFont);
        return Font.Handle();
    }
    // The whole description: a new face at the height fitted before needs a font of its own.
    TFont::TDescription fitted = Font.AtHeight(height);
    if (!FFittedFont || FFittedDescription != fitted) {
        retired = std::move(FFittedFont);
        FFittedFont = Font.MakeWithHeight(height);
        FFittedDescription = std::move(fitted);
    }
    return FFittedFont.Get();
}
