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

    // Background colour (a COLORREF); the parent's face colour until set.
    void SetColor(COLORREF color);

    TNotifyEvent OnClick;

    void ParentCommand(WORD notification) override;
    HBRUSH ParentColor(HDC deviceContext) override;

protected:
    HFONT ShownFont() override;
    void TextChanged() override { FitText(); }
    void Resized() override { FitText(); }

private:
    // The height at which the current text fits the room inside the border.
    int FittingHeight();
    // Shows the font that fits the current text.
    void FitText();

    TBrushHandle FBrush;
    COLORREF FColor = 0;
    TFontHandle FFittedFont;   // null while Font itself fits
    int FFittedHeight = 0;
    TFontHandle FRetiredFont;  // kept until the window shows its successor
};
