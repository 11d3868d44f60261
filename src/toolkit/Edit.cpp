/*
 * Wraps the system's EDIT control and steps into its message flow at two points: typed characters
 * pass OnKeyPress first, and the caret is hidden again after each focus while FCaretShown is
 * false.
 */
#include "Edit.h"

#include <imm.h>

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    TabStop = true;
    CreateHandle(L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, WS_EX_CLIENTEDGE);
}

void TEdit::SetMaxLength(int maxLength)
{
    FMaxLength = maxLength;
    SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
}

void TEdit::DisableInputMethod()
{
    ImmAssociateContextEx(Handle(), nullptr, 0);
}

void TEdit::SetCaretShown(bool shown)
{
    // HideCaret counts its calls and ShowCaret has to undo each one, so an unchanged state must
    // not reach them.
    if (shown == FCaretShown)
        return;
    FCaretShown = shown;
    // The field makes a new caret whenever it gets the focus (WM_SETFOCUS).
    if (Focused())
        shown ? ShowCaret(Handle()) : HideCaret(Handle());
}

LRESULT TEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETFOCUS) {
        // The base goes first: the caret to hide exists only once the control has taken the focus.
        const LRESULT result = TWinControl::WndProc(message, wParam, lParam);
        if (!FCaretShown)
            HideCaret(Handle());
        return result;
    }
    if (message == WM_CHAR && OnKeyPress) {
        auto key = static_cast<wchar_t>(wParam);
        OnKeyPress(this, key);
        // A handler swallows the character by setting it to 0.
        if (key == 0)
            return 0;
        return DefaultHandler(message, static_cast<WPARAM>(key), lParam);
    }
    return TWinControl::WndProc(message, wParam, lParam);
}
