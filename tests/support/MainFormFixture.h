// The main window under test, in this process: created by the application
// object as the program creates it, with a clock the test sets, the settings
// file beside the test exe, and the beeps and error boxes counted.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RealInput.h"
#include "SettableClock.h"
#include "ui/MainForm.h"

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file (or removes it for nullopt), then creates the
    // window and shows it, as start-up does.
    void StartWindow(const std::optional<std::string>& settings = std::nullopt);
    // Destroys the window as the program's end does (the settings are saved).
    void EndWindow();

    TFTarvin& Form() { return *FTarvin; }

    // The settings file of this exe, and what it holds now.
    static std::wstring SettingsFile();
    static std::optional<std::string> SettingsText();
    static void WriteSettings(const std::optional<std::string>& text);

    // Real messages for the window.
    void ClickLabel() { LeftClick(Form().StaticText1->Handle()); }
    void Choose(TMenuItem* item);
    void TickCountdown() { Tick(*Form().Y2KTimer); }
    void TickDelay() { Tick(*Form().DelayTimer); }
    static void Tick(TTimer& timer);
    void Enter(TShiftState shift = 0) { PressKey(VK_RETURN, shift); }
    void Escape() { PressKey(VK_ESCAPE); }

    TSettableClock Clock{TLocalDate{1999, 9, 28}};
    int Beeps = 0;
    std::vector<std::string> Errors;   // messages that reached the error box
};
