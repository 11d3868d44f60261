// A text label that reports clicks. Its text stays on one line: a text
// wider than the label is shown in the same face at the largest height
// that fits, chosen when the text, the size or the font changes.
#pragma once

#include "Control.h"

class TStaticText : public TWinControl {
public:
    enum TAlignment { taLeftJustify, taCenter, taRightJustify };
    enum TBorderStyle { sbsNone, sbsSingle, sbsSunken };

    TStaticText(TComponent* owner, TAlignment alignment, TBorderStyle borderStyle);
    // The window goes before the fonts and the brush that it uses.
    ~TStaticText() override { DestroyHandle(); }

    // Background colour (a COLORREF); the parent's face colour until set.
    void SetColor(COLORREF color);

    TNotifyEvent OnClick;

    void ParentCommand(WORD notification) override;
    HBRUSH ParentColor(HDC deviceContext) override;

protected:
    // Makes the font that fits the current text, when Font does not: the
    // same face at the largest height that fits.
    HFONT MakeFontToShow(TCountedFont& retired) override;
    void TextChanged() override { UpdateFont(); }
    void Resized() override { UpdateFont(); }

private:
    // The height at which the current text fits the room inside the border.
    int FittingHeight();

    TCountedBrush FBrush;
    COLORREF FColor = 0;
    TCountedFont FFittedFont;              // null while Font itself fits
    TFont::TDescription FFittedDescription;  // what FFittedFont was made from
};
