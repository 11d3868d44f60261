// Where the loader looks for the DLLs that load after the program started.
#pragma once

// Every DLL loaded from here on (Windows' own DLLs load more of theirs:
// user32 loads uxtheme.dll, for one) is looked for in System32 only, never
// beside the exe. A zip unzipped in a download folder shares that folder
// with whatever else was downloaded, and a DLL dropped there under such a
// name would run inside the program. Call it first in the entry point,
// before any window or console work.
// Windows 8, and Windows 7 with update KB2533623, have the restriction.
// Without it the program runs on as every program there does: refusing to
// start would leave the user nothing to do about it, and the exe's own
// imports are KnownDLLs, which no Windows looks for beside the exe.
void RestrictDllSearchToSystem32();
