// A single-line entry field.
#pragma once

#include "Control.h"

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int maxLength);
    // The input method is switched off while the field has the focus.
    void DisableInputMethod();
    // A field that something covers shows no caret: a blinking caret wakes
    // the program twice a second for nothing anyone can see.
    void SetCaretShown(bool shown);

    TKeyPressEvent OnKeyPress;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int FMaxLength = 0;
    bool FCaretShown = true;
};
