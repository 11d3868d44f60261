// vtdate's entry point: the arguments as UTF-8, the process's streams and
// the system clock handed to the program.
#include <string>
#include <string_view>
#include <vector>

#include "StandardStreams.h"
#include "VtDate.h"

#ifdef _WIN32
#include <windows.h>

namespace {

std::string Utf8Of(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string utf8(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) texts.push_back(Utf8Of(argv[i]));
#else
int main(int argc, char** argv)
{
    const std::vector<std::string> texts(argv + 1, argv + argc);
#endif
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    const TProcessStreams process;
    return RunVtDate(arguments, process.Streams(), SystemClock());
}
