/*
 * Lays out a fixed form of 120 by 40, the field above the label and each 20 high, and passes
 * creation, destruction and the end of construction on to the tests' hooks, skipping a hook that
 * was left empty.
 */
#include "TestForm.h"

TTestForm::TTestForm(TComponent* owner, THooks hooks) : TForm(owner, L"TTestForm", bsToolWindow), FHooks(std::move(hooks))
{
    if (FHooks.Constructed)
        FHooks.Constructed(*this);
}

void TTestForm::ReadDefinition()
{
    SetPosition(100, 100);
    SetClientSize(120, 40);
    SetCaption("Test form");
    // The handler looks FHooks up when the event fires, not when it is set here.
    OnCreate = [this](TObject*) {
        if (FHooks.Create)
            FHooks.Create(*this);
    };
    OnDestroy = [this](TObject*) {
        if (FHooks.Destroy)
            FHooks.Destroy(*this);
    };
    Field = Create<TEdit>();
    Field->SetBounds(0, 0, 120, 20);
    Field->FontChanged();
    Label = Create<TStaticText>(TStaticText::taCenter, TStaticText::sbsSunken);
    Label->SetBounds(0, 20, 120, 20);
    Timer = Create<TTimer>();
    Timer->SetEnabled(false);
    Menu = Create<TPopupMenu>();
    Item = Create<TMenuItem>();
    Item->Caption = "&Item";
    Menu->Items().Add(Item);
    Field->PopupMenu = Menu;
}
