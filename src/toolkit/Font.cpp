#include "Font.h"

#include "base/WideText.h"

HFONT TFont::Handle()
{
    if (!FHandle.Get()) {
        LOGFONTW description{};
        description.lfHeight = Height;
        description.lfWeight = FW_NORMAL;
        description.lfCharSet = Charset;
        description.lfOutPrecision = OUT_DEFAULT_PRECIS;
        description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        description.lfQuality = DEFAULT_QUALITY;
        description.lfPitchAndFamily = DEFAULT_PITCH;
        const std::wstring face = Widen(Name);
        lstrcpynW(description.lfFaceName, face.c_str(), LF_FACESIZE);
        FHandle.Reset(CreateFontIndirectW(&description));
    }
    return FHandle.Get();
}

void TFont::ScaleBy(int multiplier, int divider)
{
    Height = MulDiv(Height, multiplier, divider);
    Changed();
}
