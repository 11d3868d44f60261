// The window as designed: every component in the order it is created, with
// its stored values and the handlers linked to its events.
#include "MainForm.h"

#include "toolkit/Keyboard.h"

namespace {

constexpr COLORREF clWhite = RGB(255, 255, 255);

void SetFont(TFont& font, const char* name, int height)
{
    font.Name = name;
    font.Height = height;
    font.Charset = ANSI_CHARSET;
}

} // namespace

void TFTarvin::ReadDefinition()
{
    Name = "FTarvin";
    SetPosition(346, 228);
    SetCaption("Velmo Tarvin");
    SetClientSize(132, 30);
    // The design's form font and text height are left out: both controls have
    // fonts of their own, and scaling follows the display's density alone.
    KeyPreview = true;
    PixelsPerInch = 96;
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
    OnKeyDown = [this](TObject* sender, std::uint16_t& key, TShiftState shift) { FormKeyDown(sender, key, shift); };

    Edit1 = Create<TEdit>();
    Edit1->Name = "Edit1";
    Edit1->SetBounds(1, 1, 130, 29);
    SetFont(Edit1->Font, "Times New Roman", -19);
    Edit1->FontChanged();
    Edit1->DisableInputMethod();
    Edit1->SetMaxLength(8);
    Edit1->TabOrder = 0;
    Edit1->OnEnter = [this](TObject* sender) { Edit1Enter(sender); };
    Edit1->OnKeyPress = [this](TObject* sender, wchar_t& key) { Edit1KeyPress(sender, key); };

    StaticText1 = Create<TStaticText>(TStaticText::taCenter, TStaticText::sbsSunken);
    StaticText1->Name = "StaticText1";
    // Where the label was drawn; FormCreate lays it exactly over the field.
    StaticText1->SetBounds(0, 13, 17, 16);
    StaticText1->SetColor(clWhite);
    SetFont(StaticText1->Font, "Times New Roman", -21);
    StaticText1->FontChanged();
    StaticText1->TabOrder = 1;
    StaticText1->OnClick = [this](TObject* sender) { StaticText1Click(sender); };

    DelayTimer = Create<TTimer>();
    DelayTimer->Name = "DelayTimer";
    DelayTimer->SetEnabled(false);
    DelayTimer->SetInterval(10000);
    DelayTimer->SetOnTimer([this](TObject* sender) { DelayTimerTimer(sender); });

    PopupMenu = Create<TPopupMenu>();
    PopupMenu->Name = "PopupMenu";
    auto addItem = [this](TMenuItem& parent, const char* name, const char* caption, bool checked,
                          std::uint16_t shortCut, long tag) {
        auto* item = Create<TMenuItem>();
        item->Name = name;
        item->Caption = caption;
        item->Checked = checked;
        item->ShortCut = shortCut;
        item->Tag = tag;
        parent.Add(item);
        return item;
    };
    PMY2K = addItem(PopupMenu->Items(), "PMY2K", " &Y2K count down", true, scCtrl | 'Y', 0);
    PMY2K->OnClick = [this](TObject* sender) { PMY2KClick(sender); };
    PMDelay = addItem(PopupMenu->Items(), "PMDelay", " &delay time", false, 0, 0);
    N10Sec = addItem(*PMDelay, "N10Sec", "  10 Sec. (&1)", true, 0, 10000);
    N30Sec = addItem(*PMDelay, "N30Sec", "  30 Sec. (&2)", false, 0, 30000);
    N60Sec = addItem(*PMDelay, "N60Sec", "  60 Sec. (&3)", false, 0, 60000);
    for (TMenuItem* delay : {N10Sec, N30Sec, N60Sec})
        delay->OnClick = [this](TObject* sender) { DelayClick(sender); };
    PMIsY2K = addItem(PopupMenu->Items(), "PMIsY2K", " 00-50 is Y2&K", true, scCtrl | 'K', 0);
    PMIsY2K->OnClick = [this](TObject* sender) { PMIsY2KClick(sender); };
    N1 = addItem(PopupMenu->Items(), "N1", "-", false, 0, 0);
    Exit1 = addItem(PopupMenu->Items(), "Exit1", "  E&xit", false, scCtrl | VK_F4, 0);
    Exit1->OnClick = [this](TObject* sender) { Exit1Click(sender); };

    // References between components are resolved once all of them exist.
    Edit1->PopupMenu = PopupMenu;
    StaticText1->PopupMenu = PopupMenu;

    Y2KTimer = Create<TTimer>();
    Y2KTimer->Name = "Y2KTimer";
    Y2KTimer->SetOnTimer([this](TObject* sender) { Y2KTimerTimer(sender); });
}
