#include "Component.h"

#include <algorithm>

void TComponent::DestroyComponent(TComponent* component)
{
    auto found = std::find_if(FComponents.begin(), FComponents.end(),
                              [component](const auto& owned) { return owned.get() == component; });
    if (found == FComponents.end())
        return;
    // Out of the list before it dies, so nothing reaches it while it goes.
    std::unique_ptr<TComponent> dying = std::move(*found);
    FComponents.erase(found);
}

void TComponent::DestroyComponents()
{
    while (!FComponents.empty()) {
        std::unique_ptr<TComponent> dying = std::move(FComponents.back());
        FComponents.pop_back();
    }
}
