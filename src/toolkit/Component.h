// Components own the components created on them and free them with
// themselves, last created first.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Object.h"

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner) : FOwner(owner) {}
    ~TComponent() override { DestroyComponents(); }

    TComponent* Owner() const { return FOwner; }

    std::string Name;
    long Tag = 0;

    // Creates a component owned by this one.
    template <class T, class... Args>
    T* Create(Args&&... args)
    {
        auto component = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* result = component.get();
        FComponents.push_back(std::move(component));
        return result;
    }

    // Takes over a component that was constructed elsewhere.
    void InsertComponent(std::unique_ptr<TComponent> component) { FComponents.push_back(std::move(component)); }
    void DestroyComponent(TComponent* component);

    const std::vector<std::unique_ptr<TComponent>>& Components() const { return FComponents; }

protected:
    // Frees the owned components, last created first.
    void DestroyComponents();

private:
    TComponent* FOwner;
    std::vector<std::unique_ptr<TComponent>> FComponents;
};
