// vtdate's entry point: the arguments as UTF-8, the process's streams and
// the system clock handed to the program.
#include <string>
#include <string_view>
#include <vector>

#include "cli/streams/StandardStreams.h"
#include "cli/VtDate.h"

#ifdef _WIN32
#include "base/DllSearch.h"
#include "base/WideText.h"

int wmain(int argc, wchar_t** argv)
{
    RestrictDllSearchToSystem32();
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) texts.push_back(Narrow(argv[i]));
#else
int main(int argc, char** argv)
{
    const std::vector<std::string> texts(argv + 1, argv + argc);
#endif
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    const TProcessStreams process;
    return RunVtDate(arguments, process.Streams(), SystemClock());
}
