// The root of the class library and the shapes of its event handlers.
#pragma once

#include <cstdint>
#include <functional>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// Modifier keys held while a key went down.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key: the virtual-key code; a handler sets it to 0 to consume the key.
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
// Key: the typed character; a handler sets it to 0 to consume it.
using TKeyPressEvent = std::function<void(TObject* Sender, wchar_t& Key)>;
