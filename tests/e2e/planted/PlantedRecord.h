// Where the planted DLL writes down that it ran: a file beside itself.
#pragma once

inline constexpr const wchar_t* kPlantedRecordName = L"planted-dll-ran.txt";
