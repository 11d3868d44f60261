// A text label that reports clicks.
#pragma once

#include "Control.h"

class TStaticText : public TWinControl {
public:
    enum TAlignment { taLeftJustify, taCenter, taRightJustify };
    enum TBorderStyle { sbsNone, sbsSingle, sbsSunken };

    TStaticText(TComponent* owner, TAlignment alignment, TBorderStyle borderStyle);

    // Background colour (a COLORREF); the parent's face colour until set.
    void SetColor(COLORREF color);

    TNotifyEvent OnClick;

    void ParentCommand(WORD notification) override;
    HBRUSH ParentColor(HDC deviceContext) override;

private:
    TBrushHandle FBrush;
    COLORREF FColor = 0;
};
