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

    TKeyPressEvent OnKeyPress;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int FMaxLength = 0;
};
