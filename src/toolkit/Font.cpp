/*
 * Makes the GDI font lazily: Handle() builds it from the current values and keeps it until
 * Changed() moves it out.
 */
#include "Font.h"

#include "base/WideText.h"

TCountedFont TFont::MakeWithHeight(int height) const
{
    LOGFONTW description{};
    description.lfHeight = height;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = Charset;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH;
    const std::wstring face = Widen(Name);
    // A longer face name is cut to 31 characters plus the terminator, all that lfFaceName holds.
    lstrcpynW(description.lfFaceName, face.c_str(), LF_FACESIZE);
    return CreateCountedFont(description);
}

HFONT TFont::Handle()
{
    if (!FHandle.Get())
        FHandle = MakeWithHeight(Height);
    return FHandle.Get();
}
