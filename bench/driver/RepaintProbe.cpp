#include "RepaintProbe.h"

#include <thread>

#include "base/DeviceContext.h"
#include "base/Handles.h"

namespace {

constexpr COLORREF Marker = RGB(255, 0, 255);
constexpr int MarkerSize = 6;

// A DC over the whole top-level window that ignores its children: under
// Wine another process's child windows give no readable DC of their own,
// and a child's pixels are the top-level window's pixels anyway.
TWindowDC WholeWindowDc(HWND window)
{
    return TWindowDC(window, GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE));
}

struct TTarget
{
    POINT At;          // in the top-level window's coordinates
    HWND Redraw;       // the window that owns those pixels
    UINT RedrawFlags;
};

TTarget TargetOf(HWND topLevel, TSpot spot)
{
    RECT outer;
    GetWindowRect(topLevel, &outer);
    if (spot == TSpot::Caption) {
        POINT clientTop{0, 0};
        ClientToScreen(topLevel, &clientTop);
        return {{(outer.right - outer.left) / 2, (clientTop.y - outer.top) / 2}, topLevel, RDW_FRAME | RDW_INVALIDATE};
    }
    RECT client;
    GetClientRect(topLevel, &client);
    HWND control = ChildWindowFromPointEx(topLevel, POINT{client.right / 2, client.bottom / 2},
                                          CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!control)
        control = topLevel;
    RECT bounds;
    GetWindowRect(control, &bounds);
    return {{(bounds.left + bounds.right) / 2 - outer.left, (bounds.top + bounds.bottom) / 2 - outer.top}, control,
            RDW_INVALIDATE | RDW_ERASE | RDW_FRAME};
}

bool MarkerShows(HWND topLevel, POINT at)
{
    const TWindowDC dc = WholeWindowDc(topLevel);
    for (int dy = 0; dy < MarkerSize; ++dy)
        for (int dx = 0; dx < MarkerSize; ++dx)
            if (GetPixel(dc.Get(), at.x - MarkerSize / 2 + dx, at.y - MarkerSize / 2 + dy) != Marker)
                return false;
    return true;
}

void PaintMarker(HWND topLevel, POINT at)
{
    const TWindowDC dc = WholeWindowDc(topLevel);
    const RECT box{at.x - MarkerSize / 2, at.y - MarkerSize / 2, at.x - MarkerSize / 2 + MarkerSize,
                   at.y - MarkerSize / 2 + MarkerSize};
    const TBrushHandle brush(CreateSolidBrush(Marker));
    FillRect(dc.Get(), &box, brush.Get());
    GdiFlush();
}

// Pixels may reach the screen a little later than the call that drew them.
template <typename Condition>
bool Soon(Condition condition)
{
    for (int i = 0; i < 40; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

} // namespace

TRepaintFinding ProbeRepaint(HWND topLevel, TSpot spot, std::chrono::milliseconds idle)
{
    const TTarget target = TargetOf(topLevel, spot);
    auto shows = [&] { return MarkerShows(topLevel, target.At); };

    TRepaintFinding finding;
    PaintMarker(topLevel, target.At);
    if (!Soon(shows))
        return finding;
    std::this_thread::sleep_for(idle);
    finding.KeptWhileIdle = shows();

    PaintMarker(topLevel, target.At);
    if (!Soon(shows))
        return finding;
    RedrawWindow(target.Redraw, nullptr, nullptr, target.RedrawFlags);
    finding.Measurable = Soon([&] { return !shows(); });
    return finding;
}
