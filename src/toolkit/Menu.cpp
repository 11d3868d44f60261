/*
 * Turns a tree of items into a Windows popup menu and finds the item that a command or shortcut
 * belongs to. Popup copies the tree into a fresh menu through AppendItems, giving each leaf the
 * command number its constructor drew from the form. FindCommand leads from such a number back to
 * the item, while IsShortCut searches by key and clicks at once.
 */
#include "Menu.h"

#include "Form.h"
#include "base/Handles.h"
#include "Keyboard.h"
#include "base/WideText.h"

namespace {

TForm* FormOf(TComponent* component)
{
    for (; component; component = component->Owner())
        if (auto* form = dynamic_cast<TForm*>(component))
            return form;
    return nullptr;
}

void AppendItems(HMENU menu, const TMenuItem& parent)
{
    for (const TMenuItem* item : parent.Items()) {
        // A hidden item takes its whole submenu with it, since the recursion below is not reached.
        if (!item->Visible)
            continue;
        if (item->IsLine()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING | (item->Checked ? MF_CHECKED : MF_UNCHECKED) | (item->Enabled ? MF_ENABLED : MF_GRAYED);
        const std::wstring caption = Widen(item->DisplayCaption());
        if (!item->Items().empty()) {
            // Owned by the parent menu from here on, destroyed with it.
            HMENU submenu = CreatePopupMenu();
            AppendItems(submenu, *item);
            AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
        } else {
            AppendMenuW(menu, flags, item->Command(), caption.c_str());
        }
    }
}

} // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner)
{
    // With no form among the owners the command stays 0.
    if (TForm* form = FormOf(owner))
        FCommand = form->AllocateCommand();
}

void TMenuItem::Add(TMenuItem* item)
{
    item->FParent = this;
    FItems.push_back(item);
}

void TMenuItem::Click()
{
    if (Enabled && OnClick)
        OnClick(this);
}

TMenuItem* TMenuItem::FindCommand(UINT command)
{
    for (TMenuItem* item : FItems) {
        // Depth first, an item before its children; the item the search starts from is not itself
        // tested.
        if (item->FCommand == command)
            return item;
        if (TMenuItem* found = item->FindCommand(command))
            return found;
    }
    return nullptr;
}

TMenuItem* TMenuItem::FindShortCut(std::uint16_t shortCut)
{
    for (TMenuItem* item : FItems) {
        // A disabled item also shuts off the shortcuts of everything below it.
        if (!item->Enabled)
            continue;
        // Items without a shortcut hold 0, so a search for 0 would otherwise match the first of
        // them.
        if (item->ShortCut == shortCut && shortCut != 0)
            return item;
        if (TMenuItem* found = item->FindShortCut(shortCut))
            return found;
    }
    return nullptr;
}

std::string TMenuItem::DisplayCaption() const
{
    const std::string shortCut = ShortCutToText(ShortCut);
    return shortCut.empty() ? Caption : Caption + "\t" + shortCut;
}

// The root item is a member, not a heap object, so it gets no owner to free it; it therefore also
// draws no command.
TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), FItems(nullptr), FForm(FormOf(owner)) {}

void TPopupMenu::Popup(int x, int y)
{
    if (!FForm)
        return;
    TMenuHandle menu(CreatePopupMenu());
    AppendItems(menu.Get(), FItems);
    // The chosen command arrives at the form as WM_COMMAND.
    TrackPopupMenuEx(menu.Get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, x, y, FForm->Handle(), nullptr);
}

bool TPopupMenu::IsShortCut(std::uint16_t shortCut)
{
    TMenuItem* item = FItems.FindShortCut(shortCut);
    if (!item)
        return false;
    // The result is true even if the item has no OnClick: the shortcut was found.
    item->Click();
    return true;
}
