// VelmoTarvin: converts between calendar dates and their ordinal form
// (year + day of year), and counts the days to 2000/01/01 while idle.
#include "base/DllSearch.h"
#include "toolkit/Application.h"
#include "toolkit/ErrorBoundary.h"
#include "ui/MainForm.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    RestrictDllSearchToSystem32();   // before the first window loads a DLL
    TProgramExit programExit;   // destroys the main window (settings saved) after the guard
    try {
        Application.Initialize();
        Application.SetTitle("VelmoTarvin");
        Application.CreateForm(FTarvin);
        Application.Run();
    } catch (...) {
        // Shown as a handler's error is; nothing leaves here, not even when showing fails.
        ReportCurrentException(Application);
    }
    return 0;
}
