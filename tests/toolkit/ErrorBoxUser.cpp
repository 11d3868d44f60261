#include "ErrorBoxUser.h"

#include <algorithm>

#include "ErrorBoxWatcher.h"
#include "base/WideText.h"

namespace {

// Polls until the condition holds or ten seconds have passed.
template <class TCondition>
bool WaitFor(TCondition condition)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > 10000)
            return false;
        Sleep(10);
    }
    return true;
}

} // namespace

TErrorBoxUser::TErrorBoxUser(TWhileOpen whileOpen) : FWhileOpen(std::move(whileOpen)), FThread([this] { Watch(); })
{
}

TErrorBoxUser::~TErrorBoxUser()
{
    FStop = true;
    if (FThread.joinable())
        FThread.join();
}

std::vector<std::string> TErrorBoxUser::Texts() const
{
    std::lock_guard lock(FLock);
    return FTexts;
}

size_t TErrorBoxUser::MostAtOnce() const
{
    std::lock_guard lock(FLock);
    return FMostAtOnce;
}

void TErrorBoxUser::Watch()
{
    while (!FStop) {
        if (VisibleErrorBoxes().empty()) {
            Sleep(10);
            continue;
        }
        Sleep(100);   // let the box finish laying itself out
        if (FWhileOpen)
            FWhileOpen(Texts().size());
        Sleep(200);   // a box that the action opened comes up meanwhile
        const std::vector<HWND> boxes = VisibleErrorBoxes();
        {
            std::lock_guard lock(FLock);
            FMostAtOnce = std::max(FMostAtOnce, boxes.size());
            // Listed top first: the first one opened is the last.
            for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
                FTexts.push_back(Narrow(ReadErrorBox(*box).Text));
        }
        for (HWND box : boxes)
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        // Gone: the box that waited for them may come up at once.
        WaitFor([&] {
            return std::none_of(boxes.begin(), boxes.end(), [](HWND box) { return IsWindow(box) && IsWindowVisible(box); });
        });
    }
}
