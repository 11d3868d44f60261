// Popup menus and their items. The Windows menu is built afresh each time the
// menu opens, from the items as they are then (captions, check marks);
// choosing an item posts a command to the form, which clicks the item.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Component.h"

class TForm;

class TMenuItem : public TComponent {
public:
    // The owner is the form (or a component on it) that frees the item.
    explicit TMenuItem(TComponent* owner);

    std::string Caption;        // "&" marks the mnemonic; "-" is a separator line
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    std::uint16_t ShortCut = 0;
    TNotifyEvent OnClick;

    void Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return FItems; }
    TMenuItem* Parent() const { return FParent; }
    bool IsLine() const { return Caption == "-"; }
    // The command that identifies the item in the form's menu messages.
    UINT Command() const { return FCommand; }

    virtual void Click();

    // The item (here or below) for a command or an enabled shortcut.
    TMenuItem* FindCommand(UINT command);
    TMenuItem* FindShortCut(std::uint16_t shortCut);

    // Caption with the shortcut's name after a tab, as menus show it.
    std::string DisplayCaption() const;

private:
    std::vector<TMenuItem*> FItems;   // owned by their owner, not by this item
    TMenuItem* FParent = nullptr;
    UINT FCommand = 0;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);

    // The invisible root whose items are the menu's lines.
    TMenuItem& Items() { return FItems; }

    // Opens at screen coordinates; the chosen command is posted to the form.
    void Popup(int x, int y);
    // Clicks the item with this shortcut; true if there was one.
    bool IsShortCut(std::uint16_t shortCut);

private:
    TMenuItem FItems;
    TForm* FForm;
};
