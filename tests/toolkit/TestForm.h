// A small form for testing the class library on its own: a field with a
// popup menu, a clickable label, a timer, and hooks the tests set.
#pragma once

#include <functional>

#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Menu.h"
#include "toolkit/StaticText.h"
#include "toolkit/Timer.h"

class TTestForm : public TForm {
public:
    struct THooks {
        std::function<void(TTestForm&)> Constructed;   // from the constructor body
        std::function<void(TTestForm&)> Create;        // OnCreate
        std::function<void(TTestForm&)> Destroy;       // OnDestroy
    };

    TTestForm(TComponent* owner, THooks hooks);

    TEdit* Field = nullptr;
    TStaticText* Label = nullptr;
    TTimer* Timer = nullptr;
    TPopupMenu* Menu = nullptr;
    TMenuItem* Item = nullptr;

protected:
    void ReadDefinition() override;

private:
    THooks FHooks;
};
