// The program's one window: an eight-digit entry field with a label laid
// over it that shows the day count to 2000/01/01 or a conversion result,
// a popup menu with the options, and two timers.
#pragma once

#include <cstdint>
#include <string>

#include "date/Clock.h"
#include "date/DateTime.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Menu.h"
#include "toolkit/StaticText.h"
#include "toolkit/Timer.h"

class TFTarvin : public TForm {
public:
    // The clock is the system's; tests hand in their own.
    explicit TFTarvin(TComponent* owner, const TClock& clock = SystemClock());

    // Components, in declaration order; the form owns them all.
    TEdit* Edit1 = nullptr;
    TTimer* DelayTimer = nullptr;
    TPopupMenu* PopupMenu = nullptr;
    TMenuItem* PMY2K = nullptr;
    TMenuItem* PMDelay = nullptr;
    TMenuItem* N10Sec = nullptr;
    TMenuItem* N30Sec = nullptr;
    TMenuItem* N60Sec = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Exit1 = nullptr;
    TMenuItem* PMIsY2K = nullptr;
    TStaticText* StaticText1 = nullptr;
    TTimer* Y2KTimer = nullptr;

    // Event handlers.
    void Exit1Click(TObject* Sender);
    void PMY2KClick(TObject* Sender);
    void DelayClick(TObject* Sender);
    void DelayTimerTimer(TObject* Sender);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void Edit1KeyPress(TObject* Sender, wchar_t& Key);
    void Edit1Enter(TObject* Sender);
    void PMIsY2KClick(TObject* Sender);
    void FormCreate(TObject* Sender);
    void StaticText1Click(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void Y2KTimerTimer(TObject* Sender);

    std::int32_t DelayTime() const { return FDelayTime; }
    const TDayStamp& Y2KStamp() const { return FY2KStamp; }

protected:
    void ReadDefinition() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void WMLButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowCalendarDate(const std::string& text);
    void ShowDayOfYear(const std::string& text);
    void SetLabelShown(bool shown);
    void LoadSettings();
    void SaveSettings();
    int CurrentYear() const;

    std::int32_t FDelayTime = 0;
    TDayStamp FY2KStamp{};
    const TClock& FClock;
};

// The main window, set by the application object as it creates it.
extern TFTarvin* FTarvin;
