#include "StaticText.h"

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
