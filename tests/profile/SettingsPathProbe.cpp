// Started by the settings-path tests from a copy of itself in another
// folder: writes where it keeps its settings (UTF-8) to the file named on
// its command line, then saves a delay time there as the program would.
#include <exception>
#include <string>

#include "TestFiles.h"
#include "profile/IniFile.h"
#include "profile/SettingsPath.h"
#include "base/WideText.h"

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2)
        return 2;
    try {
        const std::wstring path = SettingsFilePath();
        WriteBytes(argv[1], Narrow(path));
        TIniFile(path).WriteInteger("Settings", "DelayTime", 4242);
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}
